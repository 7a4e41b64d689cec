#include "karvelf1.h"

#include "controls.h"
#include "hinttext.h"
#include "mistakes.h"

#include <algorithm>

// Hints for a learner who is stuck, asked for with F1, in the stages a teacher beside the
// learner would take, each press adding one thing: which box comes next, what a wrong entry
// looks like, the work to do, and at last the working with its digit. A slip the method can
// name is said at once, unasked. A hint that named the box or gave the digit takes that
// move's points (see exercise/steps.cpp); asking costs nothing.

using namespace PaperMethod;

void TKarvelf1::ConnectHelp() {
    laHelp->hide();
    connect(this, &TForm::Resize, this, &TKarvelf1::FitHelpLine);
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
    return HintIsCurrent() && hint.namedBox;
}

bool TKarvelf1::HintGaveDigit() const {
    return HintIsCurrent() && hint.gaveDigit;
}

Step TKarvelf1::CurrentStep() const {
    return WorkOut({N[1], N[2]}, worksheetLayout)[std::size_t(Progress - 1)];
}

void TKarvelf1::Hint1Click() {
    if (PanelOpen())
        return;
    if (SlipHint())
        return;
    if (SolutionProgress == Done || Progress < 1 || Progress > 10) {
        ShowHelp(HintText::Done(NewProblem1->text()), HelpCase::Asked);
        return;
    }
    StepHint &h = CurrentHint();
    if (helpLine != HelpLine::Hint && h.shown != HintShown::Nothing) {
        // The hint was put away (the panel, a changed entry, another word on its line): its
        // stages begin again, but what it gave away stays given.
        h.shown = HintShown::Nothing;
        h.workSaid = false;
        h.entry.clear();
    }
    const Step s = CurrentStep();
    TEdit *box = EditBox(s.box);

    if (SolutionProgress == RtBoxNotChosen && h.shown == HintShown::Nothing) {
        h.namedBox = true;
        h.workSaid = true;
        MarkBox(box);
        ShowHelp(HintText::Next(s), HelpCase::Asked, HintShown::Box);
        return;
    }
    const QString entry = box->text();
    const bool wrongEntry =
        SolutionProgress == RtBoxChosen && !entry.isEmpty() && entry != QString::number(s.digit);
    if (wrongEntry && h.entry != entry) {
        ShowSlip(s, entry, false);
        return;
    }
    if (!h.workSaid) {
        h.workSaid = true;
        ShowHelp(HintText::Work(s, worksheetLayout.LowerRowShift()), HelpCase::Asked,
                 HintShown::Work);
        return;
    }
    h.gaveDigit = true;
    // Clicking the box again selects the wrong entry, so the digit typed next replaces it.
    if (wrongEntry)
        box->SelectAllOnNextClick();
    PointAt(s, Pointer::Hint);
    ShowHelp(HintText::Working(s, wrongEntry), HelpCase::Asked, HintShown::Working);
}

// What a wrong entry looks like. Unasked, only a slip the method can name is said; from the
// second wrong entry of a step on, one that none explains points to F1 instead.
void TKarvelf1::ShowSlip(const Step &s, const QString &entry, bool unasked) {
    StepHint &h = CurrentHint();
    const Diagnosis d = Diagnose({N[1], N[2]}, s.number, entry.toStdString(), worksheetLayout);
    h.entry = entry;
    if (unasked && d.mistake == Mistake::None) {
        if (h.wrongEntries >= 2)
            ShowHelp(HintText::Pointer(), HelpCase::Unasked, HintShown::Pointer);
        return;
    }
    h.workSaid = h.workSaid || HintText::SlipSaysWork(d);
    h.gaveDigit = h.gaveDigit || HintText::SlipGivesDigit(d);
    ShowHelp(HintText::Slip(s, d, entry, worksheetLayout.LowerRowShift()),
             unasked ? HelpCase::Unasked : HelpCase::Asked, HintShown::Slip);
}

// A new wrong entry in the step's box, typed or pasted.
void TKarvelf1::AfterEntry() {
    NameMendedSlip();
    if (SolutionProgress != RtBoxChosen || Progress < 1 || Progress > 10)
        return;
    const Step s = CurrentStep();
    const QString entry = EditBox(s.box)->text();
    if (entry.isEmpty() || entry == QString::number(s.digit) || entry == CurrentHint().entry)
        return;
    ++hint.wrongEntries;
    ShowSlip(s, entry, true);
}

void TKarvelf1::ShowHelp(const QString &text, HelpCase how, HintShown shown) {
    laHelp->setText(HintText::EquationsWhole(text));
    laHelp->show();
    helpLine = shown != HintShown::Nothing ? HelpLine::Hint : HelpLine::Word;
    slipReplyShown = false; // whatever the line held before is gone
    if (shown != HintShown::Nothing)
        hint.shown = shown;
    // An unasked word is said with the window's reply to the move that brought it.
    unheardHelp = how == HelpCase::Unasked ? text : QString();
    if (how == HelpCase::Asked)
        Announcer->Say(text);
}

void TKarvelf1::ClearHint() {
    laHelp->setText(QString());
    helpLine = HelpLine::Empty;
    slipReplyShown = false;
    unheardHelp.clear();
    laHelp->hide();
    UnmarkBox();
    StopPointing(Pointer::Hint);
}

// A move that finished the step, or changed the entry a hint spoke of, leaves that hint behind.
void TKarvelf1::AfterMove() {
    StopPointing(Pointer::Hint);
    if (SolutionProgress != RtBoxNotChosen)
        UnmarkBox(); // the choice recoloured the boxes
    if (helpLine == HelpLine::Empty)
        return;
    // Any word but a hint about this step goes with the move.
    if (helpLine != HelpLine::Hint || !HintIsCurrent()) {
        ClearHint();
        return;
    }
    const bool aboutEntry = hint.shown == HintShown::Slip || hint.shown == HintShown::Pointer;
    if (aboutEntry && EditBox(worksheetLayout.StepBox(Progress))->text() != hint.entry) {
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

// The help line reaches the window's right margin, like the feedback line.
void TKarvelf1::FitHelpLine() {
    SetWidth(laHelp, std::max(0, width() - ToLayout(laHelp->x()) - kSomeComponentsLeftMargin));
}
