// The tick count: the milliseconds of a clock that never runs backwards.
#pragma once

#include <cstdint>

#include "platform/core/Seam.h"

namespace torvanel {

extern Seam<std::uint32_t()> GetTickCount;

void SleepUntilNextTick();

}  // namespace torvanel
