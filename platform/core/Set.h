// A set over a small enumeration.
#pragma once

#include <initializer_list>

namespace torvanel {

// Holds the whole set in one unsigned, a bit for each enumerator, so including a member twice or
// excluding an absent one changes nothing.
template <class Enum>
class Set {
public:
    constexpr Set() = default;
    constexpr Set(std::initializer_list<Enum> members) {
        for (const Enum member : members) Include(member);
    }

    constexpr bool Contains(Enum member) const { return (bits_ & Bit(member)) != 0; }
    constexpr void Include(Enum member) { bits_ |= Bit(member); }
    constexpr void Exclude(Enum member) { bits_ &= ~Bit(member); }

    friend bool operator==(Set, Set) = default;

private:
    // The enumerator's value is its bit number and must be less than the width of unsigned: value
    // 2 gives 4.
    static constexpr unsigned Bit(Enum member) { return 1U << static_cast<unsigned>(member); }

    unsigned bits_ = 0;
};

}  // namespace torvanel
