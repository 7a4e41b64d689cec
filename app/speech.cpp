#include "karvelf1.h"

#include <QApplication>
#include <QStringList>

#include <utility>

// A reply is built from the lines the window shows, in their order on the screen, so it says
// exactly what a sighted learner reads; it is said once every part of the window has answered
// the move (events.cpp).

void TKarvelf1::ConnectSpeech() {
    Announcer = new TAnnouncer(centralWidget());
    // Whatever is said, a working in it is heard as a teacher reads it out: "7 times 2 is 14".
    //: How a screen reader says "×" in a working such as "7 × 2 = 14".
    const QString times = tr("times", "sign");
    Announcer->SetSignWords({{QStringLiteral("\u00d7"), times},
                             {QStringLiteral("\u00b7"), times}, // the multiplication dot
                             //: How a screen reader says "=" in a working such as "7 × 2 = 14".
                             {QStringLiteral("="), tr("is", "sign")},
                             //: How a screen reader says "+" in a sum such as "9 + 1".
                             {QStringLiteral("+"), tr("plus", "sign")}});
    connect(qApp, &QApplication::focusChanged, this, &TKarvelf1::FocusMoved);
}

// The focus still moves while the window's controls are destroyed; by then the window has
// stopped following it.
TKarvelf1::~TKarvelf1() {
    disconnect(qApp, nullptr, this, nullptr);
}

QString TKarvelf1::ProblemInWords() const {
    //: The problem as a screen reader says it: %1 is the three-digit number, %2 the two-digit
    //: number it is multiplied by.
    return tr("%1 times %2").arg(N[1]).arg(N[2]);
}

void TKarvelf1::SpeakProblem() {
    QStringList lines{laMsgs1->text()};
    if (!laMsgs2->text().trimmed().isEmpty())
        lines << laMsgs2->text().simplified();
    lines << ProblemInWords() << LabelScore->text();
    heardInstruction = laMsgs2->text();
    heardScore = Score;
    lines.removeAll(QString());
    Announcer->Say(lines.join(QLatin1Char('\n')));
}

// The feedback line answers every move; the instruction is said when it changed, and the
// score with every answer and whenever it moved.
void TKarvelf1::SpeakReply() {
    QStringList lines;
    const QString feedback = laMsgs1->text();
    if (!feedback.isEmpty())
        lines << feedback;
    if (laMsgs2->text() != heardInstruction && !laMsgs2->text().trimmed().isEmpty())
        lines << laMsgs2->text().simplified();
    if (!feedback.isEmpty() || Score != heardScore)
        lines << LabelScore->text();
    if (const QString unheard = help.TakeUnheard(); !unheard.isEmpty())
        lines << unheard;
    heardInstruction = laMsgs2->text();
    heardScore = Score;
    if (!lines.isEmpty())
        Announcer->Say(lines.join(QLatin1Char('\n')));
}

void TKarvelf1::FocusMoved(QWidget *old, QWidget *now) {
    if (!now || now->window() != this)
        return;
    if (!greeted) {
        // The window has come up and the screen reader has said where the focus is: now the
        // problem.
        greeted = true;
        SpeakProblem();
    }
    // The focus Qt passes on from a box that is being hidden is no choice of the learner's.
    auto *box = qobject_cast<TEdit *>(now);
    const bool passedOn = old && old->window() == this && old->isHidden();
    if (box && box->isVisible() && !passedOn)
        lastBox = box;
    SlipBoxFocused(now);
}

// The panel's text is read when it opens; when it closes, the focus goes back to the worksheet.
void TKarvelf1::SpeakPanel() {
    if (Memo1->isHidden()) {
        FocusShowingControl();
        return;
    }
    buCloseAbout->setFocus(Qt::OtherFocusReason);
    QStringList lines = Memo1->Lines();
    lines.removeAll(QString());
    Announcer->Say(lines.join(QLatin1Char('\n')));
}

// After the panel closes the focus would be left on its hidden button; it goes back to the box
// the learner had, else to the first box.
void TKarvelf1::FocusShowingControl() {
    QWidget *focus = focusWidget();
    if (focus && focus->isVisible() && focus != MainMenu1)
        return;
    TEdit *box = lastBox && lastBox->isVisible() ? lastBox.data() : Edit1;
    box->setFocus(Qt::OtherFocusReason);
}
