#pragma once
#include <algorithm>
#include <cstdint>

namespace pomrin {

// A screen's 16-bit signed integer. Every store saturates at the type's
// limits instead of wrapping or aborting, so arithmetic written as
// `DayCount = DayCount + 1` is always safe: the sum is done in int and
// clamped when it is stored back.
class Int16 {
public:
    static constexpr int kMin = -32768;
    static constexpr int kMax = 32767;

    constexpr Int16(int value = 0) : value_(clamp(value)) {}
    constexpr operator int() const { return value_; }

    constexpr Int16& operator+=(int delta) { return *this = value_ + delta; }
    constexpr Int16& operator-=(int delta) { return *this = value_ - delta; }

private:
    static constexpr std::int16_t clamp(long long v) {
        return static_cast<std::int16_t>(std::clamp<long long>(v, kMin, kMax));
    }
    std::int16_t value_;
};

}  // namespace pomrin
