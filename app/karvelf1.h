#pragma once

#include "boxcolours.h"
#include "exerciseview.h"
#include "fading.h"
#include "findslip.h"
#include "findtheslip.h"
#include "helpline.h"
#include "hints.h"
#include "moverecord.h"
#include "papersteps.h"
#include "pointing.h"
#include "rangearray.h"
#include "showme.h"
#include "speech.h"
#include "tannouncer.h"
#include "tbutton.h"
#include "tedit.h"
#include "tform.h"
#include "tlabel.h"
#include "tmainmenu.h"
#include "tmemo.h"
#include "tondemand.h"
#include "tpanel.h"
#include "worksheet.h"

#include <QString>

#include <array>

namespace Ui {
class TKarvelf1;
}

inline const QString Ver = QStringLiteral("14 Nov 12");
inline constexpr int kSomeComponentsLeftMargin = 10;

// The worksheet window. It owns every control and the whole exercise; the exercise engine's
// methods live in exercise/, the shell's in app/. The ways of helping are members, each a class
// of its own; the glue in app/events.cpp answers each event of the learner's with them.
class TKarvelf1 : public TForm {
    Q_OBJECT

public:
    using Layout = Ui::TKarvelf1;

    TKarvelf1();
    ~TKarvelf1() override;

    // Controls, built from karvelf1.ui; the information panel's two (Memo1 and buCloseAbout)
    // only when the panel first opens, by BuildPanel.
    TOnDemand<TButton> buCloseAbout{[this] { BuildPanel(); }};
    TEdit *Edit1 = nullptr;
    TEdit *Edit2 = nullptr;
    TEdit *Edit3 = nullptr;
    TEdit *Edit4 = nullptr;
    TEdit *Edit5 = nullptr;
    TEdit *Edit6 = nullptr;
    TEdit *Edit7 = nullptr;
    TEdit *Edit8 = nullptr;
    TEdit *Edit9 = nullptr;
    TEdit *Edit10 = nullptr;
    TEdit *Edit11 = nullptr;
    TEdit *Edit12 = nullptr;
    TEdit *Edit13 = nullptr;
    TEdit *Edit14 = nullptr;
    TEdit *Edit15 = nullptr;
    TLabel *Label1 = nullptr;
    TLabel *Label2 = nullptr;
    TLabel *Label3 = nullptr;
    TLabel *Label4 = nullptr;
    TLabel *Label5 = nullptr;
    TLabel *Label6 = nullptr;
    TLabel *laAdvert = nullptr;
    TLabel *laCopyright = nullptr;
    TLabel *laHelp = nullptr;
    TLabel *LabelScore = nullptr;
    TLabel *laMsgs2 = nullptr;
    TLabel *laMsgs1 = nullptr;
    TMainMenu *MainMenu1 = nullptr;
    TOnDemand<TMemo> Memo1{[this] { BuildPanel(); }};
    TMenuItem *NewProblem1 = nullptr;
    TMenuItem *N1 = nullptr;
    TMenuItem *About1 = nullptr;
    TMenuItem *Hint1 = nullptr; // F1; not on the menu bar
    TMenuItem *Show1 = nullptr; // F2; not on the menu bar
    TMenuItem *Slip1 = nullptr; // F3; not on the menu bar
    TPanel *Panel1 = nullptr;
    TPanel *Panel2 = nullptr;

    // Says the window's replies to a screen reader; not in the layout, it draws nothing.
    TAnnouncer *Announcer = nullptr;

    // The width FormResize last gave the full-width lines.
    quint16 wTmp = 0;

    // The exercise. D[k] is the digit that belongs in EditK.
    RangeArray<quint8, 1, 15> D;
    RangeArray<qint32, 1, 5> N;
    qint32 PrevN1 = 0;
    qint32 PrevN2 = 0;
    qint32 Score = 0;
    TSP SolutionProgress = RtBoxNotChosen;
    quint8 Progress = 0;

