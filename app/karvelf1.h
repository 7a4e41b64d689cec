#pragma once

#include "fading.h"
#include "findtheslip.h"
#include "papersteps.h"
#include "rangearray.h"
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

#include <QColor>
#include <QPointer>
#include <QString>

#include <array>
#include <bitset>
#include <optional>
#include <vector>

namespace Ui {
class TKarvelf1;
}

// The state of the current step: the student must click the step's box, or type its digit, or
// the problem is finished.
enum TSP : quint8 { RtBoxNotChosen, RtBoxChosen, Done };

inline const QString Ver = QStringLiteral("14 Nov 12");
inline constexpr int kSomeComponentsLeftMargin = 10;
// The box the hint names: a highlighter's pale yellow, which no other state of a box uses.
inline constexpr TColor clHintMark = 0x80FFFF;
// A digit the program wrote itself: a pale blue box with dark blue digits, a pair that reads at
// 7.6:1 whatever the colour scheme (9.5:1 on the hint's mark) and that no other state uses.
inline constexpr TColor clGiven = 0xFFE2CF;
inline const QColor kGivenText = QColor(0x0B, 0x3D, 0x91);
// The two digits a step works, while a teacher would point at them: a pale green that no other
// state of a box uses. Black reads on it at 16.6:1, the given digits' blue at 8.0:1.
inline constexpr TColor clWorkMark = 0xCEEFC6;

// The worksheet window. It owns every control and the whole exercise; the exercise engine's
// methods live in exercise/, the shell's in app/.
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

    // The worksheet as the learner's school writes it, set as the window is built: its layout
    // says which box holds which digit and the order of work, and the window asks it.
    const SchoolWorksheet *school = &EnglishWorksheet();
    PaperMethod::WorksheetLayout worksheetLayout = PaperMethod::EnglishLayout;
    TLabel *laShiftMark = nullptr; // the school's mark in the shifted row's empty place, if any

    // The box of each of the ten steps, in the order of the paper method: a step keeps its box
    // in every layout (only the columns the rows stand in differ), so a reader without a
    // window may use this table; the window asks its layout.
    static constexpr std::array<int, PaperMethod::StepCount + 1> StepBox =
        PaperMethod::EnglishLayout.StepBoxes();
    static_assert(PaperMethod::GermanLayout.StepBoxes() == StepBox);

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

    // app/worksheet.cpp
    QString WorkBoxName(PaperMethod::Row row, PaperMethod::Column column) const;

    // app/speech.cpp
    QString ProblemInWords() const;
    void SpeakProblem();

    // app/help.cpp: a step whose box the hint named, or whose digit it gave, earns nothing
    // for that move.
    bool HintNamedBox() const;
    bool HintGaveDigit() const;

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

    // app/help.cpp
    void Hint1Click();

    // app/showme.cpp
    void Show1Click();

    // app/findslip.cpp
    void Slip1Click();

public:
    // app/showme.cpp: "Show me". F2 works the current step in the given style; after a
    // demonstration the next problems come part-done. The teaching rules behind it are in
    // teaching/, its sentences are ShowText's; these are the window's glue and what it keeps
    // for the run.
    bool GivenBox(int k) const { return k >= 6 && k <= 15 && givenBoxes.test(std::size_t(k)); }
    TEdit *ShownBox() const { return showMark ? shownBox.data() : nullptr; }
    Teaching::Stage FadingStage() const { return fading.Current(); }

private:
    void GiveStep(const PaperMethod::Step &s);
    void PaintGiven();
    void EndShowing();
    void HandBack(bool feedbackToo);
    void LeaveGivenBox();
    QString StartPartDone();
    void AfterShowMeClick(QObject *Sender);
    void LearnerEdited(QObject *Sender);
    void SayShown(const QStringList &lines);

    Teaching::Fading fading;
    std::bitset<16> givenBoxes;  // the answer boxes whose digit the program wrote
    std::vector<int> shownSteps; // the steps F2 worked in this problem
    QPointer<TEdit> shownBox;    // the box the last press of F2 worked
    bool showMark = false;       // it wears the hint's mark until the learner's next move
    bool showingLines = false;   // the message lines are Show me's until the learner takes over
    bool demonstrated = false;   // F2 worked this problem as a worked example, to its end

    // app/pointing.cpp: what a teacher points at while a step is shown (F2) or its working
    // given (F1): the step's two digits wear a mark until the next move, and a carry passed
    // on stands small above the digit it goes to until the step that adds it is done. Which
    // box shows which digit is answered there, and only there.
    TEdit *MultiplicandBox(PaperMethod::Column column) const;
    TEdit *MultiplierBox(PaperMethod::Column column) const;
    TEdit *RowBox(PaperMethod::Row row, PaperMethod::Column column) const; // nullptr: no digit
    QList<TEdit *> WorkedBoxes(const PaperMethod::Step &s) const;          // the upper digit first

private:
    enum class Pointer : quint8 { None, ShowMe, Hint };
    void PointAt(const PaperMethod::Step &s, Pointer by);
    void StopPointing(Pointer by);
    void ForgetPointing();
    void Unmark();
    void PlaceCarries();

    Pointer pointedBy = Pointer::None;
    int pointedStep = 0; // the step whose digits wear the mark
    QList<QPointer<TEdit>> pointedBoxes;
    QList<TColor> pointedBoxColours;                      // what each wore before
    std::bitset<PaperMethod::StepCount + 1> carriesShown; // the steps whose carry was shown
    qint32 carriesN1 = 0, carriesN2 = 0;
    QList<TLabel *> carryLabels; // built when a carry is first shown

