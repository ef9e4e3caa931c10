// The base of the non-visual components, and the palette on which a form designer finds them.
#pragma once

#include <map>
#include <set>
#include <string>
#include <typeindex>

#include "platform/core/Object.h"
#include "platform/core/Set.h"

namespace torvanel {

enum TComponentFlag {
    csLoading,     // Loaded has not run yet.
    csDesigning,   // It is open in a form designer, and not at work.
    csDestroying,  // It is being freed.
};
using TComponentState = Set<TComponentFlag>;

// What forms and components share.
struct WithComponentState {
    TComponentState ComponentState;
};

class TComponent : public TObject, public WithComponentState {
public:
    // It starts in its owner's state.
    explicit TComponent(TOwner* owner) : TObject(owner) {
        if (const auto* state = dynamic_cast<WithComponentState*>(owner))
            ComponentState = state->ComponentState;
        ComponentState.Include(csLoading);
    }

    // Runs once all its properties are set, just before its form shows.
    virtual void Loaded() { ComponentState.Exclude(csLoading); }
};

// The registered classes, by the name of their page.
inline std::map<std::string, std::set<std::type_index>> ComponentPalette;

template <class Component>
void RegisterComponents(const std::string& page) {
    ComponentPalette[page].emplace(typeid(Component));
}

}  // namespace torvanel
