/*
 * Loads the ID3v1 tag at the end of an MP3 file into a record and writes the record back. LoadFile
 * finds the first frame header, reads the last 128 bytes and keeps in loaded_ what identifies the
 * file. SaveTag depends on that state: it changes the record, opens the file again, compares it
 * with loaded_ and only then replaces or appends the tag. Both pass their results through Report,
 * which shows a failure to the user.
 */
#include "tag/Mp3TagFile.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <tuple>

#include "platform/core/Numbers.h"
#include "platform/forms/MessageBox.h"

namespace torvanel {
namespace {

// The last offset at which a header is looked for; the search includes it.
constexpr std::int64_t kLastFrameOffset = 204800;
constexpr std::size_t kScanBlockSize = 4096;

// Negative for a file shorter than a tag: 100 bytes give -28. ReadTail checks for this before it
// reads.
std::int64_t TailOffset(const File& file) {
    return file.Size() - static_cast<std::int64_t>(kTagSize);
}

// The bytes where a tag would stand: zeros for a file too short to have one, nothing on an error.
std::optional<TagBlock> ReadTail(const File& file) {
    TagBlock tail{};
    if (TailOffset(file) >= 0 && !file.Read(TailOffset(file), tail)) return std::nullopt;
    return tail;
}

// The length that adding or removing a tag leaves alone: 1128 bytes with a tag and 1000 without
// both give 1000.
std::int64_t SizeWithoutTag(const File& file, const TagBlock& tail) {
    return IsTag(tail) ? TailOffset(file) : file.Size();
}

// The old tag must be the block just read from the tail, for it is what a failed write puts back.
bool ReplaceTag(const File& file, const TagBlock& oldTag, const TagBlock& newTag) {
    if (file.Write(TailOffset(file), newTag)) return true;
    // This may fail at the same byte, but only after it has restored all that was changed.
    std::ignore = file.Write(TailOffset(file), oldTag);
    return false;
}

bool AppendTag(const File& file, const TagBlock& tag) {
    if (file.Write(file.Size(), tag)) return true;
    std::ignore = file.Truncate(file.Size());
    return false;
}

// Null means that there is nothing to show, as for success.
const char* MessageOf(TagResult result) {
    switch (result) {
        case TagResult::kCannotWrite:
        case TagResult::kCannotRead: return "You tried to open a file\nthat didn't work";
        case TagResult::kNoFrameHeader: return "The file that was opened\nwas no correct .mp3-file";
        case TagResult::kCannotBuild: return "No valid ID3-tag could be\ncreated";
        default: return nullptr;
    }
}

TagResult Report(TagResult result, const std::filesystem::path& caption = {}) {
    if (result != TagResult::kSuccess) {
        TMp3TagFile::ShowError(result, DisplayText::OfPath(caption));
    }
    return result;
}

}  // namespace

TMp3TagFile* TagFile = nullptr;

void CreateTagFile() {
    // A second call destroys the first object and builds the next in the same storage, so the
    // pointer keeps its value but the loaded state is gone.
    static std::optional<TMp3TagFile> instance;
    TagFile = &instance.emplace();
}

TagResult TMp3TagFile::LoadFile(const std::filesystem::path& name) {
    fileName_ = name;
    // Reset first, because fileName_ already names the new file: if its load fails, SaveTag must
    // find nothing loaded.
    loaded_.reset();
    return Report(Load(), name);
}

TagResult TMp3TagFile::SaveTag(std::string_view title, std::string_view artist,
                               std::string_view album, std::string_view year,
                               std::string_view comment, std::string_view track,
                               std::string_view genre) {
    if (!loaded_) return Report(TagResult::kCannotWrite);

    constexpr std::string_view kKeep = "n/a";
    // The setters change the record at once, so the new values stay in it even if the write fails.
    if (title != kKeep) record_.SetTitle(title);
    if (artist != kKeep) record_.SetArtist(artist);
    if (album != kKeep) record_.SetAlbum(album);
    if (year != kKeep) record_.SetYear(LeadingInt(year));
    if (comment != kKeep) record_.SetComment(comment);
    if (track != kKeep) record_.SetTrack(LeadingInt(track));
    // Genre wants a writable, terminated text. The temporary string provides both and lives until
    // the call is over.
    if (genre != kKeep) record_.Genre(std::string(genre).data(), false);
    return Report(WriteTag());
}

void TMp3TagFile::ShowError(TagResult result, const DisplayText& caption) {
    if (const char* message = MessageOf(result)) {
        MessageBoxA(message, caption, MB_OK | MB_SYSTEMMODAL);
    }
}

TagResult TMp3TagFile::Load() {
    const File file(fileName_, File::Access::kRead);
    if (!file.IsOpen()) return TagResult::kCannotRead;
    fileSize_ = file.Size();

    std::int64_t frameOffset = 0;
    const TagResult search = FindFirstFrame(file, frameOffset);
    if (search != TagResult::kSuccess) return search;

    const std::optional<TagBlock> tail = ReadTail(file);
    if (!tail) return TagResult::kCannotRead;

    ProbeXing(file, frameOffset + static_cast<std::int64_t>(XingOffset()));
    // Start afresh, or an untagged file would inherit the fields of the song before it.
    record_ = {};
    hasTag_ = record_.Read(*tail);
    // Set last, as the sign of a complete load; each earlier return leaves it empty.
    loaded_ = {file.Id(), SizeWithoutTag(file, *tail), frameOffset};
    return TagResult::kSuccess;
}

TagResult TMp3TagFile::FindFirstFrame(const File& file, std::int64_t& offset) {
    // Neighbouring blocks overlap by all of a header but one byte, so none is missed at a joint.
    constexpr std::int64_t kOverlap = kHeaderSize - 1;
    // The first offset not to try. With a header of 4 bytes, a file of 1000 bytes gives 997, so
    // the last whole header, at 996, is still tried. A file shorter than a header gives zero or
    // less, and the loop never runs.
    const std::int64_t end = std::min(kLastFrameOffset + 1, file.Size() - kOverlap);
    std::array<char, kScanBlockSize> block;

    for (offset = 0; offset < end;) {
        const std::span bytes =
            std::span(block).first(std::min<std::int64_t>(kScanBlockSize, end - offset + kOverlap));
        if (!file.Read(offset, bytes)) return TagResult::kCannotRead;
        for (auto rest = bytes; rest.size() >= kHeaderSize; rest = rest.subspan(1), ++offset) {
            // This overwrites the object's own header at each offset, so on success it holds the
            // frame found, which IsLoadedFile later compares.
            SetHeaderBytes(rest.first<kHeaderSize>());
            if (IsFrameHeader()) return TagResult::kSuccess;
        }
    }
    return TagResult::kNoFrameHeader;
}

void TMp3TagFile::ProbeXing(const File& file, std::int64_t offset) {
    std::array<char, kXingSize> block{};
    xingFrames_ = kNoFrameCount;
    // A failed read, as when the file ends too early, only means that no frame count is known; the
    // load goes on.
    isVbr_ = file.Read(offset, block) && ReadXingFrames(xingFrames_, block);
}

bool TMp3TagFile::IsLoadedFile(const File& file, const TagBlock& tail) const {
    std::array<char, kHeaderSize> bytes{};
    if (file.Id() != loaded_->identity || SizeWithoutTag(file, tail) != loaded_->sizeWithoutTag ||
        !file.Read(loaded_->frameOffset, bytes)) {
        return false;
    }
    // Parsed into a local header, since this object's own is the one to compare with.
    FrameHeader header;
    header.SetHeaderBytes(bytes);
    return header.HeaderWord() == HeaderWord();
}

TagResult TMp3TagFile::WriteTag() {
    TagBlock tag;
    if (!record_.Build(tag)) return TagResult::kCannotBuild;

    const File file(fileName_, File::Access::kUpdate);
    if (!file.IsOpen()) return TagResult::kCannotWrite;

    // Look at the file again: another program may have added or removed the tag since the load.
    const std::optional<TagBlock> tail = ReadTail(file);
    // Without the old tail a failed write could not be undone, so an unreadable one is refused
    // too.
    if (!tail || !IsLoadedFile(file, *tail)) return TagResult::kCannotWrite;

    // The tail just read decides, not hasTag_, which may be out of date.
    const bool written = IsTag(*tail) ? ReplaceTag(file, *tail, tag) : AppendTag(file, tag);
    if (!written) return TagResult::kCannotWrite;
    hasTag_ = true;
    return TagResult::kSuccess;
}

}  // namespace torvanel
