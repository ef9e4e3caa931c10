// What the components and the layer raise, and what the application shows in its exception box.
#pragma once

#include <stdexcept>

#include "platform/core/DisplayText.h"

namespace torvanel {

// what() gives the message as UTF-8.
class Exception : public std::runtime_error {
public:
    explicit Exception(const DisplayText& message) : std::runtime_error(message.Utf8()) {}
};

// A text is not the number that it was taken for.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

}  // namespace torvanel
