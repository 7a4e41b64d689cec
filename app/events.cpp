#include "karvelf1.h"

#include "fading.h"

#include <QApplication>

// What the window does after each move of the learner's, in one place. The layout binds every
// box's moves to the drill's own handler first (setupUi connects before anything here); each
// move is then connected once more, to one method below that notes the move in the record and
// calls the other parts in the order they must answer: the hint, then Show me, then the spoken
// reply, which says the lines as they end up. F1 and F2 are no moves the drill judges: their
// handlers are the glue itself. A new way of practising adds a line to each.

Teaching::DrillState TKarvelf1::State() const {
    return {Progress, SolutionProgress == RtBoxChosen, SolutionProgress == Done};
}

void TKarvelf1::ConnectEvents() {
    for (int k = PaperMethod::FirstWorkBox; k <= PaperMethod::LastWorkBox; ++k) {
        connect(EditBox(k), &TEdit::Click, this, &TKarvelf1::AfterBoxClick);
        connect(EditBox(k), &TEdit::Change, this, &TKarvelf1::AfterBoxChange);
        connect(EditBox(k), &TEdit::Edited, this, &TKarvelf1::AfterBoxEdit);
    }
    connect(this, &TForm::Create, this, &TKarvelf1::AfterCreate);
    connect(qApp, &QApplication::focusChanged, this, &TKarvelf1::FocusMoved);
    connect(NewProblem1, &QAction::triggered, this, &TKarvelf1::AfterNewProblem);
    connect(About1, &QAction::triggered, this, &TKarvelf1::AfterPanelCommand);
    // The panel's own button closes it: BuildPanel connects it here when the panel is built.
}

// The first problem, once FormCreate has drawn it.
void TKarvelf1::AfterCreate() {
    record.Start({N[1], N[2]}, State());
}

// A click on an answer box, once Edit8Click has judged it.
void TKarvelf1::AfterBoxClick(QObject *Sender) {
    record.Clicked(sheet.PlaceOfBox(Sender), State());
    AfterMove();
    AfterShowMeClick(Sender);
    speech.SayReply(Score, help.TakeUnheard());
}

// Every change of an answer box's text, the program's too, once Edit6Change has judged it. The
// hint reads the step's earlier wrong entries from the record before this one joins them.
void TKarvelf1::AfterBoxChange(QObject *Sender) {
    AfterMove();
    const bool newToHint = HintTakesEntry();
    const Teaching::HintAnswer answer = AfterEntry(newToHint);
    record.Changed(sheet.PlaceOfBox(Sender), static_cast<TEdit *>(Sender)->text().toStdString(),
                   newToHint, answer, State());
}

// After the change, when the learner's own typing or pasting made it. The program's clearing
// of the boxes for a new problem is answered by the new problem itself.
void TKarvelf1::AfterBoxEdit() {
    record.Edited();
    LearnerEdited();
    speech.SayReply(Score, help.TakeUnheard());
}

// F1: asking is the learner's move, and ends a demonstration.
void TKarvelf1::Hint1Click() {
    if (PanelOpen())
        return;
    const Teaching::HintAnswer answer = GiveHint();
    record.Hinted(answer, State());
    HandBack(true);
    EndShowing();
}

// F2.
void TKarvelf1::Show1Click() {
    if (PanelOpen())
        return;
    const int shown = ShowMe();
    record.Shown(shown, State());
}

// "New problem", once NewProblem1Click has closed the panel and drawn the problem. The fading
// and find-the-slip read the last problem's record before the new one starts it again.
void TKarvelf1::AfterNewProblem() {
    // Back on a box before Show me gives any: it moves the focus off a given one.
    speech.FocusShowingControl();
    ClearHint();
    hint = StepHint();
    const QString partDone = StartPartDone();
    const std::vector<int> given =
        slipPaper
            ? std::vector<int>()
            : Teaching::Fading::Given(fading.Current(), WorkOut({N[1], N[2]}, sheet.Layout()));
    record.Start({N[1], N[2]}, State(), given, slipPaper ? slipPaper->step : 0);
    speech.SayProblem(N[1], N[2], Score);
    if (!partDone.isEmpty())
        Announcer->Say(Announcer->LastSaid() + QLatin1Char('\n') + partDone);
}

// The panel opened or closed, by About1Click or by the panel's own button.
void TKarvelf1::AfterPanelCommand() {
    if (PanelOpen())
        ClearHint();
    // Putting the hint away recoloured the box it named, which may be a given one by now.
    EndShowing();
    speech.SayPanel(Memo1, buCloseAbout);
}

// The focus moved, by the learner or by the window.
void TKarvelf1::FocusMoved(QWidget *old, QWidget *now) {
    if (!now || now->window() != this)
        return;
    speech.FocusMoved(old, now, N[1], N[2], Score);
    SlipBoxFocused(now);
}