public:
    // app/findslip.cpp: "Find the slip". F3, or the end of the sequence a demonstration starts,
    // brings a worked problem with one slip in it: the learner clicks the first wrong digit,
    // types the right one, and works again the digits that were worked from it. Which slip,
    // which digits follow from it and when one comes are teaching rules in teaching/; these are
    // the window's glue. The hooks below are called from the handlers, which keep every rule
    // of theirs as it is while no such problem is on the sheet.
    enum class SlipPhase { None, Finding, Mending, Redoing };
    SlipPhase SlipStage() const { return slipPaper ? slipPhase : SlipPhase::None; }
    const Teaching::SlipProblem *SlipPaper() const { return slipPaper ? &*slipPaper : nullptr; }

private:
    bool StartFindTheSlip(Teaching::Stage stage); // a new problem: true when it is one
    void EndFindTheSlip();
    void SlipWrongBox(QObject *Sender);
    void SlipBoxChosen(TEdit *box);
    int MoveOnFromStep(int step); // the step the drill goes on with after a right digit
    bool SlipHint();              // F1: true when it answered
    bool SlipShowMe();            // F2: true when it answered
    void NameMendedSlip();
    void SlipBoxFocused(QWidget *now);
    void MendSlip();
    void EndSlipReply();
    int NextOwnStep(int step) const;

    Teaching::FindTheSlip findTheSlip;
    std::optional<Teaching::SlipProblem> slipPaper; // the problem on the sheet, while it is one
    SlipPhase slipPhase = SlipPhase::None;
    bool slipAsked = false;      // F3 is bringing the next problem
    int slipHintsGiven = 0;      // F1 said the row (1), then the column (2)
    QString slipHintLine;        // what F1 last said about where the slip is
    bool slipReplyShown = false; // the help line says a digit only follows from the slip
    QString slipNaming;          // the slip in words, to be shown once the move is judged

private:
    void ShowScore();

    // app/events.cpp: the glue. Each move of the learner's is bound in the layout to the
    // drill's handler and connected once more, to one of these, which calls the other parts in
    // the order written in it.
    void ConnectEvents();
    void AfterBoxClick(QObject *Sender);
    void AfterBoxChange();
    void AfterBoxEdit(QObject *Sender);
    void AfterNewProblem();
    void AfterPanelCommand();
    void AfterHint();

    // app/worksheet.cpp
    void SetUpWorksheet();
    void PlaceWorksheet();
    void NameWorkBoxes();
    void ShowShiftMark();

    // app/menu.cpp
    void BuildPanel();
    void KeepCloseButtonBelowText();
    static constexpr int kCloseButtonTop = 240; // as aboutpanel.ui places it
    static constexpr int kCloseButtonGap = 4;

    // app/speech.cpp: what a learner without the mouse or without the screen needs besides
    // the handlers, which stay as they are: the replies spoken, and the focus kept on a control
    // that shows.
    void ConnectSpeech();
    void SpeakReply();
    void FocusMoved(QWidget *old, QWidget *now);
    void SpeakPanel();
    void FocusShowingControl();

    // app/help.cpp: the hints, in stages (which box, what went wrong, the work, the working),
    // read from the paper method beside the handlers, which keep their rules; the sentences
    // are HintText's.
    enum class HintShown { Nothing, Box, Slip, Pointer, Work, Working };
    struct StepHint {
        qint32 n1 = 0;
        qint32 n2 = 0;
        quint8 step = 0;
        HintShown shown = HintShown::Nothing;
        bool namedBox = false;
        bool gaveDigit = false;
        bool workSaid = false; // the work to do, without its result, has been said
        QString entry;         // the wrong entry the hint spoke of
        int wrongEntries = 0;
    };
    void ConnectHelp();
    StepHint &CurrentHint();
    bool HintIsCurrent() const;
    // The help line's one writer. Asked: a hint asked for with F1, said at once. Unasked: a
    // word the drill adds to its answer to a move (a slip, the pointer to F1, a given box),
    // said with that answer. Demonstration: Show me's words, said with the rest of its reply.
    // Back: a hint put back in its place once a passing word has gone, not said again.
    // `shown` is the stage of F1's hint the line now shows, if it shows one.
    enum class HelpCase { Asked, Unasked, Demonstration, Back };
    void ShowHelp(const QString &text, HelpCase how, HintShown shown = HintShown::Nothing);
    void SlipHelpLine(const QString &text, HelpCase how); // app/findslip.cpp
    void ShowSlip(const PaperMethod::Step &s, const QString &entry, bool unasked);
    void ClearHint();
    void AfterMove();
    void AfterEntry();
    void FitHelpLine();
    void MarkBox(TEdit *box);
    void UnmarkBox();
    PaperMethod::Step CurrentStep() const;

    StepHint hint;
    // What the help line holds: nothing, one of F1's hints (a stage of `hint`), or another
    // word (Show me's, a finished problem's, a given box's), which goes with the next move.
    enum class HelpLine { Empty, Hint, Word };
    HelpLine helpLine = HelpLine::Empty;
    QPointer<TEdit> markedBox;
    QString unheardHelp; // an unasked hint, said with the reply to the move

    QString heardInstruction;
    qint32 heardScore = 0;
    bool greeted = false;
    QPointer<TEdit> lastBox; // the box the learner last moved the focus to
};

extern TKarvelf1 *Karvelf1;
