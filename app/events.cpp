#include "karvelf1.h"

// What the window does after each move of the learner's, in one place. The layout binds every
// move to the drill's own handler first (setupUi connects before anything here); each move is
// then connected once more, to one method below that calls the other parts in the order they
// must answer: the hint, then Show me, then the spoken reply, which says the lines as they end
// up. A new way of practising adds a line to each.

void TKarvelf1::ConnectEvents() {
    for (int k = 6; k <= 15; ++k) {
        connect(EditBox(k), &TEdit::Click, this, &TKarvelf1::AfterBoxClick);
        connect(EditBox(k), &TEdit::Change, this, &TKarvelf1::AfterBoxChange);
        connect(EditBox(k), &TEdit::Edited, this, &TKarvelf1::AfterBoxEdit);
    }
    connect(NewProblem1, &QAction::triggered, this, &TKarvelf1::AfterNewProblem);
    connect(About1, &QAction::triggered, this, &TKarvelf1::AfterPanelCommand);
    connect(Hint1, &QAction::triggered, this, &TKarvelf1::AfterHint);
    // The panel's own button closes it: BuildPanel connects it here when the panel is built.
}

// After Edit8Click.
void TKarvelf1::AfterBoxClick(QObject *Sender) {
    AfterMove();
    AfterShowMeClick(Sender);
    SpeakReply();
}

// After Edit6Change, for every change of a box's text, the program's too.
void TKarvelf1::AfterBoxChange() {
    AfterMove();
    AfterEntry();
}

// After the change, when the learner's own typing or pasting made it. The program's clearing
// of the boxes for a new problem is answered by the new problem itself.
void TKarvelf1::AfterBoxEdit(QObject *Sender) {
    LearnerEdited(Sender);
    SpeakReply();
}

// After NewProblem1Click, which closes the panel and draws the problem.
void TKarvelf1::AfterNewProblem() {
    // Back on a box before Show me gives any: it moves the focus off a given one.
    FocusShowingControl();
    ClearHint();
    hint = StepHint();
    const QString partDone = StartPartDone();
    SpeakProblem();
    if (!partDone.isEmpty())
        Announcer->Say(Announcer->LastSaid() + QLatin1Char('\n') + partDone);
}

// After About1Click, which opens or closes the panel, or the panel's button, which closes it.
void TKarvelf1::AfterPanelCommand() {
    if (PanelOpen())
        ClearHint();
    // Putting the hint away recolours the box it named, which may be given by now.
    EndShowing();
    SpeakPanel();
}

// After Hint1Click: F1 is the learner's move too, and ends a demonstration.
void TKarvelf1::AfterHint() {
    if (PanelOpen())
        return;
    HandBack(true);
    EndShowing();
}
