#include "karvelf1.h"

#include "controls.h"
#include "random.h"
#include "tannouncer.h"
#include "ui_karvelf1.h"

#include <QApplication>

#include <algorithm>
#include <array>

TKarvelf1 *Karvelf1 = nullptr;

TKarvelf1::TKarvelf1() {
    Layout layout;
    layout.setupUi(this);
    Edit1 = layout.Edit1;
    Edit2 = layout.Edit2;
    Edit3 = layout.Edit3;
    Edit4 = layout.Edit4;
    Edit5 = layout.Edit5;
    Edit6 = layout.Edit6;
    Edit7 = layout.Edit7;
    Edit8 = layout.Edit8;
    Edit9 = layout.Edit9;
    Edit10 = layout.Edit10;
    Edit11 = layout.Edit11;
    Edit12 = layout.Edit12;
    Edit13 = layout.Edit13;
    Edit14 = layout.Edit14;
    Edit15 = layout.Edit15;
    Label1 = layout.Label1;
    Label2 = layout.Label2;
    Label3 = layout.Label3;
    Label4 = layout.Label4;
    Label5 = layout.Label5;
    Label6 = layout.Label6;
    laAdvert = layout.laAdvert;
    laCopyright = layout.laCopyright;
    laHelp = layout.laHelp;
    LabelScore = layout.LabelScore;
    laMsgs2 = layout.laMsgs2;
    laMsgs1 = layout.laMsgs1;
    MainMenu1 = layout.MainMenu1;
    NewProblem1 = layout.NewProblem1;
    N1 = layout.N1;
    About1 = layout.About1;
    Hint1 = layout.Hint1;
    Show1 = layout.Show1;
    Slip1 = layout.Slip1;
    Panel1 = layout.Panel1;
    Panel2 = layout.Panel2;
    // The full-width lines' right margin, kept right of any line when the window widens for it.
    SetTextMargin(kSomeComponentsLeftMargin);
    // Before the form scales to the learner's font: the sheet places its boxes in layout pixels.
    sheet.SetUp(WorksheetInForce(),
                {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10, Edit11,
                 Edit12, Edit13, Edit14, Edit15},
                Label6, Panel1, Panel2, centralWidget());
    pointing.SetUp(&exercise, &sheet, this);
    showMe.SetUp(&exercise, &sheet, &pointing, &hints);
    findSlip.SetUp(&exercise, &sheet);
    hints.SetUp(&exercise, &sheet, &help, &record, &findSlip);
    Announcer = new TAnnouncer(centralWidget());
    speech.SetUp(Announcer, {laMsgs1, laMsgs2, LabelScore}, this, Edit1, MainMenu1);
    help.SetUp(laHelp, Announcer, this);
    ConnectEvents();
}

// The focus still moves while the window's controls are destroyed; by then the window has
// stopped following it.
TKarvelf1::~TKarvelf1() {
    disconnect(qApp, nullptr, this, nullptr);
}

TEdit *TKarvelf1::EditBox(int k) const {
    return sheet.Box(k);
}

void TKarvelf1::FormCreate(QObject *) {
    SetTop(Karvelf1, 60);
    SetLeft(Karvelf1, 100);
    Randomize();
    //: %1 is the version, a date; it ends the title.
    setWindowTitle(tr("Karvel: long multiplication practice, version %1").arg(Ver));
    laAdvert->setText(tr("More drills and their source: karvel.example.org"));
    PrevN1 = 999;
    PrevN2 = 999;

    for (int k = 1; k <= 15; ++k)
        EditBox(k)->show();
    Panel1->show();
    Panel2->show();

    ChooseProb();
    Score = 0;
    Progress = 1;
    SolutionProgress = RtBoxNotChosen;
    ShowScore();
    laMsgs1->setText(tr("Welcome to the long multiplication helper!"));
    laMsgs2->setText(tr("Click on the box which should be done first."));
    laCopyright->setText(tr("Copyright (c) 2012-2026 the Karvel authors"));
    for (TLabel *side : {Label1, Label2, Label3, Label4, Label5})
        side->hide();
    EditBoxColor(clSilver);
}

void TKarvelf1::FormResize(QObject *) {
    // The memo from the time it is built on, so that it has the right width when it shows.
    QList<QWidget *> fullWidthLines{laMsgs1, laCopyright, laAdvert};
    if (Memo1.Built())
        fullWidthLines << Memo1;
    for (QWidget *line : fullWidthLines)
        SetLeft(line, kSomeComponentsLeftMargin);
    // A window narrower than the two margins leaves no room: the lines get width 0 rather
    // than a width wrapped round to 65535.
    wTmp = quint16(std::clamp(Karvelf1->width() - 2 * kSomeComponentsLeftMargin, 0, 0xFFFF));
    for (QWidget *line : fullWidthLines)
        SetWidth(line, wTmp);
}
