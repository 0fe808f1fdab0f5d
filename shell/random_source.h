#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <random>

namespace pomrin {

// The game's one random source: values uniform in [0, 1). Without a reseed
// it yields the same sequence on every run. Values queued with Force() are
// handed out first, in order, which lets replays pin every draw.
class RandomSource {
public:
    static constexpr std::uint64_t kStartSeed = 0x504f4d52494eULL;

    RandomSource();

    double Next();

    // Seeds from the clock, or from the fixed seed series when one was set.
    void Reseed();

    // Makes the start seed and every later reseed reproducible.
    void FixSeed(std::uint64_t seed);

    // Whether value can be drawn: in [0, 1).
    static bool Drawable(double value) { return value >= 0 && value < 1; }
    // Queues a value to hand out next; one that cannot be drawn is refused
    // with std::invalid_argument.
    void Force(double value);

    // Told every value handed out, forced or not (a session being recorded).
    void OnDraw(std::function<void(double)> observer) { observer_ = std::move(observer); }

    // The next value times 100, rounded halves to even (0 to 100), modulo n.
    int PercentRoll(int n);
    // The next value times 100 with the fraction cut off (0 to 99), modulo n.
    int FloorRoll(int n);

private:
    std::mt19937_64 engine_;
    std::deque<double> forced_;
    std::optional<std::uint64_t> fixedSeed_;
    std::uint64_t reseeds_ = 0;
    std::function<void(double)> observer_;
};

}  // namespace pomrin
