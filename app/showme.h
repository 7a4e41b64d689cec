#pragma once

#include "fading.h"
#include "moverecord.h"
#include "papersteps.h"

#include <QPointer>
#include <QString>

#include <optional>
#include <vector>

class ExerciseView;
class Hints;
class Pointing;
class Sheet;
class TEdit;

// "Show me", F2: a teacher working the problem at the board, one step a press, for a learner
// who has not seen the method yet. The program writes each step's digit itself, in a style of
// its own, and says the working; it is no move of the learner's, so it neither scores nor
// judges. While it shows, the message lines are its own; the learner's next move takes over,
// and the lines are the drill's again. A digit the program wrote cannot be changed. After a
// problem shown as a worked example, the next problems come part-done (teaching/fading.h says
// how much). Which steps it works and what they say are teaching rules and ShowText's; the
// drill's fields move by what it answers, in the window's glue.
class ShowMe {
public:
    void SetUp(const ExerciseView *exercise, Sheet *sheet, const Pointing *pointing,
               const Hints *hints);

    // F2 on a problem of the learner's: the step it works, none once the problem is done.
    std::optional<PaperMethod::Step> NextStep() const;
    // True when working `step` finishes the problem.
    bool Finishes(int step) const;
    // Writes the step's digit in the given style and marks it until the learner's next move;
    // `demonstrating` when the press is part of a worked example (not the mending of a slip).
    void Give(const PaperMethod::Step &s, bool demonstrating);
    // The problem finished by F2: true when the presses showed the work of it, a worked
    // example, so the next problems come part-done.
    bool FinishedShowing();
    // The message lines are Show me's from now on; true when they were not yet.
    bool TakeLines();
    // The learner takes over: true when the lines were Show me's.
    bool HandBackLines();
    // F2 once the problem is done: whether it was shown as a worked example.
    bool Demonstrated() const { return m_demonstrated; }

    // The learner's move ends the demonstration: the last step shown loses its mark.
    void EndShowing();
    // The given boxes keep their look whatever the handlers did to the colours of all ten.
    void PaintGiven() const;
    // A digit the program wrote takes no keys: the focus, if it is on one, moves to where the
    // drill's next move is, the box of the step now to do (not chosen: that is the learner's).
    void LeaveGivenBox() const;

    // A new problem: the stage it comes at after the one `last` records.
    Teaching::Stage NextProblem(const Teaching::MoveRecord &last);
    // A part-done problem: gives its first steps and answers the step the learner starts at.
    int GiveFirstSteps(Teaching::Stage stage);

    Teaching::Stage FadingStage() const { return m_fading.Current(); }
    // The box the last press worked, while it wears the mark.
    TEdit *ShownBox() const { return m_showMark ? m_shownBox.data() : nullptr; }

private:
    const ExerciseView *m_exercise = nullptr;
    Sheet *m_sheet = nullptr;
    const Pointing *m_pointing = nullptr;
    const Hints *m_hints = nullptr;
    Teaching::Fading m_fading;
    std::vector<int> m_shownSteps; // the steps F2 worked in this problem
    QPointer<TEdit> m_shownBox;    // the box the last press of F2 worked
    bool m_showMark = false;       // it wears the hint's mark until the learner's next move
    bool m_showingLines = false;   // the message lines are Show me's until the learner takes over
    bool m_demonstrated = false;   // F2 worked this problem as a worked example, to its end
};
