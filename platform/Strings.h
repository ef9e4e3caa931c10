// Numbered lines of text.
#pragma once

#include "platform/Exception.h"
#include "platform/Numbers.h"

namespace torvanel {

class EListError : public Exception {
public:
    explicit EListError(int index)
        : Exception("List index out of bounds (" + IntToStr(index) + ")") {}
};

inline void CheckIndex(int index, int count) {
    if (index < 0 || index >= count) throw EListError(index);
}

}  // namespace torvanel
