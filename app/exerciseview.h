#pragma once

#include "papersteps.h"
#include "rangearray.h"

// The state of the current step: the student must click the step's box, or type its digit, or
// the problem is finished.
enum TSP : quint8 { RtBoxNotChosen, RtBoxChosen, Done };

// The exercise as the ways of helping see it: read-only, always the window's own fields.
class ExerciseView {
public:
    ExerciseView(const RangeArray<qint32, 1, 5> &numbers, const quint8 &progress, const TSP &state,
                 const PaperMethod::WorksheetLayout &layout)
        : m_numbers(numbers), m_progress(progress), m_state(state), m_layout(layout) {}

    PaperMethod::Problem Problem() const { return {m_numbers[1], m_numbers[2]}; }
    // The current step, 1..10; 11 once the problem is done.
    int Progress() const { return m_progress; }
    TSP State() const { return m_state; }
    bool OnStep() const { return m_state != Done && PaperMethod::IsStep(m_progress); }
    // The problem's steps in the layout's order of work, and the current one (OnStep() only).
    PaperMethod::Steps Steps() const { return WorkOut(Problem(), m_layout); }
    PaperMethod::Step CurrentStep() const {
        Q_ASSERT(PaperMethod::IsStep(m_progress));
        return Steps()[std::size_t(m_progress - 1)];
    }

private:
    const RangeArray<qint32, 1, 5> &m_numbers;
    const quint8 &m_progress;
    const TSP &m_state;
    const PaperMethod::WorksheetLayout &m_layout;
};