    // The worksheet as the learner's school writes it, set as the window is built: which box
    // stands at which place on the paper, and the order of work.
    Sheet sheet;
    // The exercise as the ways of helping read it.
    const ExerciseView exercise{N, Progress, SolutionProgress, sheet.Layout()};

    // The box of each of the ten steps, in the order of the paper method: every school's
    // layout works the rows in this order, so a step keeps its box (only the columns the rows
    // stand in differ) and a reader without a window may use this table; the window asks its
    // sheet.
    static constexpr std::array<int, PaperMethod::StepCount + 1> StepBox =
        StepBoxNumbers(PaperMethod::EnglishLayout);

    TEdit *EditBox(int k) const; // Edit1..Edit15 by number

    // exercise/state.cpp
    void EditBoxColor(TColor color);

    // exercise/generator.cpp
    quint8 Digit();
    void ChooseProb();

    // exercise/steps.cpp
    void IncScore(quint8 amount);
    void DecScore(quint8 amount);

    // app/menu.cpp
    void GotoAboutDisplay();
    void LeaveAboutDisplay();
    // Open exactly when Memo1's own visible flag is set; a panel not yet built is closed.
    bool PanelOpen() const;

protected:
    // app/menu.cpp: a new font may run the panel's text into its button.
    void changeEvent(QEvent *event) override;

public slots:
    // app/karvelf1.cpp
    void FormCreate(QObject *Sender);
    void FormResize(QObject *Sender);

    // exercise/steps.cpp
    void Edit8Click(QObject *Sender);
    void Edit6Change(QObject *Sender);

    // app/menu.cpp
    void NewProblem1Click();
    void About1Click();
    void N1Click();
    void buCloseAboutClick(QObject *Sender);

    // app/events.cpp: F1, F2 and F3 are no moves the drill judges; their handlers are glue.
    void Hint1Click();
    void Show1Click();
    void Slip1Click();

public:
    // The ways of helping, each a class of its own that owns its state and answers the glue.
    // Show me, F2, and the part-done problems after a worked example.
    ShowMe showMe;
    // Find the slip, F3, or once at the end of the teaching sequence a demonstration starts.
    FindSlip findSlip;

private:
    // The hints, F1 and the unasked slips.
    Hints hints;
    // What a teacher points at while a step is shown (F2) or its working given (F1).
    Pointing pointing;
    // The replies spoken, and the focus kept on a control that shows.
    Speech speech;
    // The help line's one writer.
    HelpLine help;
    // What happened on the problem on the sheet, move by move; the glue writes it.
    Teaching::MoveRecord record;

    void ShowScore();

    // app/menu.cpp
    void BuildPanel();
    void KeepCloseButtonBelowText();
    static constexpr int kCloseButtonTop = 240; // as aboutpanel.ui places it
    static constexpr int kCloseButtonGap = 4;

    // app/events.cpp: the glue. Each move of the learner's is bound in the layout to the
    // drill's handler and connected once more, to one of these, which notes it in the record
    // and calls the ways of helping in the order written in it.
    void ConnectEvents();
    void AfterCreate();
    void AfterBoxClick(QObject *Sender);
    void AfterBoxChange(QObject *Sender);
    void AfterBoxEdit();
    void AfterNewProblem(bool slipAsked); // F3 asked for a find-the-slip problem
    void AfterPanelCommand();
    void FocusMoved(QWidget *old, QWidget *now);
    Teaching::DrillState State() const;
    // What a hint answered, on the help line, and the line put away with what its hint marked.
    void WriteHelp(const Hints::Reply &reply);
    void ClearHelp();
    // The learner takes over from Show me, and what it pointed at goes.
    void HandBack(bool feedbackToo);
    void EndShowing();
    // The given digits are repainted whenever the pointing takes a mark away.
    using Pointer = Pointing::By;
    void PointAt(const PaperMethod::Step &s, Pointer by);
    void StopPointing(Pointer by);
};

extern TKarvelf1 *Karvelf1;
