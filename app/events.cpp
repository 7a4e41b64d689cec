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

// A click on an answer box, once Edit8Click has judged it.
void TKarvelf1::AfterBoxClick(QObject *Sender) {
    AfterMove();
    AfterShowMeClick(Sender);
    SpeakReply();
}

// Every change of an answer box's text, the program's too, once Edit6Change has judged it.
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

// "New problem", once NewProblem1Click has closed the panel and drawn the problem.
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

// The panel opened or closed, by About1Click or by the panel's own button.
void TKarvelf1::AfterPanelCommand() {
    if (PanelOpen())
        ClearHint();
    // Putting the hint away recoloured the box it named, which may be a given one by now.
    EndShowing();
    SpeakPanel();
}

// F1, once Hint1Click has given the hint: asking is the learner's move, and ends a
// demonstration.
void TKarvelf1::AfterHint() {
    if (PanelOpen())
        return;
    HandBack(true);
    EndShowing();
}
