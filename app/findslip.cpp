#include "karvelf1.h"

#include "hinttext.h"
#include "random.h"
#include "showtext.h"
#include "sliptext.h"

#include <QSignalBlocker>

#include <algorithm>
#include <utility>

// "Find the slip", F3: a teacher hands the learner a classmate's worked problem and says "One
// digit is wrong. Find it and put it right." The worked digits stand in the given style and
// cannot be typed into; the drill's first-digit rule holds, so the box to click is the slip's,
// the first wrong digit in the order of work, and the handlers judge it as they judge any box.
// Once mended, the digits worked from the slip are cleared and worked again as usual steps; the
// others stay as they are.

using namespace PaperMethod;
using Teaching::FindTheSlip;
using Teaching::Stage;

// F3 brings a problem as "New problem" does, and everything that answers "New problem" answers
// it; the new problem is then a find-the-slip problem.
void TKarvelf1::Slip1Click() {
    slipAsked = true;
    NewProblem1->trigger();
    slipAsked = false;
}

bool TKarvelf1::StartFindTheSlip(Stage stage) {
    EndFindTheSlip();
    if (!findTheSlip.NextProblem(stage, std::exchange(slipAsked, false)))
        return false;
    slipPaper = FindTheSlip::Draw({N[1], N[2]}, worksheetLayout, [](int n) { return Random(n); });
    // A problem no slip can be planted in stays a problem like any other.
    if (!slipPaper)
        return false;
    slipPhase = SlipPhase::Finding;
    for (int n = 1; n <= StepCount; ++n) {
        TEdit *box = EditBox(StepBox[n]);
        {
            const QSignalBlocker quiet(box);
            box->setText(QString::number(slipPaper->digits[std::size_t(n)]));
        }
        box->setReadOnly(true);
        givenBoxes.set(std::size_t(StepBox[n]));
    }
    Progress = quint8(slipPaper->step);
    SolutionProgress = RtBoxNotChosen;
    PaintGiven();
    laMsgs1->setText(SlipText::Task());
    laMsgs2->setText(SlipText::ClickIt());
    return true;
}

// What a new problem leaves of the last one; the boxes are the learner's again already.
void TKarvelf1::EndFindTheSlip() {
    slipPaper.reset();
    slipPhase = SlipPhase::None;
    slipHintsGiven = 0;
    slipHintLine.clear();
    slipReplyShown = false;
    slipNaming.clear();
}

// A wrong box while the slip is sought: a digit worked rightly from the slip is no slip, but
// the learner is on its trail, and is told to look before it.
void TKarvelf1::SlipWrongBox(QObject *Sender) {
    if (SlipStage() != SlipPhase::Finding)
        return;
    int step = 0;
    for (int k = FirstWorkBox; k <= LastWorkBox; ++k)
        if (EditBox(k) == Sender)
            step = worksheetLayout.StepOfBox(k);
    const auto &follows = slipPaper->follows;
    if (std::find(follows.begin(), follows.end(), step) != follows.end()) {
        SlipHelpLine(SlipText::Follows(), HelpCase::Unasked);
        slipReplyShown = true;
        return;
    }
    EndSlipReply();
}

// The slip's box chosen: the learner's to type into.
void TKarvelf1::SlipBoxChosen(TEdit *box) {
    if (SlipStage() != SlipPhase::Finding)
        return;
    slipPhase = SlipPhase::Mending;
    const auto k = std::size_t(StepBox[Progress]);
    givenBoxes.reset(k);
    box->setReadOnly(false);
    EndSlipReply();
}

// The reply to a digit that only follows from the slip goes with the next click, and what F1
// said about where the slip is stands again in its place. A reply already put away (the panel
// clears the help line) leaves the line as it is.
void TKarvelf1::EndSlipReply() {
    if (!std::exchange(slipReplyShown, false))
        return;
    if (slipHintLine.isEmpty())
        ClearHint();
    else
        SlipHelpLine(slipHintLine, HelpCase::Back);
}

// The steps still to work after the slip is mended are the cleared ones; the rest stand right.
int TKarvelf1::NextOwnStep(int step) const {
    for (int n : slipPaper->cleared)
        if (n > step)
            return n;
    return StepCount + 1;
}

