#include "demonstration.h"

namespace Teaching {

const PaperMethod::Step *Demonstration::Shows(int current) const {
    for (const PaperMethod::Step &s : m_steps)
        if (s.number == current)
            return &s;
    return nullptr;
}

std::vector<int> Demonstration::Rest(int current) const {
    std::vector<int> rest;
    for (const PaperMethod::Step &s : m_steps)
        if (s.number >= current)
            rest.push_back(s.number);
    return rest;
}

bool Demonstration::Finishes(int step) const {
    return step == m_steps.back().number;
}

} // namespace Teaching
