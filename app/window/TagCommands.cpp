// Load Tag, Extract and Save Tag: between the current file and the fields.
#include "app/FileNamePattern.h"
#include "app/Unit1.h"
#include "platform/core/Exception.h"
#include "platform/core/Numbers.h"
#include "tag/Mp3TagFile.h"

namespace torvanel {
namespace {

// Written when the year field holds no valid year.
constexpr const char* kFallbackYear = "2001";
constexpr int kCutLength = 29;

void SetUnlessLocked(auto& field, const TCheckBox& lock, const AnsiString& text) {
    if (!lock.Checked()) field.SetText(text);
}

// SubString counts from 1, so characters 1 to 29 stay. A text of 35 loses its last 6, and a
// shorter one is kept whole.
void Cut(auto& field) { field.SetText(field.Text().SubString(1, kCutLength)); }

// The buffer starts zeroed, so a getter that writes nothing into it yields an empty text.
AnsiString TagText(auto getter) {
    FieldText text{};
    (TagFile->*getter)(text);
    return text.data();
}

// Text that is no number makes StrToInt throw, and that counts as no year, just like a number that
// IsValidYear turns down.
bool IsYear(const AnsiString& text) {
    try {
        return TId3v1Record::IsValidYear(StrToInt(text));
    } catch (const EConvertError&) {
        return false;
    }
}

}  // namespace

// Goes by the path field and not by the selection in the list. The file stays the one loaded in
// TagFile, which SaveIntoLoadedFile relies on later in a run.
void TForm1::Button1Click(TObject*) {
    TagFile->LoadFile(Frame21->PathField().Path());
    FillUnlockedFields({
        .title = TagText(&TMp3TagFile::GetTitle),
        .artist = TagText(&TMp3TagFile::GetArtist),
        .album = TagText(&TMp3TagFile::GetAlbum),
        .track = IntToStr(TagFile->GetTrack()),
        .year = IntToStr(TagFile->GetYear()),
        .genre = TagText(&TMp3TagFile::GetGenreName),
        .comment = TagText(&TMp3TagFile::GetComment),
    });
}

void TForm1::Frame21Button1Click(TObject*) { Button1Click(this); }

// The last load may have been of another file, or of this one before it changed.
void TForm1::Button2Click(TObject*) {
    // After a failed load nothing is written.
    if (TagFile->LoadFile(Frame21->PathField().Path()) == TagResult::kSuccess) SaveIntoLoadedFile();
}

// Writes to the file that TagFile loaded last, whatever the path field says. The caller has to see
// to it that the fields belong to that file.
void TForm1::SaveIntoLoadedFile() {
    const TFrame2& fields = *Frame21;
    // The fallback goes into the field as well, so the window shows the year that is saved. Both
    // "abc" and an empty field become 2001.
    if (!IsYear(fields.Year().Text())) fields.Year().SetText(kFallbackYear);
    // Texts returned by value would live until this call ends. A view kept in a variable
    // beforehand could outlive its text.
    TagFile->SaveTag(fields.Title().Text().View(), fields.Artist().Text().View(),
                     fields.Album().Text().View(), fields.Year().Text().View(),
                     fields.Comment().Text().View(), fields.Track().Text().View(),
                     fields.Genre().Text().View());
}

// Title and track have no lock and are always replaced. A token that the pattern lacks gives an
// empty text, so a pattern without "%ALBUM" empties an unlocked album.
void TForm1::Button3Click(TObject*) {
    const TFrame2& fields = *Frame21;
    const NameFields found = MatchPattern(fields.PatternField().Text(), fields.NameField().Text());
    SetUnlessLocked(fields.Album(), fields.AlbumLock(), found.album);
    SetUnlessLocked(fields.Artist(), fields.ArtistLock(), found.artist);
    fields.Title().SetText(found.title);
    fields.Track().SetText(found.track);
    CutTagFields();
}

void TForm1::FillUnlockedFields(const TagTexts& texts) {
    const TFrame2& fields = *Frame21;
    fields.Title().SetText(texts.title);
    SetUnlessLocked(fields.Artist(), fields.ArtistLock(), texts.artist);
    SetUnlessLocked(fields.Album(), fields.AlbumLock(), texts.album);
    fields.Track().SetText(texts.track);
    SetUnlessLocked(fields.Year(), fields.YearLock(), texts.year);
    SetUnlessLocked(fields.Genre(), fields.GenreLock(), texts.genre);
    SetUnlessLocked(fields.Comment(), fields.CommentLock(), texts.comment);
}

// Cuts locked fields too, and also the genre and comment, which Extract does not fill. Track and
// year keep their length.
void TForm1::CutTagFields() {
    Cut(Frame21->Album());
    Cut(Frame21->Artist());
    Cut(Frame21->Title());
    Cut(Frame21->Genre());
    Cut(Frame21->Comment());
}

}  // namespace torvanel
