// The tick count: the milliseconds of a clock that never runs backwards.
#pragma once

#include <cstdint>

#include "platform/Seam.h"

namespace torvanel {

extern Seam<std::uint32_t()> GetTickCount;

void SleepUntilNextTick();

}  // namespace torvanel
