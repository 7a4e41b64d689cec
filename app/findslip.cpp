/*
 * Runs a problem whose worked digits hide one slip, from planting it to redoing what followed from
 * it. Start fills the sheet and opens the Finding phase, BoxChosen frees the slip's box for
 * Mending, and Mend empties the dependent boxes for Redoing. They share the drawn paper, and
 * without one Stage() reports None whatever the phase.
 */
#include "findslip.h"

#include "exerciseview.h"
#include "random.h"
#include "sliptext.h"
#include "tedit.h"
#include "worksheet.h"

#include <algorithm>
#include <utility>

using namespace PaperMethod;
using Teaching::FindTheSlip;

void FindSlip::SetUp(const ExerciseView *exercise, Sheet *sheet) {
    m_exercise = exercise;
    m_sheet = sheet;
}

std::optional<int> FindSlip::Start(Teaching::Stage stage, bool asked,
                                   const Teaching::MoveRecord &last) {
    m_paper.reset();
    m_phase = Phase::None;
    if (!m_schedule.NextProblem(stage, asked, last))
        return std::nullopt;
    m_paper = FindTheSlip::Draw(m_exercise->Problem(), m_sheet->Layout(),
                                [](int n) { return Random(n); });
    // A problem no slip can be planted in stays a problem like any other.
    if (!m_paper)
        return std::nullopt;
    m_phase = Phase::Finding;
    // The digits are indexed by the step number itself, unlike Steps(), which counts from zero.
    for (int n = 1; n <= StepCount; ++n)
        m_sheet->Give(m_sheet->StepBoxNumber(n), m_paper->digits[std::size_t(n)]);
    return m_paper->step;
}

bool FindSlip::Follows(int step) const {
    if (Stage() != Phase::Finding)
        return false;
    const auto &follows = m_paper->follows;
    return std::find(follows.begin(), follows.end(), step) != follows.end();
}

void FindSlip::BoxChosen() {
    if (Stage() != Phase::Finding)
        return;
    m_phase = Phase::Mending;
    m_sheet->Release(m_sheet->StepBoxNumber(m_exercise->Progress()), false);
}

// Needs a paper, which it reads unchecked; F2 can come here straight from Finding, without
// BoxChosen.
QString FindSlip::Mend() {
    for (int n : m_paper->cleared)
        m_sheet->Release(m_sheet->StepBoxNumber(n), true);
    m_phase = Phase::Redoing;
    const Step s = m_exercise->Steps()[std::size_t(m_paper->step - 1)];
    return SlipText::Named(s, m_paper->slip.reading);
}

int FindSlip::NextStep(int step) const {
    if (!m_paper)
        return step + 1;
    // The first larger number wins, so the cleared steps must ascend: with 4 and 7 cleared, 4
    // leads to 7, and 7 to 11, the finished problem.
    for (int n : m_paper->cleared)
        if (n > step)
            return n;
    return StepCount + 1;
}

QString FindSlip::Holds(const QObject *focused) const {
    if (!m_paper)
        return QString();
    for (const TEdit *box : m_sheet->WorkBoxes())
        if (box == focused && !box->text().isEmpty())
            return SlipText::Holds(box->text());
    return QString();
}
