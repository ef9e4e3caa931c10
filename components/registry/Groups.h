// Keeps a group of radio buttons or flags as one value: the position, from 1, of the member that is
// set, or "0" for none.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <utility>

#include "platform/controls/Buttons.h"
#include "platform/core/AnsiString.h"

namespace torvanel {

// Of several members that are set, the last one counts.
AnsiString EncodeGroup(std::initializer_list<bool> members);

// The index of the member that the value names, or else of the one at the default position.
std::optional<std::size_t> DecodeGroup(const AnsiString& value, int size, int defaultPosition);

// The four operations for groups of one size, on a store that has Push and Pop. Reading sets one
// member at most and clears none.
template <class Store, class Indices>
class GroupValuesOfSize;

template <class Store, std::size_t... I>
class GroupValuesOfSize<Store, std::index_sequence<I...>> {
    template <class Member, std::size_t>
    using Each = Member*;

public:
    void PushRadioButtons(const AnsiString& name, Each<const TRadioButton, I>... buttons) const {
        Self().Push(name, EncodeGroup({buttons->Checked()...}));
    }

    void PushBool(const AnsiString& name, Each<const bool, I>... flags) const {
        Self().Push(name, EncodeGroup({*flags...}));
    }

    void PopRadioButtons(const AnsiString& name, Each<TRadioButton, I>... buttons,
                         int Default) const {
        if (const auto index = Chosen(name, Default))
            std::array{buttons...}[*index]->SetChecked(true);
    }

    void PopBool(const AnsiString& name, Each<bool, I>... flags, int Default) const {
        if (const auto index = Chosen(name, Default)) *std::array{flags...}[*index] = true;
    }

private:
    const Store& Self() const { return static_cast<const Store&>(*this); }

    std::optional<std::size_t> Chosen(const AnsiString& name, int defaultPosition) const {
        return DecodeGroup(Self().Pop(name), sizeof...(I), defaultPosition);
    }
};

// One overload of each operation for each of the sizes.
template <class Store, std::size_t... Size>
class GroupValues : public GroupValuesOfSize<Store, std::make_index_sequence<Size>>... {
public:
    using GroupValuesOfSize<Store, std::make_index_sequence<Size>>::PushRadioButtons...;
    using GroupValuesOfSize<Store, std::make_index_sequence<Size>>::PushBool...;
    using GroupValuesOfSize<Store, std::make_index_sequence<Size>>::PopRadioButtons...;
    using GroupValuesOfSize<Store, std::make_index_sequence<Size>>::PopBool...;
};

}  // namespace torvanel
