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
    if (!findTheSlip.NextProblem(stage, std::exchange(slipAsked, false), record))
        return false;
    slipPaper = FindTheSlip::Draw({N[1], N[2]}, sheet.Layout(), [](int n) { return Random(n); });
    // A problem no slip can be planted in stays a problem like any other.
    if (!slipPaper)
        return false;
    slipPhase = SlipPhase::Finding;
    for (int n = 1; n <= StepCount; ++n)
        sheet.Give(sheet.Layout().StepBox(n), slipPaper->digits[std::size_t(n)]);
    Progress = quint8(slipPaper->step);
    SolutionProgress = RtBoxNotChosen;
    showMe.PaintGiven();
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
            step = sheet.Layout().StepOfBox(k);
    const auto &follows = slipPaper->follows;
    if (std::find(follows.begin(), follows.end(), step) != follows.end()) {
        slipReplyShown = true;
        SlipHelpLine(SlipText::Follows(), true);
        return;
    }
    if (std::exchange(slipReplyShown, false)) {
        if (slipHintLine.isEmpty())
            ClearHint();
        else
            help.ShowAgain(slipHintLine);
    }
}

// The slip's box chosen: the learner's to type into.
void TKarvelf1::SlipBoxChosen() {
    if (SlipStage() != SlipPhase::Finding)
        return;
    slipPhase = SlipPhase::Mending;
    sheet.Release(sheet.Layout().StepBox(Progress), false);
    if (std::exchange(slipReplyShown, false)) {
        if (slipHintLine.isEmpty())
            ClearHint();
        else
            help.ShowAgain(slipHintLine);
    }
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
            const Step s = WorkOut({N[1], N[2]}, sheet.Layout())[std::size_t(step - 1)];
            slipNaming = SlipText::Named(s, slipPaper->slip.reading);
        }
        next = NextOwnStep(step);
    }
    return next;
}

// The digits worked from the slip are cleared, to be worked again.
void TKarvelf1::MendSlip() {
    for (int n : slipPaper->cleared)
        sheet.Release(sheet.Layout().StepBox(n), true);
    slipPhase = SlipPhase::Redoing;
}

// Said with the reply to the right digit, and put away by the next move like any unasked hint,
// so that the steps to work again begin as usual steps.
void TKarvelf1::NameMendedSlip() {
    if (!slipNaming.isEmpty())
        ShowHelp(std::exchange(slipNaming, QString()), HelpCase::Unasked);
}

// Where the slip is, in two presses: the row, then the box, which then earns nothing. Nothing
// while no slip is sought.
std::optional<Teaching::HintAnswer> TKarvelf1::SlipHint() {
    if (SlipStage() != SlipPhase::Finding)
        return std::nullopt;
    const Step s = CurrentStep();
    const bool namingBox = slipHintsGiven > 0;
    slipHintsGiven = namingBox ? 2 : 1;
    slipHintLine = namingBox ? SlipText::Box(s) : SlipText::Row(s.row);
    slipReplyShown = false;
    SlipHelpLine(slipHintLine, false);
    return Teaching::HintAnswer{Teaching::HintStage::Box, namingBox, false};
}

// A line of the find-the-slip problem on the help line, kept there while the step is the same;
// unasked, it is said with the reply to the move.
void TKarvelf1::SlipHelpLine(const QString &text, bool unasked) {
    CurrentHint();
    ShowHelp(text, unasked ? HelpCase::Unasked : HelpCase::Asked, HintShown::Box);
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
