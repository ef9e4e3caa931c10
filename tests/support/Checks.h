// What nearly every test needs: matchers, readable texts, and a stand-in for the message box.
#pragma once

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/AnsiString.h"
#include "platform/core/Exception.h"
#include "platform/core/Strings.h"
#include "platform/forms/MessageBox.h"

namespace torvanel {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

inline void PrintTo(const AnsiString& text, std::ostream* out) {
    *out << testing::PrintToString(text.View());
}

// Matches a callable that raises an Exception with just this message.
inline auto Raises(const std::string& message) {
    return testing::ThrowsMessage<Exception>(testing::StrEq(message));
}

inline std::vector<AnsiString> LinesOf(const TStrings& list) {
    std::vector<AnsiString> lines(list.Count());
    for (int i = 0; i < list.Count(); ++i) lines[i] = list.Strings(i);
    return lines;
}

// Every byte that a text can hold.
inline AnsiString AllCharacters() {
    AnsiString text;
    for (int code = 1; code <= 255; ++code) text += static_cast<char>(code);
    return text;
}

struct Box {
    std::string text, caption;
    unsigned flags;

    bool operator==(const Box&) const = default;
    friend void PrintTo(const Box& box, std::ostream* out) {
        *out << '[' << box.caption << "] " << box.text << " (flags " << box.flags << ')';
    }
};

// Records message boxes in place of showing them. A box that no test looked at is a failure.
class Boxes {
public:
    ~Boxes() { EXPECT_THAT(shown_, IsEmpty()) << "Unexpected message boxes"; }

    // The boxes shown since the last call.
    std::vector<Box> Take() { return std::exchange(shown_, {}); }

    TAnswer answer = IDNO;

private:
    std::vector<Box> shown_;
    decltype(MessageBoxA)::Replacement standIn_ = MessageBoxA.Replace(
        [this](const DisplayText& text, const DisplayText& caption, unsigned flags) {
            shown_.push_back({text.Utf8(), caption.Utf8(), flags});
            return answer;
        });
};

// Matches a Box whose text holds these words.
inline auto Says(const std::string& words) { return testing::Field(&Box::text, HasSubstr(words)); }

}  // namespace torvanel
