#pragma once
#include <cmath>
#include <concepts>
#include <cstdint>
#include <utility>

namespace pomrin {

// A screen's 16-bit signed integer. Nothing wraps and nothing aborts: every
// value saturates at -32768 and 32767.
//
// - From an integer of any width: saturating.
// - From a double: only through a named conversion that says its rounding
//   (Floor, Trunc, RoundHalfEven), so no value is ever truncated unseen. A
//   double beyond the range, infinities included, saturates; NaN is pinned
//   to 0.
// - Arithmetic: sums, differences and products are computed in 64 bits and
//   saturated when stored back (`PressCount += 1`, `Power *= 2`).
class Int16 {
public:
    static constexpr int kMin = -32768;
    static constexpr int kMax = 32767;

    constexpr Int16() = default;
    template <std::integral T>
    constexpr Int16(T value) : value_(Saturate(value)) {}
    Int16(double) = delete;
    Int16(float) = delete;

    // The integer part, rounding down (-1.5 -> -2).
    static Int16 Floor(double value) { return FromWhole(std::floor(value)); }
    // The integer part, towards zero (-1.5 -> -1).
    static Int16 Trunc(double value) { return FromWhole(std::trunc(value)); }
    // The nearest integer, halves to even (2.5 -> 2, 3.5 -> 4), as the forms
    // run time converts a number to an integer.
    static Int16 RoundHalfEven(double value) { return FromWhole(std::nearbyint(value)); }

    constexpr operator int() const { return value_; }

    constexpr Int16& operator+=(long long delta) { return *this = static_cast<long long>(value_) + delta; }
    constexpr Int16& operator-=(long long delta) { return *this = static_cast<long long>(value_) - delta; }
    constexpr Int16& operator*=(long long factor) {
        // |value_| < 2^16, so the product only overflows for huge factors.
        if (factor > (1LL << 40)) factor = 1LL << 40;
        if (factor < -(1LL << 40)) factor = -(1LL << 40);
        return *this = static_cast<long long>(value_) * factor;
    }

private:
    template <std::integral T>
    static constexpr std::int16_t Saturate(T value) {
        if (std::cmp_less(value, kMin)) return static_cast<std::int16_t>(kMin);
        if (std::cmp_greater(value, kMax)) return static_cast<std::int16_t>(kMax);
        return static_cast<std::int16_t>(value);
    }
    // A whole double (or an infinity or NaN) to the range.
    static Int16 FromWhole(double whole) {
        if (std::isnan(whole)) return Int16();
        if (whole <= kMin) return Int16(kMin);
        if (whole >= kMax) return Int16(kMax);
        return Int16(static_cast<int>(whole));
    }

    std::int16_t value_ = 0;
};

// Halves a value, rounding halves to even (3 -> 2, 5 -> 2, -3 -> -2), as
// the forms run time's integer division by two does.
inline Int16 HalveEven(Int16 value) { return Int16::RoundHalfEven(static_cast<int>(value) / 2.0); }

}  // namespace pomrin
