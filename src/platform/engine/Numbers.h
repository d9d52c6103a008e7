// Whole numbers that stop at their limits instead of wrapping, and the one way from a float to an integer.
#pragma once

#include <fmt/format.h>

#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

namespace yunjie {

/// An integer whose sums, differences and products saturate. It reads as a plain `T`, so comparing, dividing and
/// multiplying by a float work as they do for `T`. A float cannot be assigned to it: see `toInt64`.
template <std::signed_integral T>
class Saturating {
public:
    static constexpr T lowest = std::numeric_limits<T>::min();
    static constexpr T highest = std::numeric_limits<T>::max();

    constexpr Saturating() = default;
    template <std::integral U>
    constexpr Saturating(U other)
        : value(std::cmp_less(other, lowest)       ? lowest
                : std::cmp_greater(other, highest) ? highest
                                                   : static_cast<T>(other)) {}
    template <class U>
    constexpr Saturating(Saturating<U> other) : Saturating(other.get()) {}

    constexpr T get() const { return value; }
    constexpr operator T() const { return value; }

    constexpr Saturating& operator+=(auto other) { return *this = *this + other; }
    constexpr Saturating& operator-=(auto other) { return *this = *this - other; }
    constexpr Saturating& operator*=(auto other) { return *this = *this * other; }
    constexpr Saturating& operator++() { return *this += 1; }
    constexpr Saturating& operator--() { return *this -= 1; }

private:
    T value = 0;
};

using Int32 = Saturating<std::int32_t>;
using Int64 = Saturating<std::int64_t>;

template <class T>
concept SaturatingNumber = std::same_as<T, Int32> || std::same_as<T, Int64>;

template <class A, class B>
concept SaturatingOperands = (SaturatingNumber<A> && (SaturatingNumber<B> || std::integral<B>)) ||
                             (std::integral<A> && SaturatingNumber<B>);

template <class A, class B>
requires SaturatingOperands<A, B>
constexpr Int64 operator+(A a, B b) {
    std::int64_t sum = 0;
    if (!__builtin_add_overflow(Int64(a).get(), Int64(b).get(), &sum)) return sum;
    return Int64(b) > 0 ? Int64::highest : Int64::lowest;
}

template <class A, class B>
requires SaturatingOperands<A, B>
constexpr Int64 operator-(A a, B b) {
    std::int64_t difference = 0;
    if (!__builtin_sub_overflow(Int64(a).get(), Int64(b).get(), &difference)) return difference;
    return Int64(b) < 0 ? Int64::highest : Int64::lowest;
}

template <class A, class B>
requires SaturatingOperands<A, B>
constexpr Int64 operator*(A a, B b) {
    std::int64_t product = 0;
    if (!__builtin_mul_overflow(Int64(a).get(), Int64(b).get(), &product)) return product;
    return (Int64(a) < 0) == (Int64(b) < 0) ? Int64::highest : Int64::lowest;
}

/// Cuts toward zero. What lies beyond 64 bits becomes the nearest limit, and NaN becomes 0.
constexpr Int64 toInt64(double value) {
    constexpr double beyond = 0x1p63;
    if (value != value) return 0;
    if (value >= beyond) return Int64::highest;
    if (value <= -beyond) return Int64::lowest;
    return static_cast<std::int64_t>(value);
}

/// The nearest single-precision value: how a whole number enters a combat formula.
constexpr float toFloat(Int64 value) { return static_cast<float>(value.get()); }

/// For a number that a label states in percent and a formula uses as a share. It has the bits of the literal.
constexpr float shareOfPercent(int percent) { return static_cast<float>(percent) / 100; }
static_assert(shareOfPercent(10) == 0.1f && shareOfPercent(20) == 0.2f && shareOfPercent(30) == 0.3f);

inline std::string toText(Int64 value) { return std::to_string(value.get()); }

}  // namespace yunjie

template <class T>
struct fmt::formatter<yunjie::Saturating<T>> : fmt::formatter<T> {
    auto format(yunjie::Saturating<T> number, format_context& context) const {
        return fmt::formatter<T>::format(number.get(), context);
    }
};
