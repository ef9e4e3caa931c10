#include "components/registry/Groups.h"

#include "platform/core/Numbers.h"

namespace torvanel {

AnsiString EncodeGroup(std::initializer_list<bool> members) {
    int chosen = 0;
    for (int position = 1; const bool isSet : members) {
        if (isSet) chosen = position;
        ++position;
    }
    return IntToStr(chosen);
}

std::optional<std::size_t> DecodeGroup(const AnsiString& value, int size, int defaultPosition) {
    for (int position = 1; position <= size; ++position) {
        if (value == IntToStr(position)) return position - 1;
    }
    if (defaultPosition >= 1 && defaultPosition <= size) return defaultPosition - 1;
    return std::nullopt;
}

}  // namespace torvanel
