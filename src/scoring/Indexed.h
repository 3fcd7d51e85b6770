#pragma once

#include <array>
#include <cstddef>
#include <type_traits>

namespace zelj {

// A fixed array indexed First..Last, as the scoring tables and the report count them
// (scales 1..13, items 1..230, admissions 0..6). An index outside the range throws
// std::out_of_range instead of reading a neighbour's value. A plain aggregate, so
// `Indexed<int, 0, 2>{{0, 202, 230}}` initialises it and `{}` zeroes it.
template <typename T, int First, int Last>
struct Indexed {
    static_assert(First <= Last);
    static constexpr int kFirst = First;
    static constexpr int kLast = Last;
    static constexpr std::size_t kSize = static_cast<std::size_t>(Last - First + 1);

    std::array<T, kSize> values;

    constexpr T& operator[](int i) { return values.at(Offset(i)); }
    constexpr const T& operator[](int i) const { return values.at(Offset(i)); }
    template <typename E>
    requires std::is_enum_v<E>
    constexpr T& operator[](E i) { return (*this)[static_cast<int>(i)]; }
    template <typename E>
    requires std::is_enum_v<E>
    constexpr const T& operator[](E i) const { return (*this)[static_cast<int>(i)]; }

    static constexpr bool Holds(int i) { return i >= First && i <= Last; }

    constexpr auto begin() { return values.begin(); }
    constexpr auto end() { return values.end(); }
    constexpr auto begin() const { return values.begin(); }
    constexpr auto end() const { return values.end(); }

    bool operator==(const Indexed&) const = default;

 private:
    static constexpr std::size_t Offset(int i) {
        // A negative offset wraps to a huge value, which at() rejects as well.
        return static_cast<std::size_t>(i - First);
    }
};

}  // namespace zelj
