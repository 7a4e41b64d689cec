#include "karvelf1.h"

void TKarvelf1::GotoAboutDisplay() {
    for (int k = 1; k <= 15; ++k)
        EditBox(k)->hide();
    Panel1->hide();
    Panel2->hide();
    Memo1->show();
    buCloseAbout->show();
}

void TKarvelf1::LeaveAboutDisplay() {
    Memo1->hide();
    buCloseAbout->hide();
    for (int k = 1; k <= 15; ++k)
        EditBox(k)->show();
    Panel1->show();
    Panel2->show();
}

void TKarvelf1::NewProblem1Click() {
    LeaveAboutDisplay();
    ChooseProb();
    EditBoxColor(clSilver);
}

void TKarvelf1::About1Click() {
    if (!Memo1->isHidden())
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
