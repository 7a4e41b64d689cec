#include "fading.h"

#include <algorithm>

namespace Teaching {

using PaperMethod::Row;
using PaperMethod::Step;
using PaperMethod::Steps;

// A wrong digit here is one the learner left in a box while the step's digit was still to come:
// emptying a box to type again is a correction under way.
Stage Fading::NextProblem(const MoveRecord &last) {
    const bool struggled = m_stage != Stage::Whole && last.WrongEntriesLeft() >= 2 && !m_repeated;
    if (m_demonstrated) {
        m_stage = Stage::RowsGiven;
        m_repeated = false;
    } else if (struggled) {
        m_repeated = true;
    } else {
        m_stage = m_stage == Stage::RowsGiven ? Stage::FirstRowGiven : Stage::Whole;
        m_repeated = false;
    }
    m_demonstrated = false;
    return m_stage;
}

std::vector<int> Fading::Given(Stage stage, const Steps &steps) {
    const auto given = [stage](const Step &s) {
        switch (stage) {
        case Stage::RowsGiven:
            return s.row != Row::Answer;
        case Stage::FirstRowGiven:
            return s.row == Row::First;
        case Stage::Whole:
            break;
        }
        return false;
    };
    std::vector<int> numbers;
    for (const Step &s : steps)
        if (given(s))
            numbers.push_back(s.number);
    return numbers;
}

int Fading::FirstOwnStep(Stage stage, const Steps &steps) {
    const std::vector<int> given = Given(stage, steps);
    for (const Step &s : steps)
        if (std::find(given.begin(), given.end(), s.number) == given.end())
            return s.number;
    return steps.back().number + 1;
}

} // namespace Teaching
