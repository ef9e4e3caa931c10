/*
 * Turns a 128-byte ID3v1 block into a record and back. Read refuses a block that IsTag does not
 * accept, and otherwise fills the fields; the setters change them, and Build writes them into a
 * freshly cleared block. Text is null-terminated in the record, but in the block it is padded with
 * nulls and may fill its field to the last byte. version_ decides whether the last two bytes of
 * the comment hold a track number, so Read, SetTrack and Build must agree on it.
 */
#include "tag/Id3v1Record.h"

#include <algorithm>

#include "platform/core/Numbers.h"
#include "platform/forms/MessageBox.h"
#include "tag/Id3Genres.h"

namespace torvanel {
namespace {

using namespace std::string_view_literals;

struct Field {
    std::size_t offset, width;
};
constexpr Field kMagic{0, 3}, kTitle{3, 30}, kArtist{33, 30}, kAlbum{63, 30}, kYear{93, 4};
// With a track, the comment ends at 97 + 28 = 125, where the marker byte stands.
constexpr Field kComment{97, 30}, kCommentBeforeTrack{97, 28};
constexpr std::size_t kTrackMarkerByte = 125, kTrackByte = 126, kGenreByte = 127;

constexpr std::string_view kMagicText = "TAG";
constexpr std::uint8_t kGenreNotSupported = 255;
constexpr const char* kBoxCaption = "RE3Zevu Example";

// Where the block shows that the file ends in a tag of another kind: by that tag's name and
// version.
struct Footer {
    std::size_t offset;
    // Carries its own length, because these texts hold nulls that would end a C string early.
    std::string_view start;
};
constexpr Footer kOtherFooters[] = {
    {96, "APETAGEX\xD0\x07\0\0"sv},  // APEv2
    {96, "APETAGEX\xE8\x03\0\0"sv},  // APEv1
    {118, "3DI\x04\0"sv},            // ID3v2.4
};

std::string_view BytesOf(const TagBlock& block, Field field) {
    return {&block[field.offset], field.width};
}

std::string_view WithoutFilling(std::string_view text) {
    while (text.ends_with(' ') || text.ends_with('\0')) text.remove_suffix(1);
    return text;
}

void ReadText(const TagBlock& block, Field field, FieldText& text) {
    CopyTrimmed(text.data(), &block[field.offset], field.width);
}

void WriteText(TagBlock& block, Field field, std::string_view text) {
    WithoutFilling(text).copy(&block[field.offset], field.width);
}

FieldText ToField(std::string_view text) {
    FieldText field{};
    text.copy(field.data(), field.size() - 1);
    return field;
}

}  // namespace

// The three letters alone could also turn up by chance inside another kind of tag, so a block that
// ends in such a footer is refused.
bool IsTag(const TagBlock& block) {
    const auto endsTheBlock = [&block](const Footer& footer) {
        return BytesOf(block, {footer.offset, footer.start.size()}) == footer.start;
    };
    return BytesOf(block, kMagic) == kMagicText &&
           std::ranges::none_of(kOtherFooters, endsTheBlock);
}

// The destination needs width + 1 bytes: 31 for a title of 30. Only filling at the end goes, so
// spaces inside the text stay.
void CopyTrimmed(char* destination, const char* source, std::size_t width) {
    std::fill_n(destination, width + 1, '\0');
    WithoutFilling({source, width}).copy(destination, width);
}

bool TId3v1Record::Read(const TagBlock& block) {
    if (!IsTag(block)) return false;

    // A comment of 30 characters has its 29th in byte 125, which is then not null, and is read in
    // full. A null in both bytes is mere filling, not track 0.
    const bool hasTrack = block[kTrackMarkerByte] == 0 && block[kTrackByte] != 0;
    ReadText(block, kTitle, title_);
    ReadText(block, kArtist, artist_);
    ReadText(block, kAlbum, album_);
    ReadText(block, hasTrack ? kCommentBeforeTrack : kComment, comment_);
    year_ = LeadingInt(BytesOf(block, kYear));
    version_ = hasTrack ? kVersionWithTrack : kVersionWithoutTrack;
    if (hasTrack) track_ = static_cast<std::uint8_t>(block[kTrackByte]);
    genre_ = static_cast<std::uint8_t>(block[kGenreByte]);
    return true;
}

bool TId3v1Record::Build(TagBlock& block) const {
    block.fill('\0');
    WriteText(block, kMagic, kMagicText);
    WriteText(block, kTitle, title_.data());
    WriteText(block, kArtist, artist_.data());
    WriteText(block, kAlbum, album_.data());
    WriteText(block, kComment, comment_.data());
    WriteText(block, kYear, IntToStr(year_).View());
    // Must follow the comment: one of 30 characters loses its last two to the marker and the
    // track.
    if (version_ == kVersionWithTrack) {
        block[kTrackMarkerByte] = 0;
        block[kTrackByte] = static_cast<char>(track_);
    }
    block[kGenreByte] = static_cast<char>(genre_);
    return true;
}

void TId3v1Record::SetTitle(std::string_view text) { title_ = ToField(text); }

void TId3v1Record::SetArtist(std::string_view text) { artist_ = ToField(text); }

void TId3v1Record::SetAlbum(std::string_view text) { album_ = ToField(text); }

void TId3v1Record::SetComment(std::string_view text) { comment_ = ToField(text); }

void TId3v1Record::SetYear(int year) {
    if (!IsValidYear(year)) {
        MessageBoxA(
            "The way the year is stored, it's best\n"
            "to use a year between 1000 and 3000,\n"
            "Personally I don't think other years is needed\n\n" +
                IntToStr(year) + " seams like a stupid number",
            kBoxCaption, MB_ICONWARNING);
        return;
    }
    year_ = year;
}

void TId3v1Record::SetTrack(int track) {
    if (track < kNoTrack || track > 255) {
        MessageBoxA("The tracknumber, should be between 0 and 255", kBoxCaption, MB_OK);
        return;
    }
    track_ = track;
    version_ = track == kNoTrack ? kVersionWithoutTrack : kVersionWithTrack;
}

void TId3v1Record::Genre(char* text, bool get) {
    if (get) {
        // Copies the whole FieldText, filling included, so the caller's buffer must have room for
        // all of it, however short the name.
        std::ranges::copy(ToField(GenreName()), text);
    } else {
        SetGenreByName(text);
    }
}

std::string_view TId3v1Record::GenreName() const {
    return genre_ < Id3GenreNames.size() ? Id3GenreNames[genre_] : "not supported";
}

void TId3v1Record::SetGenreByName(std::string_view name) {
    for (std::size_t index = 0; index < Id3GenreNames.size(); ++index) {
        if (AnsiSameText(Id3GenreNames[index], name)) {
            genre_ = static_cast<std::uint8_t>(index);
            return;
        }
    }
    const AnsiString question = "the genre " + AnsiString(name) +
                                " couldn't be found\ndo you want to set it to \"not supported\"?";
    if (MessageBoxA(question, kBoxCaption, MB_ICONQUESTION | MB_YESNO) == IDYES) {
        // 255 lies past the 126 names, so GenreName answers "not supported". Without a Yes the old
        // genre stays.
        genre_ = kGenreNotSupported;
    }
}

}  // namespace torvanel
