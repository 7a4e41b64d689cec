#include "karvelf1.h"

#include "controls.h"
#include "ui_aboutpanel.h"

#include <QEvent>
#include <QTextCursor>

#include <algorithm>

void TKarvelf1::GotoAboutDisplay() {
    for (int k = 1; k <= 15; ++k)
        EditBox(k)->hide();
    Panel1->hide();
    Panel2->hide();
    sheet.ShowMarks(false);
    Memo1->show();
    buCloseAbout->show();
    KeepCloseButtonBelowText();
}

// The button lies over the memo's blank lines, where the layout puts it. In a face with taller
// or wider lines the memo's text runs further down: when the panel opens and when the font
// changes, the button then stands just below it. A learner's resize leaves it where it is.
void TKarvelf1::changeEvent(QEvent *event) {
    TForm::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        KeepCloseButtonBelowText();
}

void TKarvelf1::KeepCloseButtonBelowText() {
    if (!PanelOpen() || WidthIsLearners())
        return;
    QTextCursor end(Memo1->document());
    end.movePosition(QTextCursor::End);
    const int textBottom =
        Memo1->viewport()->mapTo(centralWidget(), Memo1->cursorRect(end).bottomLeft()).y();
    const int top = std::max(ToPixels(kCloseButtonTop), textBottom + 1 + ToPixels(kCloseButtonGap));
    if (buCloseAbout->y() != top)
        buCloseAbout->move(buCloseAbout->x(), top);
}

void TKarvelf1::LeaveAboutDisplay() {
    // A panel not yet built has nothing to hide.
    if (Memo1.Built()) {
        Memo1->hide();
        buCloseAbout->hide();
    }
    for (int k = 1; k <= 15; ++k)
        EditBox(k)->show();
    Panel1->show();
    Panel2->show();
    sheet.ShowMarks(true);
    pointing.PlaceCarries(PanelOpen());
}

void TKarvelf1::NewProblem1Click() {
    LeaveAboutDisplay();
    ChooseProb();
    EditBoxColor(clSilver);
}

bool TKarvelf1::PanelOpen() const {
    return Memo1.Built() && !Memo1->isHidden();
}

void TKarvelf1::About1Click() {
    if (PanelOpen())
        LeaveAboutDisplay();
    else
        GotoAboutDisplay();
}

void TKarvelf1::buCloseAboutClick(QObject *) {
    LeaveAboutDisplay();
}

void TKarvelf1::N1Click() {
    close();
}

// The information panel is built the first time it opens, since most learners never open it:
// until then start-up pays nothing for it. Its controls are a layout of their own
// (aboutpanel.ui), built into the client area so that they look, read and take the keyboard as
// if the window's layout had built them: the memo and then its button above all the client
// area's controls but the announcer, hidden, at the form's scale, each in its place in the tab
// order, with the memo's ten lines and the two that start-up appended.
void TKarvelf1::BuildPanel() {
    Ui::TKarvelf1AboutPanel panel;
    panel.setupUi(centralWidget());
    TMemo *memo = panel.Memo1;
    TButton *button = panel.buCloseAbout;
    Memo1.Set(memo);
    buCloseAbout.Set(button);
    button->setGeometry(ToPixels(button->geometry()));
    QWidget::setTabOrder(Edit5, memo);
    QWidget::setTabOrder(memo, Edit6);
    QWidget::setTabOrder(Panel2, button);
    Announcer->raise();

    memo->setPlainText(tr("This program is a 'work in progress'...but it does work!! \n"
                          "(Please tell me if you find bugs!)\n"
                          "\n"
                          "Written by the Karvel authors, November 2012 and December 2026.\n"
                          "\n"
                          "Other freeware, shareware is available at...\n"
                          "\n"
                          "https://karvel.example.org/\n"
                          "\n"
                          "The authors' contact details are to be found at that address."));
    memo->setAccessibleName(tr("About Karvel"));
    memo->setAccessibleDescription(
        tr("information about Karvel; its button, or About Karvel again, closes it"));
    button->setText(tr("Close this information panel"));
    connect(button, &TButton::Click, this, &TKarvelf1::buCloseAboutClick);
    // Built only now, so its one other connection is made here rather than with the others.
    connect(button, &TButton::Click, this, &TKarvelf1::AfterPanelCommand);

    SetHeight(memo, 330);
    SetTop(memo, 0);
    memo->LinesAdd(QString());
    memo->LinesAdd(tr("Karvel, Version: %1").arg(Ver));
    FormResize(this);
}
