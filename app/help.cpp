#include "karvelf1.h"

#include "controls.h"
#include "mistakes.h"

#include <algorithm>

// Hints for a learner who is stuck, asked for with F1, in the stages a teacher beside the
// learner would take: which box comes next, what a wrong entry looks like, how to put it
// right, and at last the working itself. A hint that named the box or gave the digit takes
// that move's points (see exercise/steps.cpp); asking costs nothing.

using namespace PaperMethod;

namespace {

QString Num(int n) {
    return QString::number(n);
}

} // namespace

void TKarvelf1::ConnectHelp() {
    laHelp->hide();
    // After the handlers, whose connections the layout made first.
    for (int k = 6; k <= 15; ++k) {
        connect(EditBox(k), &TEdit::Click, this, &TKarvelf1::AfterMove);
        connect(EditBox(k), &TEdit::Change, this, &TKarvelf1::AfterMove);
    }
    connect(NewProblem1, &QAction::triggered, this, [this] {
        ClearHint();
        hint = StepHint();
    });
    connect(About1, &QAction::triggered, this, [this] {
        if (!Memo1->isHidden())
            ClearHint();
    });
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
    return WorkOut({N[1], N[2]})[std::size_t(Progress - 1)];
}

void TKarvelf1::Hint1Click() {
    if (PanelOpen())
        return;
    if (SolutionProgress == Done || Progress < 1 || Progress > 10) {
        ShowHint(tr("This problem is done. Click '%1' for a new one.").arg(NewProblem1->text()),
                 HintShown::Nothing);
        return;
    }
    StepHint &h = CurrentHint();
    if (laHelp->text().isEmpty()) {
        // The hint was put away (the panel, a changed entry): its stages begin again, but
        // what it gave away stays given.
        h.shown = HintShown::Nothing;
        h.entry.clear();
    }
    const Step s = CurrentStep();
    TEdit *box = EditBox(s.box);

    if (SolutionProgress == RtBoxNotChosen && h.shown == HintShown::Nothing) {
        h.namedBox = true;
        MarkBox(box);
        //: Names the next box and what is worked out there, e.g. "Next: the ones of the first
        //: row: 4 × 7." %1 is a place such as "the ones of the first row", %2 the work.
        ShowHint(tr("Next: %1: %2.").arg(StepPlace(s), StepWork(s)), HintShown::Box);
        return;
    }
    const QString entry = box->text();
    const bool wrongEntry =
        SolutionProgress == RtBoxChosen && !entry.isEmpty() && entry != QString::number(s.digit);
    if (wrongEntry && h.entry != entry) {
        h.entry = entry;
        ShowHint(SlipText(s, entry), HintShown::Slip);
        return;
    }
    if (wrongEntry && h.shown == HintShown::Slip) {
        // Clicking the box again selects the wrong entry, so the digit typed next replaces it.
        box->SelectAllOnNextClick();
        ShowHint(tr("Click the box and type the digit: it replaces yours."), HintShown::Fix);
        return;
    }
    h.gaveDigit = true;
    ShowHint(StepWorking(s), HintShown::Working);
}

void TKarvelf1::ShowHint(const QString &text, HintShown shown) {
    laHelp->setText(text);
    laHelp->show();
    if (shown != HintShown::Nothing)
        hint.shown = shown;
    Announcer->Say(text);
}

void TKarvelf1::ClearHint() {
    laHelp->setText(QString());
    laHelp->hide();
    UnmarkBox();
}

