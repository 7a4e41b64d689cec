/*
 * Works steps of the current problem for the learner and keeps the boxes it filled looking apart
 * from the learner's own. Progress and steps are read afresh from the exercise on each call,
 * digits go in through the sheet, and the steps worked are remembered until NextProblem clears
 * them. FinishedShowing weighs that record and tells the fading, which decides how much of later
 * problems GiveFirstSteps fills in. SetUp has to come first, as the other methods use its pointers
 * unchecked.
 */
#include "showme.h"

#include "boxcolours.h"
#include "demonstration.h"
#include "exerciseview.h"
#include "hints.h"
#include "pointing.h"
#include "tedit.h"
#include "worksheet.h"

#include <utility>

using namespace PaperMethod;
using Teaching::Fading;
using Teaching::Stage;

void ShowMe::SetUp(const ExerciseView *exercise, Sheet *sheet, const Pointing *pointing,
                   const Hints *hints) {
    m_exercise = exercise;
    m_sheet = sheet;
    m_pointing = pointing;
    m_hints = hints;
}

// The step is copied out, so the answer does not depend on the demonstration, which is gone on
// return.
std::optional<Step> ShowMe::NextStep() const {
    const Teaching::Demonstration demonstration(m_exercise->Steps());
    const Step *s = demonstration.Shows(m_exercise->Progress());
    return s ? std::optional<Step>(*s) : std::nullopt;
}

bool ShowMe::Finishes(int step) const {
    return Teaching::Demonstration(m_exercise->Steps()).Finishes(step);
}

void ShowMe::Give(const Step &s, bool demonstrating) {
    m_sheet->Give(m_sheet->StepBoxNumber(s.number), s.digit);
    // A mended slip stays out of the record, so it does not count when FinishedShowing asks
    // whether the work was shown.
    if (demonstrating)
        m_shownSteps.push_back(s.number);
    m_shownBox = m_sheet->StepBox(s.number);
    m_showMark = true;
}

bool ShowMe::FinishedShowing() {
    if (!Teaching::Demonstration(m_exercise->Steps()).ShowedTheWork(m_shownSteps))
        return false;
    m_demonstrated = true;
    m_fading.Demonstrated();
    return true;
}

bool ShowMe::TakeLines() {
    // The flag is set and its old value read in one go: a second call in a row answers false,
    // until HandBackLines or NextProblem clears it.
    return !std::exchange(m_showingLines, true);
}

bool ShowMe::HandBackLines() {
    return std::exchange(m_showingLines, false);
}

void ShowMe::EndShowing() {
    // Cleared before painting, because PaintGiven reads it to choose between the hint's mark and
    // the plain given colour.
    m_showMark = false;
    PaintGiven();
}

void ShowMe::PaintGiven() const {
    for (TEdit *box : m_sheet->WorkBoxes()) {
        // Both tests are needed: a box that was pointed at but has since been recoloured is still
        // listed by Points(), and must be painted again.
        if (!m_sheet->IsGiven(box) || (box->color() == clWorkMark && m_pointing->Points(box)))
            continue;
        // The box F2 just worked wears the hint's mark, and so does the slip's box while F1's
        // naming of it stands.
        const bool named =
            m_hints->NamesSlipBox() && box == m_sheet->StepBox(m_exercise->Progress());
        const TColor colour = (m_showMark && box == m_shownBox) || named ? clHintMark : clGiven;
        // Most moves recolour nothing; a palette change is the costly part of a move.
        if (box->color() == colour && box->palette().color(QPalette::Text) == kGivenText)
            continue;
        box->setColor(colour);
        QPalette p = box->palette();
        p.setColor(QPalette::Text, kGivenText);
        box->setPalette(p);
    }
}

void ShowMe::LeaveGivenBox() const {
    bool onGiven = false;
    for (const TEdit *box : m_sheet->WorkBoxes())
        onGiven = onGiven || (m_sheet->IsGiven(box) && box->hasFocus());
    // When progress is no step number there is no box to go to, and the focus stays where it is.
    if (onGiven && IsStep(m_exercise->Progress()))
        m_sheet->StepBox(m_exercise->Progress())->setFocus(Qt::OtherFocusReason);
}

Stage ShowMe::NextProblem(const Teaching::MoveRecord &last) {
    // Everything about the old problem goes; m_fading stays, since it carries the stage from one
    // problem to the next.
    m_shownSteps.clear();
    m_shownBox = nullptr;
    m_showMark = false;
    m_showingLines = false;
    m_demonstrated = false;
    return m_fading.NextProblem(last);
}

int ShowMe::GiveFirstSteps(Stage stage) {
    const Steps steps = m_exercise->Steps();
    for (int n : Fading::Given(stage, steps))
        for (const Step &s : steps)
            if (s.number == n)
                m_sheet->Give(m_sheet->StepBoxNumber(s.number), s.digit);
    return Fading::FirstOwnStep(stage, steps);
}
