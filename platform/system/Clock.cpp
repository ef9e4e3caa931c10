#include "platform/system/Clock.h"

#include <chrono>
#include <thread>

namespace torvanel {
namespace {

using Tick = std::chrono::milliseconds;

auto CurrentTick() { return std::chrono::floor<Tick>(std::chrono::steady_clock::now()); }

}  // namespace

decltype(GetTickCount) GetTickCount([] {
    return static_cast<std::uint32_t>(CurrentTick().time_since_epoch().count());
});

void SleepUntilNextTick() { std::this_thread::sleep_until(CurrentTick() + Tick(1)); }

}  // namespace torvanel