int TKarvelf1::MoveOnFromStep(int step) {
    int next = step + 1;
    if (slipPaper) {
        if (slipPhase == SlipPhase::Mending && step == slipPaper->step) {
            MendSlip();
            // Named once the move has been judged and its reply stands.
            const Step s = WorkOut({N[1], N[2]}, worksheetLayout)[std::size_t(step - 1)];
            slipNaming = SlipText::Named(s, slipPaper->slip.reading);
        }
        next = NextOwnStep(step);
    }
    if (next == StepCount + 1)
        findTheSlip.Finished();
    return next;
}

// The digits worked from the slip are cleared, to be worked again.
void TKarvelf1::MendSlip() {
    for (int n : slipPaper->cleared) {
        TEdit *box = EditBox(StepBox[n]);
        {
            const QSignalBlocker quiet(box);
            box->setText(QString());
        }
        givenBoxes.reset(std::size_t(StepBox[n]));
        box->setReadOnly(false);
        box->setColor(clSilver);
    }
    slipPhase = SlipPhase::Redoing;
}

// Said with the reply to the right digit, and put away by the next move like any unasked hint,
// so that the steps to work again begin as usual steps.
void TKarvelf1::NameMendedSlip() {
    if (!slipNaming.isEmpty())
        ShowHelp(std::exchange(slipNaming, QString()), HelpCase::Unasked);
}

// Where the slip is, in two presses: the row, then the box, which then earns nothing.
bool TKarvelf1::SlipHint() {
    if (SolutionProgress != Done)
        findTheSlip.Helped();
    if (SlipStage() != SlipPhase::Finding)
        return false;
    const Step s = CurrentStep();
    if (slipHintsGiven == 0) {
        slipHintsGiven = 1;
        slipHintLine = SlipText::Row(s.row);
    } else {
        slipHintsGiven = 2;
        slipHintLine = SlipText::Box(s);
        // Its box wears the hint's mark while this stands, as PaintGiven draws a given box.
        CurrentHint().namedBox = true;
    }
    SlipHelpLine(slipHintLine, HelpCase::Asked);
    return true;
}

// F2 mends the slip itself, marked, at no gain, or works the current step of those cleared; its
// lines are Show me's, as for any step it shows, until the learner takes over.
bool TKarvelf1::SlipShowMe() {
    if (SolutionProgress != Done)
        findTheSlip.Helped();
    if (!slipPaper || SolutionProgress == Done || Progress < 1 || Progress > StepCount)
        return false;
    const Step s = WorkOut({N[1], N[2]}, worksheetLayout)[std::size_t(Progress - 1)];
    GiveStep(s);
    shownBox = EditBox(s.box);
    showMark = true;
    const bool starting = !std::exchange(showingLines, true);
    QString line = ShowText::Working(s);
    if (slipPhase != SlipPhase::Redoing) {
        MendSlip();
        // Where the slip was is the news; why the row starts there would not fit beside it.
        line = SlipText::ShownHere(ShowText::Working(s, false));
    }
    Progress = quint8(NextOwnStep(s.number));
    if (Progress > StepCount) {
        SolutionProgress = Done;
        findTheSlip.Finished();
        EditBoxColor(clDefault);
        PaintGiven();
        PointAt(s, Pointer::ShowMe);
        ShowHelp(line, HelpCase::Demonstration);
        laMsgs1->setText(ShowText::Shown());
        laMsgs2->setText(ShowText::TryYourself(NewProblem1->text()));
        SayShown({line, laMsgs1->text(), laMsgs2->text()});
        return true;
    }
    SolutionProgress = RtBoxNotChosen;
    EditBoxColor(clSilver);
    PaintGiven();
    PointAt(s, Pointer::ShowMe);
    QStringList lines;
    if (starting)
        lines << ShowText::Showing() << ShowText::TakeOver();
    ShowHelp(line, HelpCase::Demonstration);
    laMsgs1->setText(ShowText::Showing());
    laMsgs2->setText(ShowText::TakeOver());
    LeaveGivenBox();
    SayShown(lines << line);
    return true;
}

// A line of the find-the-slip problem on the help line, kept there while the step is the same.
void TKarvelf1::SlipHelpLine(const QString &text, HelpCase how) {
    CurrentHint();
    ShowHelp(text, how, HintShown::Box);
}

// A worked box's digit, said as the box gets the focus, so that the worked problem can be
// checked box by box without seeing it.
void TKarvelf1::SlipBoxFocused(QWidget *now) {
    if (!slipPaper)
        return;
    for (int k = FirstWorkBox; k <= LastWorkBox; ++k)
        if (EditBox(k) == now && !EditBox(k)->text().isEmpty())
            Announcer->Say(SlipText::Holds(EditBox(k)->text()));
}
