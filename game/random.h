// SPDX-License-Identifier: GPL-3.0-or-later
// The program's one source of chance. Seeded once from the clock, or with a number for replays and tests.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace durak {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual std::uint32_t Next() = 0;
    // A non-negative random integer taken modulo n.
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint32_t>(n)); }
};

class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(std::uint32_t seed) : engine_(seed) {}
    void Seed(std::uint32_t seed) { engine_.seed(seed); }
    std::uint32_t Next() override { return static_cast<std::uint32_t>(engine_()); }

private:
    std::mt19937 engine_;
};

// Answers a fixed script of numbers, then repeats the last one; for tests.
class ScriptedRandom : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<std::uint32_t> values) : values_(std::move(values)) {}
    std::uint32_t Next() override {
        ++draws_;
        if (values_.empty()) return 0;
        if (pos_ < values_.size()) return values_[pos_++];
        return values_.back();
    }
    int Draws() const { return draws_; }

private:
    std::vector<std::uint32_t> values_;
    std::size_t pos_ = 0;
    int draws_ = 0;
};

std::uint32_t SeedFromClock();

}  // namespace durak
