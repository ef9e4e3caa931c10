#include "platform/core/Object.h"

#include <cstdio>

namespace torvanel {
namespace {

// Not a global, because a program's application may be one, and be made first.
ExceptionDisplay& CurrentDisplay() {
    static ExceptionDisplay display;
    return display;
}

}  // namespace

ExceptionDisplay ExchangeExceptionDisplay(ExceptionDisplay display) {
    return std::exchange(CurrentDisplay(), std::move(display));
}

void DisplayException(const std::exception& error) {
    if (CurrentDisplay()) return Call(CurrentDisplay(), error);
    PrintException(error);
}

void PrintException(const std::exception& error) { std::fprintf(stderr, "%s\n", error.what()); }

}  // namespace torvanel
