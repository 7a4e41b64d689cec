#include "karvelf1.h"

#include "controls.h"
#include "hinttext.h"
#include "mistakes.h"
#include "sliptext.h"

#include <algorithm>
#include <utility>

// Hints for a learner who is stuck, asked for with F1, in the stages a teacher beside the
// learner would take, each press adding one thing: which box comes next, what a wrong entry
// looks like, the work to do, and at last the working with its digit. A slip the method can
// name is said at once, unasked. A hint that named the box or gave the digit takes that
// move's points (see exercise/steps.cpp); asking costs nothing.

using namespace PaperMethod;

void TKarvelf1::ConnectHelp() {
    help.SetUp(laHelp, Announcer, this);
    connect(this, &TForm::Resize, this, [this] { help.Fit(kSomeComponentsLeftMargin); });
}

bool TKarvelf1::HintIsCurrent() const {
    return hint.n1 == N[1] && hint.n2 == N[2] && hint.step == Progress;
}

TKarvelf1::StepHint &TKarvelf1::CurrentHint() {
    if (!HintIsCurrent()) {
        hint = StepHint();
        hint.n1 = N[1];
        hint.n2 = N[2];
        hint.step = Progress;
    }
    return hint;
}

bool TKarvelf1::HintNamedBox() const {
    return record.IsOf({N[1], N[2]}) && record.Step(Progress).namedBox;
}

bool TKarvelf1::HintGaveDigit() const {
    return record.IsOf({N[1], N[2]}) && record.Step(Progress).gaveDigit;
}

Step TKarvelf1::CurrentStep() const {
    return WorkOut({N[1], N[2]}, sheet.Layout())[std::size_t(Progress - 1)];
}

// F1's answer, the panel being closed.
Teaching::HintAnswer TKarvelf1::GiveHint() {
    if (const auto answer = SlipHint())
        return *answer;
    if (SolutionProgress == Done || Progress < 1 || Progress > 10) {
        ShowHelp(HintText::Done(NewProblem1->text()), HelpCase::Asked);
        return {};
    }
    StepHint &h = CurrentHint();
    if (help.Holding() != HelpLine::Holds::Hint && h.shown != HintShown::None) {
        // The hint was put away (the panel, a changed entry, another word on its line): its
        // stages begin again, but what it gave away stays given.
        h.shown = HintShown::None;
        h.workSaid = false;
        h.entry.clear();
    }
    const Step s = CurrentStep();
    TEdit *box = EditBox(s.box);

    if (SolutionProgress == RtBoxNotChosen && h.shown == HintShown::None) {
        h.workSaid = true;
        MarkBox(box);
        ShowHelp(HintText::Next(s), HelpCase::Asked, HintShown::Box);
        return {HintShown::Box, true, false};
    }
    const QString entry = box->text();
    const bool wrongEntry =
        SolutionProgress == RtBoxChosen && !entry.isEmpty() && entry != QString::number(s.digit);
    if (wrongEntry && h.entry != entry)
        return ShowSlip(s, entry, false);
    if (!h.workSaid) {
        h.workSaid = true;
        ShowHelp(HintText::Work(s, sheet.Layout().LowerRowShift()), HelpCase::Asked,
                 HintShown::Work);
        return {HintShown::Work, false, false};
    }
    // Clicking the box again selects the wrong entry, so the digit typed next replaces it.
    if (wrongEntry)
        box->SelectAllOnNextClick();
    PointAt(s, Pointer::Hint);
    ShowHelp(HintText::Working(s, wrongEntry), HelpCase::Asked, HintShown::Working);
    return {HintShown::Working, false, true};
}

// What a wrong entry looks like. Unasked, only a slip the method can name is said; from the
// second wrong entry of a step on, one that none explains points to F1 instead.
Teaching::HintAnswer TKarvelf1::ShowSlip(const Step &s, const QString &entry, bool unasked) {
    StepHint &h = CurrentHint();
    const Diagnosis d = Diagnose({N[1], N[2]}, s.number, entry.toStdString(), sheet.Layout());
    h.entry = entry;
    if (unasked && d.mistake == Mistake::None) {
        // This entry and those the hint took up before it in the step.
        const int wrongEntries =
            1 + (record.IsOf({N[1], N[2]}) ? record.WrongEntriesNewToHint(s.number) : 0);
        if (wrongEntries < 2)
            return {};
        ShowHelp(HintText::Pointer(), HelpCase::Unasked, HintShown::Pointer);
        return {HintShown::Pointer, false, false};
    }
    h.workSaid = h.workSaid || HintText::SlipSaysWork(d);
    ShowHelp(HintText::Slip(s, d, entry, sheet.Layout().LowerRowShift()),
             unasked ? HelpCase::Unasked : HelpCase::Asked, HintShown::Slip);
    return {HintShown::Slip, false, HintText::SlipGivesDigit(d)};
}

