#include "platform/Numbers.h"

#include <algorithm>
#include <climits>
#include <clocale>
#include <cstdlib>
#include <string>
#include <utility>

#include "platform/Exception.h"

namespace torvanel {
namespace {

locale_t PlainLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", nullptr);
    return locale;
}

}  // namespace

AnsiString IntToStr(int value) { return AnsiString(std::to_string(value)); }

int StrToInt(const AnsiString& text) {
    char* end = nullptr;
    const long long value = strtoll_l(text.c_str(), &end, 10, PlainLocale());
    if (text.IsEmpty() || *end != '\0' || !std::in_range<int>(value)) {
        throw EConvertError("'" + text + "' is not a valid integer value");
    }
    return static_cast<int>(value);
}

int LeadingInt(std::string_view text) {
    const long long value = strtoll_l(std::string(text).c_str(), nullptr, 10, PlainLocale());
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

}  // namespace torvanel
