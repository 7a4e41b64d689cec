#include "random.h"

#include <chrono>
#include <random>

namespace {

class DefaultRandom : public RandomSource {
public:
    void Seed(unsigned seed) override { m_engine.seed(seed); }
    int Next(int n) override { return std::uniform_int_distribution<int>(0, n - 1)(m_engine); }

private:
    std::mt19937 m_engine;
};

DefaultRandom defaultSource;
RandomSource *current = &defaultSource;

} // namespace

void Randomize() {
    // The millisecond tick: time since an arbitrary start, as the classic tick count.
    const auto ticks = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    current->Seed(static_cast<unsigned>(ticks.count()));
}

int Random(int n) {
    return n <= 1 ? 0 : current->Next(n);
}

RandomSource *SetRandomSource(RandomSource *source) {
    RandomSource *previous = current == &defaultSource ? nullptr : current;
    current = source ? source : &defaultSource;
    return previous;
}

int ScriptedRandom::Next(int n) {
    m_asked.push_back(n);
    int draw = m_fallback;
    if (!m_draws.empty()) {
        draw = m_draws.front();
        m_draws.pop_front();
    }
    return ((draw % n) + n) % n;
}