// Whether the change left a new wrong entry in the step's box, one the hint has not spoken of.
bool TKarvelf1::HintTakesEntry() {
    if (SolutionProgress != RtBoxChosen || Progress < 1 || Progress > 10)
        return false;
    const Step s = CurrentStep();
    const QString entry = EditBox(s.box)->text();
    return !entry.isEmpty() && entry != QString::number(s.digit) && entry != CurrentHint().entry;
}

// After a change: a new wrong entry answered unasked.
Teaching::HintAnswer TKarvelf1::AfterEntry(bool newEntry) {
    if (!newEntry)
        return {};
    const Step s = CurrentStep();
    return ShowSlip(s, EditBox(s.box)->text(), true);
}

void TKarvelf1::ShowHelp(const QString &text, HelpCase how, HintShown shown) {
    help.Show(text, how, shown != HintShown::None);
    if (shown != HintShown::None)
        hint.shown = shown;
}

void TKarvelf1::ClearHint() {
    help.Clear();
    UnmarkBox();
    StopPointing(Pointer::Hint);
}

// A move that finished the step, or changed the entry a hint spoke of, leaves that hint behind.
void TKarvelf1::AfterMove() {
    StopPointing(Pointer::Hint);
    if (SolutionProgress != RtBoxNotChosen)
        UnmarkBox(); // the choice recoloured the boxes
    if (help.Holding() == HelpLine::Holds::Nothing)
        return;
    // Any word but a hint about this step goes with the move.
    if (help.Holding() != HelpLine::Holds::Hint || !HintIsCurrent()) {
        ClearHint();
        return;
    }
    const bool aboutEntry = hint.shown == HintShown::Slip || hint.shown == HintShown::Pointer;
    if (aboutEntry && sheet.StepBox(Progress)->text() != hint.entry) {
        // The entry it spoke of is gone: typed again, it is spoken of again.
        hint.entry.clear();
        ClearHint();
    }
}

void TKarvelf1::MarkBox(TEdit *box) {
    markedBox = box;
    box->setColor(clHintMark);
}

void TKarvelf1::UnmarkBox() {
    // Until its step's box is chosen, that box is silver like the others.
    if (markedBox && markedBox->color() == clHintMark)
        markedBox->setColor(clSilver);
    markedBox = nullptr;
}

// Where the slip is, in two presses: the row, then the box, which then earns nothing. Nothing
// while no slip is sought.
std::optional<Teaching::HintAnswer> TKarvelf1::SlipHint() {
    if (findSlip.Stage() != FindSlip::Phase::Finding)
        return std::nullopt;
    const Step s = CurrentStep();
    const bool namingBox = slipHintsGiven > 0;
    slipHintsGiven = namingBox ? 2 : 1;
    slipHintLine = namingBox ? SlipText::Box(s) : SlipText::Row(s.row);
    slipReplyShown = false;
    SlipHelpLine(slipHintLine, false);
    return Teaching::HintAnswer{Teaching::HintStage::Box, namingBox, false};
}

// A wrong box while the slip is sought: a digit worked rightly from the slip is no slip, but
// the learner is on its trail, and is told to look before it.
void TKarvelf1::SlipWrongBox(QObject *Sender) {
    if (findSlip.Stage() != FindSlip::Phase::Finding)
        return;
    if (findSlip.Follows(sheet.StepOfBox(Sender))) {
        slipReplyShown = true;
        SlipHelpLine(SlipText::Follows(), true);
        return;
    }
    ShowSlipHintAgain();
}

// Any other click puts that reply away again: the line says what F1 last said of the slip.
void TKarvelf1::ShowSlipHintAgain() {
    if (!std::exchange(slipReplyShown, false))
        return;
    if (slipHintLine.isEmpty())
        ClearHint();
    else
        help.ShowAgain(slipHintLine);
}

// A line of the find-the-slip problem on the help line, kept there while the step is the same;
// unasked, it is said with the reply to the move.
void TKarvelf1::SlipHelpLine(const QString &text, bool unasked) {
    CurrentHint();
    ShowHelp(text, unasked ? HelpCase::Unasked : HelpCase::Asked, HintShown::Box);
}
