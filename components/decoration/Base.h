// What the three decorations of a form have in common.
#pragma once

#include <utility>

#include "platform/Object.h"

namespace torvanel {

class TEnhancedForm;

class TEFBase : public TPersistent {
public:
    // Makes the screen show the present settings.
    virtual void Update() = 0;

protected:
    explicit TEFBase(TEnhancedForm* host) : host_(*host) {}

    TEnhancedForm& Host() const { return host_; }

private:
    TEnhancedForm& host_;
};

// The start of every property's writer: stores the value and tells whether it is a new one.
template <class Value>
bool Change(Value& property, const Value& value) {
    return std::exchange(property, value) != value;
}

}  // namespace torvanel
