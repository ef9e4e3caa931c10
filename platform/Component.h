// The base of the non-visual components, and the palette on which a form designer finds them.
#pragma once

#include <map>
#include <set>
#include <string>
#include <typeindex>

#include "platform/Object.h"

namespace torvanel {

class TComponent : public TObject {
public:
    explicit TComponent(TOwner* owner) : TObject(owner) {}
};

// The registered classes, by the name of their page.
inline std::map<std::string, std::set<std::type_index>> ComponentPalette;

template <class Component>
void RegisterComponents(const std::string& page) {
    ComponentPalette[page].emplace(typeid(Component));
}

}  // namespace torvanel
