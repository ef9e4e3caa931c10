// Collects the texts that stand between markers. Markers are compared byte for byte.
#pragma once

#include <functional>
#include <string_view>

#include "platform/core/Strings.h"

namespace torvanel {

struct Markers {
    // A value begins behind the next `second` that follows a `first`, and ends before an `end`.
    std::string_view first, second, end;
    // A `first` inside a value drops what was gathered. With this, gathering goes on at once;
    // without, it waits for the next `second`.
    bool firstRestartsValue = false;
};

// Each adds the values to the list, calls `pump` once for each position that it examines, and
// returns whether a value was begun, ended or not.
using Pump = std::function<void()>;
bool ScanMarked(std::string_view text, const Markers& markers, TStrings& values, const Pump& pump);
bool ScanImages(std::string_view text, TStrings& values, const Pump& pump);
bool ScanLinks(std::string_view text, TStrings& values, const Pump& pump);

}  // namespace torvanel
