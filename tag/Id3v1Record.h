// The fields of an ID3v1 or ID3v1.1 tag, and their form as the last 128 bytes of an MP3 file.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace torvanel {

inline constexpr std::size_t kTagSize = 128;
using TagBlock = std::array<char, kTagSize>;

// A text of at most 30 characters and its terminator.
using FieldText = std::array<char, 31>;

// False for the end of another kind of tag, even one that has "TAG" in the right place.
bool IsTag(const TagBlock& block);

// Copies `width` bytes, with their trailing blanks and zeros as zeros, and adds a terminator.
void CopyTrimmed(char* destination, const char* source, std::size_t width);

class TId3v1Record {
public:
    static constexpr int kNoTrack = -1;

    static bool IsValidYear(int year) { return year >= 1000 && year <= 3000; }

    // False, with every field as it was, when the block is no tag.
    bool Read(const TagBlock& block);
    // Always true: every record has a tag.
    bool Build(TagBlock& block) const;

    void GetTitle(FieldText& text) const { text = title_; }
    void GetArtist(FieldText& text) const { text = artist_; }
    void GetAlbum(FieldText& text) const { text = album_; }
    void GetComment(FieldText& text) const { text = comment_; }
    int GetYear() const { return year_; }
    int GetTrack() const { return version_ == kVersionWithTrack ? track_ : kNoTrack; }

    // Each keeps the first 30 characters.
    void SetTitle(std::string_view text);
    void SetArtist(std::string_view text);
    void SetAlbum(std::string_view text);
    void SetComment(std::string_view text);
    // Each tells the user of a number that is out of range, and leaves its field as it was.
    void SetYear(int year);
    void SetTrack(int track);

    // With `get`, writes the genre's name into `text`, which has the room of a FieldText. Without,
    // sets the genre that `text` names, and asks the user what to do with a name that is unknown.
    void Genre(char* text, bool get);

private:
    static constexpr float kVersionWithoutTrack = 1.0F;
    static constexpr float kVersionWithTrack = 1.1F;
    static constexpr std::uint8_t kGenreOther = 12;

    std::string_view GenreName() const;
    void SetGenreByName(std::string_view name);

    FieldText title_{};
    FieldText artist_{};
    FieldText album_{};
    FieldText comment_{};
    int year_ = 0;
    int track_ = kNoTrack;
    float version_ = kVersionWithoutTrack;
    // A genre with a name, so that tagging a new file raises no question.
    std::uint8_t genre_ = kGenreOther;
};

}  // namespace torvanel
