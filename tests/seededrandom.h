#pragma once

#include "random.h"

#include <QtGlobal>

#include <random>

// A seeded source of draws: the same seed draws the same problems, in a replayed run or in two
// windows that must be given the same ones.
class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(quint64 seed) : m_engine(seed) {}
    int Next(int n) override { return std::uniform_int_distribution<int>(0, n - 1)(m_engine); }

private:
    std::mt19937_64 m_engine;
};
