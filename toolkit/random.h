#pragma once

#include <deque>
#include <vector>

// The program's one source of chance. Random(n) is uniform over 0..n-1. Tests swap in a
// scripted source; everything else uses the default, seeded once by Randomize().
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual int Next(int n) = 0;
    virtual void Seed(unsigned /*seed*/) {}
};

// Seeds the current source from the millisecond tick.
void Randomize();
int Random(int n);

// Installs source (nullptr: the default source) and returns the one it replaces. The caller
// keeps ownership.
RandomSource *SetRandomSource(RandomSource *source);

// Hands out queued draws in order, then the fallback for ever; records every n it was asked
// for, and every seed with the number of draws made before it. A queued draw outside 0..n-1 is
// folded into range so a script can never break the caller's contract.
class ScriptedRandom : public RandomSource {
public:
    struct Seeding {
        unsigned seed;
        std::size_t afterDraws;
        bool operator==(const Seeding &) const = default;
    };

    explicit ScriptedRandom(std::deque<int> draws = {}, int fallback = 0)
        : m_draws(std::move(draws)), m_fallback(fallback) {}

    int Next(int n) override;
    void Seed(unsigned seed) override { m_seeds.push_back({seed, m_asked.size()}); }

    void Queue(std::initializer_list<int> draws) { m_draws.insert(m_draws.end(), draws); }
    const std::vector<int> &Asked() const { return m_asked; }
    std::size_t Remaining() const { return m_draws.size(); }
    const std::vector<Seeding> &Seeds() const { return m_seeds; }

private:
    std::deque<int> m_draws;
    int m_fallback;
    std::vector<int> m_asked;
    std::vector<Seeding> m_seeds;
};

// Installs a source for the lifetime of a scope.
class ScopedRandomSource {
public:
    explicit ScopedRandomSource(RandomSource *source) : m_previous(SetRandomSource(source)) {}
    ~ScopedRandomSource() { SetRandomSource(m_previous); }
    ScopedRandomSource(const ScopedRandomSource &) = delete;
    ScopedRandomSource &operator=(const ScopedRandomSource &) = delete;

private:
    RandomSource *m_previous;
};
