// What the three decorations of a form have in common.
#pragma once

#include "platform/core/Object.h"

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

}  // namespace torvanel
