// The text type of the components and the controls: Windows-1252, one byte a character.
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace torvanel {

class AnsiString {
public:
    AnsiString() = default;
    AnsiString(const char* text) : bytes_(text) {}
    explicit AnsiString(std::string bytes) : bytes_(std::move(bytes)) {}
    explicit AnsiString(std::string_view bytes) : bytes_(bytes) {}
    explicit AnsiString(char character) : bytes_(1, character) {}

    const char* c_str() const { return bytes_.c_str(); }
    std::string_view View() const { return bytes_; }
    int Length() const { return static_cast<int>(bytes_.size()); }
    bool IsEmpty() const { return bytes_.empty(); }

    // At most `count` characters from `position` on. The first character has position 1.
    AnsiString SubString(int position, int count) const;

    AnsiString& operator+=(const AnsiString& tail) {
        bytes_ += tail.bytes_;
        return *this;
    }
    AnsiString& operator+=(char tail) {
        bytes_ += tail;
        return *this;
    }
    friend AnsiString operator+(AnsiString head, const AnsiString& tail) {
        head += tail;
        return head;
    }
    friend bool operator==(const AnsiString&, const AnsiString&) = default;

private:
    std::string bytes_;
};

// Case conversion keeps the length: a letter whose partner the code page lacks stays as it is.
AnsiString AnsiLowerCase(const AnsiString& text);
AnsiString AnsiUpperCase(const AnsiString& text);

// Whether two texts are the same but for the case of their letters.
bool AnsiSameText(std::string_view left, std::string_view right);

}  // namespace torvanel