// A move that finished the step, or changed the entry a hint spoke of, leaves that hint behind.
void TKarvelf1::AfterMove() {
    if (SolutionProgress != RtBoxNotChosen)
        UnmarkBox(); // the choice recoloured the boxes
    if (laHelp->text().isEmpty())
        return;
    if (!HintIsCurrent()) {
        ClearHint();
        return;
    }
    const bool aboutEntry = hint.shown == HintShown::Slip || hint.shown == HintShown::Fix;
    if (aboutEntry && EditBox(StepBox[Progress])->text() != hint.entry)
        ClearHint();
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

QString TKarvelf1::StepPlace(const Step &s) const {
    switch (s.row) {
    case Row::First:
        switch (s.column) {
        case Column::Ones:
            return tr("the ones of the first row");
        case Column::Tens:
            return tr("the tens of the first row");
        default:
            return tr("the hundreds of the first row");
        }
    case Row::Second:
        switch (s.column) {
        case Column::Tens:
            return tr("the tens of the second row");
        case Column::Hundreds:
            return tr("the hundreds of the second row");
        default:
            return tr("the thousands of the second row");
        }
    case Row::Answer:
        break;
    }
    switch (s.column) {
    case Column::Ones:
        return tr("the ones of the answer");
    case Column::Tens:
        return tr("the tens of the answer");
    case Column::Hundreds:
        return tr("the hundreds of the answer");
    case Column::Thousands:
        break;
    }
    return tr("the thousands of the answer");
}

QString TKarvelf1::StepWork(const Step &s) const {
    const QString carry = Num(s.carryIn);
    if (s.work == Work::Product)
        return s.carryIn ? tr("%1 × %2, plus the %3 you carried").arg(Num(s.a), Num(s.b), carry)
                         : tr("%1 × %2").arg(Num(s.a), Num(s.b));
    if (s.a != NoDigit && s.b != NoDigit)
        return s.carryIn ? tr("%1 + %2, plus the %3 you carried").arg(Num(s.a), Num(s.b), carry)
                         : tr("%1 + %2").arg(Num(s.a), Num(s.b));
    const QString alone = Num(s.a != NoDigit ? s.a : s.b);
    //: The only digit in a column of the sum, with nothing to add to it.
    return s.carryIn ? tr("%1, plus the %2 you carried").arg(alone, carry)
                     : tr("bring down the %1").arg(alone);
}

QString TKarvelf1::StepWorking(const Step &s) const {
    const QString carry = Num(s.carryIn), result = Num(s.result);
    QString working;
    if (s.work == Work::Product) {
        working = s.carryIn ? tr("%1 × %2 = %3, plus the %4 you carried = %5")
                                  .arg(Num(s.a), Num(s.b), Num(s.a * s.b), carry, result)
                            : tr("%1 × %2 = %3").arg(Num(s.a), Num(s.b), result);
    } else if (s.a != NoDigit && s.b != NoDigit) {
        working = s.carryIn ? tr("Add this column: %1 + %2, plus the %3 you carried = %4")
                                  .arg(Num(s.a), Num(s.b), carry, result)
                            : tr("Add this column: %1 + %2 = %3").arg(Num(s.a), Num(s.b), result);
    } else if (s.carryIn) {
        working = tr("Add this column: %1, plus the %2 you carried = %3")
                      .arg(Num(s.a != NoDigit ? s.a : s.b), carry, result);
    } else {
        return tr("Nothing to add in this column: bring down the %1.").arg(Num(s.digit));
    }
    //: %1 is the working, e.g. "4 × 7 = 28, plus the 2 you carried = 30".
    return s.carryOut ? tr("%1: write %2 and carry %3.").arg(working, Num(s.digit), Num(s.carryOut))
                      : tr("%1: write %2.").arg(working, Num(s.digit));
}

QString TKarvelf1::SlipText(const Step &s, const QString &entry) const {
    // A long paste is quoted by its beginning.
    const QString wrote = entry.size() > 6 ? entry.left(5) + QChar(0x2026) : entry;
    const Diagnosis d = Diagnose({N[1], N[2]}, s.number, entry.toStdString());
    switch (d.mistake) {
    case Mistake::CarryLeftOut:
        if (s.work == Work::Product)
            return tr("You wrote %1: that is %2 × %3 without the %4 you carried.")
                .arg(wrote, Num(s.a), Num(s.b), Num(s.carryIn));
        return tr("You wrote %1: that is this column without the %2 you carried.")
            .arg(wrote, Num(s.carryIn));
    case Mistake::CarryWrittenInstead:
        return tr("You wrote %1: that is the carry. The box takes the ones of the result.")
            .arg(wrote);
    case Mistake::CarryAddedBeforeMultiplying:
        return tr("You wrote %1: you added the %2 you carried before multiplying. Multiply first.")
            .arg(wrote, Num(s.carryIn));
    case Mistake::OtherMultiplierDigit:
        return tr("You wrote %1: that is multiplying by %2, but this row is multiplied by %3.")
            .arg(wrote, Num(d.used), Num(s.b));
    case Mistake::WrongColumn:
        return tr("You wrote %1: the %2 you used stands in the next column. Add only this column.")
            .arg(wrote, Num(d.used));
    case Mistake::RightDigitWithMore:
        return tr("You wrote %1: the %2 is right, but a box takes one digit only.")
            .arg(wrote, Num(s.digit));
    case Mistake::None:
        break;
    }
    //: %2 is the work, e.g. "4 × 7, plus the 2 you carried".
    return tr("You wrote %1. Look again: %2.").arg(wrote, StepWork(s));
}
