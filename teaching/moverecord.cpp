/*
 * Keeps the drill's state from before each move and compares it with the state after, so that a
 * move is filed under the step it was made at. Changes of text go into one list, m_entries, and
 * the steps hold indices into it. Clicked, Changed, Hinted and Shown therefore read m_state first
 * and call Moved last; the counts at the end are worked out afresh from the same data.
 */
#include "moverecord.h"

#include <algorithm>
#include <utility>

namespace Teaching {

using PaperMethod::IsStep;
using PaperMethod::Place;
using PaperMethod::Problem;

void MoveRecord::Start(const Problem &problem, const DrillState &now, const std::vector<int> &given,
                       int slipStep) {
    m_problem = problem;
    m_state = now;
    m_slipStep = slipStep;
    m_finished = now.done;
    m_steps = {};
    m_entries.clear();
    for (int n : given)
        At(n).given = true;
}

bool MoveRecord::IsOf(const Problem &problem) const {
    return problem.multiplicand == m_problem.multiplicand &&
           problem.multiplier == m_problem.multiplier;
}

// A number that IsStep rejects lands in slot 0 instead of indexing outside the array.
StepRecord &MoveRecord::At(int number) {
    return m_steps[std::size_t(IsStep(number) ? number : 0)];
}

const StepRecord &MoveRecord::Step(int number) const {
    return m_steps[std::size_t(IsStep(number) ? number : 0)];
}

void MoveRecord::Moved(const DrillState &now) {
    m_state = now;
    // Once finished, the problem stays finished whatever a later state says, until Start.
    m_finished = m_finished || now.done;
}

// A click judges a box only while one is to be chosen: then it either chose the step's box or
// was a wrong one.
Click MoveRecord::Clicked(Place place, const DrillState &now) {
    Click click = Click::Ignored;
    if (!m_state.chosen && !m_state.done) {
        StepRecord &s = At(m_state.step);
        click = now.chosen ? Click::RightBox : Click::WrongBox;
        if (now.chosen)
            s.boxChosen = true;
        else
            s.wrongBoxes.push_back(place);
    }
    Moved(now);
    return click;
}

// Needs the old state, so it must run before Moved. With step 3's box chosen, a new state at step
// 4, or with no box chosen, means Right; still at step 3 with the box chosen means Wrong.
Judged MoveRecord::Judge(const DrillState &now) const {
    if (!m_state.chosen || m_state.done)
        return Judged::NotJudged;
    return now.step != m_state.step || !now.chosen ? Judged::Right : Judged::Wrong;
}

// A change is judged only while a box is chosen: the step's digit moves the drill on, anything
// else leaves it where it was.
void MoveRecord::Changed(Place place, const std::string &text, bool newToHint,
                         const HintAnswer &answer, const DrillState &now) {
    Entry e;
    e.step = m_state.step;
    e.place = place;
    e.text = text;
    e.chosenAfter = now.chosen;
    e.newToHint = newToHint;
    StepRecord &s = At(e.step);
    e.judged = Judge(now);
    if (e.judged == Judged::Right) {
        s.digitRight = true;
        s.mended = s.mended || e.step == m_slipStep;
    } else if (e.judged == Judged::Wrong) {
        // The entry itself is pushed further down, so the list's present size is already its
        // index.
        s.wrongDigits.push_back(m_entries.size());
    }
    if (answer.stage != HintStage::None)
        s.hint = answer.stage;
    s.namedBox = s.namedBox || answer.namedBox;
    s.gaveDigit = s.gaveDigit || answer.gaveDigit;
    s.entries.push_back(m_entries.size());
    m_entries.push_back(std::move(e));
    Moved(now);
}

// Call it after Changed: it marks the newest entry, which Changed adds as not the learner's.
void MoveRecord::Edited() {
    if (!m_entries.empty())
        m_entries.back().learners = true;
}

void MoveRecord::Hinted(const HintAnswer &answer, const DrillState &now) {
    StepRecord &s = At(m_state.step);
    s.asked = s.asked || !m_state.done;
    if (answer.stage != HintStage::None)
        s.hint = answer.stage;
    s.namedBox = s.namedBox || answer.namedBox;
    s.gaveDigit = s.gaveDigit || answer.gaveDigit;
    Moved(now);
}

void MoveRecord::Shown(int step, const DrillState &now) {
    // The request is charged to the step the drill was on, while the step worked is marked
    // separately below. A step of 0 still counts as asking, unless the problem was already done.
    StepRecord &s = At(m_state.step);
    s.asked = s.asked || !m_state.done;
    if (IsStep(step)) {
        At(step).shown = true;
        At(step).mended = At(step).mended || step == m_slipStep;
    }
    Moved(now);
}

int MoveRecord::WrongDigits() const {
    return int(std::count_if(m_entries.begin(), m_entries.end(),
                             [](const Entry &e) { return e.judged == Judged::Wrong; }));
}

int MoveRecord::WrongEntriesLeft() const {
    return int(std::count_if(m_entries.begin(), m_entries.end(), [](const Entry &e) {
        return e.learners && e.chosenAfter && !e.text.empty();
    }));
}

int MoveRecord::WrongEntriesNewToHint(int step) const {
    const std::vector<std::size_t> &entries = Step(step).entries;
    // The indices stay valid because entries are only appended until Start clears both lists.
    return int(std::count_if(entries.begin(), entries.end(),
                             [this](std::size_t i) { return m_entries[i].newToHint; }));
}

bool MoveRecord::HelpAsked() const {
    return std::any_of(m_steps.begin(), m_steps.end(), [](const StepRecord &s) { return s.asked; });
}

} // namespace Teaching
