/*
 * Hands out values in [0, 1): forced values queued with Force go first, then draws from a 64-bit
 * Mersenne Twister, and every value is reported to the observer. FixSeed and Reseed set the
 * engine's seed, and the rolls turn one draw into a percent.
 */
#include "shell/random_source.h"

#include <chrono>
#include <cmath>
#include <stdexcept>

#include "shell/numtext.h"

namespace pomrin {

RandomSource::RandomSource() : engine_(kStartSeed) {}

double RandomSource::Next() {
    double value = 0;
    if (!forced_.empty()) {
        value = forced_.front();
        forced_.pop_front();
    } else {
        // 53 random bits scaled into [0, 1): never 1.
        value = static_cast<double>(engine_() >> 11) * 0x1.0p-53;
    }
    if (observer_) observer_(value);
    return value;
}

void RandomSource::Reseed() {
    if (fixedSeed_) {
        // After FixSeed(s), reseeds use s+1, s+2 and so on, so a replay repeats the same series.
        engine_.seed(*fixedSeed_ + ++reseeds_);
        return;
    }
    engine_.seed(static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

void RandomSource::FixSeed(std::uint64_t seed) {
    fixedSeed_ = seed;
    reseeds_ = 0;
    engine_.seed(seed);
}

void RandomSource::Force(double value) {
    if (!Drawable(value)) throw std::invalid_argument("a random value lies in [0, 1)");
    forced_.push_back(value);
}

int RandomSource::PercentRoll(int n) {
    // 0.125 gives 12.5, which rounds to 12. 0.999 gives 99.9, which rounds to 100, so
    // PercentRoll(100) yields 0 for it.
    return static_cast<int>(RoundHalfEven(Next() * 100)) % n;
}

int RandomSource::FloorRoll(int n) {
    return static_cast<int>(std::floor(Next() * 100)) % n;
}

}  // namespace pomrin
