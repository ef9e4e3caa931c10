// Text on its way to a person's eyes, in which a message and a file name can meet without the
// name passing through the code page.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/core/AnsiString.h"

namespace torvanel {

class DisplayText {
public:
    DisplayText(const AnsiString& text);
    DisplayText(const char* text) : DisplayText(AnsiString(text)) {}

    // Each name in the path is read as UTF-8, or as Windows-1252 when it is not valid UTF-8.
    static DisplayText OfPath(const std::filesystem::path& path);
    // The same rule for other bytes from outside, such as the system's error texts.
    static DisplayText OfBytes(std::string_view bytes);

    const std::string& Utf8() const { return utf8_; }
    // Composed first, with "?" for each character that the code page lacks.
    AnsiString Ansi() const;

    friend DisplayText operator+(DisplayText head, const DisplayText& tail) {
        head.utf8_ += tail.utf8_;
        return head;
    }

private:
    DisplayText() = default;

    std::string utf8_;
};

}  // namespace torvanel
