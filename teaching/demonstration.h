#pragma once

// A worked example on request: each press works one step of the problem on the worksheet, in
// the method's own order, from the step the learner is on to the end. Which steps those are
// comes from the method's steps alone, so another order of work shows itself the same way.

#include "papersteps.h"

#include <vector>

namespace Teaching {

class Demonstration {
public:
    explicit Demonstration(const PaperMethod::Steps &steps) : m_steps(steps) {}

    // The step a press works while the learner is on step `current` (a step number): that
    // very step, whatever has been done of it. Null once the problem is finished.
    const PaperMethod::Step *Shows(int current) const;

    // The steps the presses work one after the other, from `current` to the end.
    std::vector<int> Rest(int current) const;

    // True when working `step` finishes the problem: after it there is nothing left to show.
    bool Finishes(int step) const;

    // Whether the presses that worked `shown` (step numbers, in any order) showed the work of
    // the problem: a whole row of products and the whole sum, to the end. A step or two shown
    // where the learner was stuck is help, not a worked example, and brings no part-done
    // problems after it.
    bool ShowedTheWork(const std::vector<int> &shown) const;

private:
    PaperMethod::Steps m_steps;
};

} // namespace Teaching
