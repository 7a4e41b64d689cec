#pragma once

#include "findtheslip.h"
#include "moverecord.h"

#include <QString>

#include <optional>

class ExerciseView;
class QObject;
class Sheet;

// "Find the slip", F3: a teacher hands the learner a classmate's worked problem and says "One
// digit is wrong. Find it and put it right." The worked digits stand in the given style and
// cannot be typed into; the drill's first-digit rule holds, so the box to click is the slip's,
// the first wrong digit in the order of work, and the handlers judge it as they judge any box.
// Once mended, the digits worked from the slip are cleared and worked again as usual steps; the
// others stay as they are. Which slip, which digits follow from it and when one comes are
// teaching rules in teaching/; the drill moves on by what this answers, in the window's glue.
class FindSlip {
public:
    enum class Phase { None, Finding, Mending, Redoing };

    void SetUp(const ExerciseView *exercise, Sheet *sheet);

    // A demonstration worked a problem to its end: the teaching sequence starts (again).
    void Demonstrated() { m_schedule.Demonstrated(); }
    // A new problem at the fading's `stage`, after the one `last` records; `asked` with F3. The
    // step the learner starts at when it is a find-the-slip problem, its worked digits written
    // on the sheet.
    std::optional<int> Start(Teaching::Stage stage, bool asked, const Teaching::MoveRecord &last);

    Phase Stage() const { return m_paper ? m_phase : Phase::None; }
    const Teaching::SlipProblem *Paper() const { return m_paper ? &*m_paper : nullptr; }
    // A digit worked rightly from the slip: no slip, but on its trail.
    bool Follows(int step) const;
    // The slip's box chosen: the learner's to type into.
    void BoxChosen();
    // The slip put right (by the learner, or by F2 on it): the digits worked from it are
    // cleared, to be worked again. The slip in words, to be said once the move is judged.
    QString Mend();
    // The step the drill goes on with after `step`: on a find-the-slip problem the next of the
    // cleared ones, the rest standing right.
    int NextStep(int step) const;
    // A worked box's digit, said as the box gets the focus, so that the worked problem can be
    // checked box by box without seeing it; empty for none.
    QString Holds(const QObject *focused) const;

private:
    const ExerciseView *m_exercise = nullptr;
    Sheet *m_sheet = nullptr;
    Teaching::FindTheSlip m_schedule;
    std::optional<Teaching::SlipProblem> m_paper; // the problem on the sheet, while it is one
    Phase m_phase = Phase::None;
};
