#include "demonstration.h"

#include <algorithm>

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

bool Demonstration::ShowedTheWork(const std::vector<int> &shown) const {
    using PaperMethod::Row;
    const auto wasShown = [&](const PaperMethod::Step &s) {
        return std::find(shown.begin(), shown.end(), s.number) != shown.end();
    };
    // Every step of a row shown, and a row that has steps at all.
    const auto wholeRow = [&](Row row) {
        bool any = false;
        for (const PaperMethod::Step &s : m_steps) {
            if (s.row != row)
                continue;
            any = true;
            if (!wasShown(s))
                return false;
        }
        return any;
    };
    return wasShown(m_steps.back()) && wholeRow(Row::Answer) &&
           (wholeRow(Row::First) || wholeRow(Row::Second));
}

} // namespace Teaching
