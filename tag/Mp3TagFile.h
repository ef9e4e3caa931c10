// The tool's one way into MP3 files: it loads a file's ID3v1 tag and writes it back.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/core/DisplayText.h"
#include "platform/system/File.h"
#include "tag/FrameHeader.h"
#include "tag/Id3v1Record.h"

namespace torvanel {

enum class TagResult {
    kSuccess = 0,
    kCannotWrite = 1,
    kCannotRead = 2,
    kNoFrameHeader = 4,
    kCannotBuild = 8,
};

// Every failure is shown to the user in a message box before its code is returned. The frame
// header is the first one of the loaded file.
class TMp3TagFile : public FrameHeader {
public:
    // A file without a tag loads as an empty record.
    TagResult LoadFile(const std::filesystem::path& name);

    // Takes the texts into the record and writes it into the loaded file, over its tag or behind
    // its audio. The text "n/a" leaves a field as it is. Refused unless the last load succeeded and
    // its name still leads to that very file. A write that fails is undone.
    TagResult SaveTag(std::string_view title, std::string_view artist, std::string_view album,
                      std::string_view year, std::string_view comment, std::string_view track,
                      std::string_view genre);

    static void ShowError(TagResult result, const DisplayText& caption);

    void GetTitle(FieldText& text) const { record_.GetTitle(text); }
    void GetArtist(FieldText& text) const { record_.GetArtist(text); }
    void GetAlbum(FieldText& text) const { record_.GetAlbum(text); }
    void GetComment(FieldText& text) const { record_.GetComment(text); }
    void GetGenreName(FieldText& text) { record_.Genre(text.data(), true); }
    int GetTrack() const { return record_.GetTrack(); }
    int GetYear() const { return record_.GetYear(); }

    // The name last handed to LoadFile, whether it loaded or not.
    const std::filesystem::path& FileName() const { return fileName_; }
    std::int64_t FileSize() const { return fileSize_; }
    bool HasTag() const { return hasTag_; }
    bool IsVbr() const { return isVbr_; }
    std::int32_t XingFrames() const { return xingFrames_; }

private:
    // How a save knows the file again. Its tag may change, but nothing else: copying over a file
    // keeps its identity, and a new file may inherit that of a deleted one.
    struct LoadedFile {
        File::Identity identity;
        std::int64_t sizeWithoutTag;
        std::int64_t frameOffset;
    };

    TagResult Load();
    TagResult FindFirstFrame(const File& file, std::int64_t& offset);
    void ProbeXing(const File& file, std::int64_t offset);
    bool IsLoadedFile(const File& file, const TagBlock& tail) const;
    TagResult WriteTag();

    std::int32_t xingFrames_ = kNoFrameCount;
    TId3v1Record record_;
    bool isVbr_ = false;
    bool hasTag_ = false;
    std::filesystem::path fileName_;
    std::int64_t fileSize_ = 0;
    std::optional<LoadedFile> loaded_;
};

extern TMp3TagFile* TagFile;

// Points TagFile at a new tag object, which lasts until the process ends.
void CreateTagFile();

}  // namespace torvanel
