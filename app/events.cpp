#include "karvelf1.h"

#include "fading.h"
#include "hinttext.h"
#include "showtext.h"
#include "sliptext.h"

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
    connect(NewProblem1, &QAction::triggered, this, [this] { AfterNewProblem(false); });
    connect(About1, &QAction::triggered, this, &TKarvelf1::AfterPanelCommand);
    // The panel's own button closes it: BuildPanel connects it here when the panel is built.
}

// The first problem, once FormCreate has drawn it.
void TKarvelf1::AfterCreate() {
    record.Start({N[1], N[2]}, State());
}

// A click on an answer box, once Edit8Click has judged it.
void TKarvelf1::AfterBoxClick(QObject *Sender) {
    const Teaching::Click click = record.Clicked(sheet.PlaceOfBox(Sender), State());
    if (click == Teaching::Click::WrongBox) {
        SlipWrongBox(Sender);
    } else if (click == Teaching::Click::RightBox && findSlip.Stage() == FindSlip::Phase::Finding) {
        findSlip.BoxChosen();
        ShowSlipHintAgain();
    }
    AfterMove();
    HandBack(false);
    EndShowing();
    // A click on a given box is a wrong box like any other, and the help line says why.
    if (sheet.IsGiven(sheet.Layout().StepBox(sheet.StepOfBox(Sender))) &&
        SolutionProgress == RtBoxNotChosen && findSlip.Stage() != FindSlip::Phase::Finding)
        ShowHelp(ShowText::AlreadyDone(), HelpCase::Unasked);
    speech.SayReply(Score, help.TakeUnheard());
}

// Every change of an answer box's text, the program's too, once Edit6Change has judged it. The
// hint reads the step's earlier wrong entries from the record before this one joins them.
void TKarvelf1::AfterBoxChange(QObject *Sender) {
    // The slip's right digit mends it: the digits worked from it are cleared to be worked again,
    // and the slip is named once the move has been judged and its reply stands.
    QString slipNamed;
    if (findSlip.Stage() == FindSlip::Phase::Mending &&
        record.Judge(State()) == Teaching::Judged::Right)
        slipNamed = findSlip.Mend();
    AfterMove();
    if (!slipNamed.isEmpty())
        ShowHelp(slipNamed, HelpCase::Unasked);
    const bool newToHint = HintTakesEntry();
    const Teaching::HintAnswer answer = AfterEntry(newToHint);
    record.Changed(sheet.PlaceOfBox(Sender), static_cast<TEdit *>(Sender)->text().toStdString(),
                   newToHint, answer, State());
}

// After the change, when the learner's own typing or pasting made it. The program's clearing
// of the boxes for a new problem is answered by the new problem itself.
void TKarvelf1::AfterBoxEdit() {
    record.Edited();
    HandBack(false);
    EndShowing();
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

// F2 works the step the learner is on: on a find-the-slip problem it mends the slip itself, or
// works the current step of those cleared. The drill moves on by what Show me worked; its
// lines are Show me's until the learner takes over.
void TKarvelf1::Show1Click() {
    if (PanelOpen())
        return;
    if (!exercise.OnStep()) {
        ShowHelp(showMe.Demonstrated() ? ShowText::TryOne(NewProblem1->text())
                                       : HintText::Done(NewProblem1->text()),
                 HelpCase::Asked);
        record.Shown(0, State());
        return;
    }
    const bool slip = findSlip.Paper() != nullptr;
    const std::optional<PaperMethod::Step> step = slip ? exercise.CurrentStep() : showMe.NextStep();
    if (!step) {
        record.Shown(0, State());
        return;
    }
    const PaperMethod::Step &s = *step;
    showMe.Give(s, !slip);
    const bool starting = showMe.TakeLines();
    QString line = ShowText::Working(s);
    int next = s.number + 1;
    if (slip) {
        if (findSlip.Stage() != FindSlip::Phase::Redoing) {
            findSlip.Mend();
            line = SlipText::ShownHere(line);
        }
        next = findSlip.NextStep(s.number);
    } else if (showMe.Finishes(s.number)) {
        next = PaperMethod::StepCount + 1;
        if (showMe.FinishedShowing())
            findSlip.Demonstrated();
    }
    ShowHelp(line, HelpCase::Demonstration);
    Progress = quint8(next);
    const bool finished = next > PaperMethod::StepCount;
    SolutionProgress = finished ? Done : RtBoxNotChosen;
    EditBoxColor(finished ? clDefault : clSilver);
    showMe.PaintGiven();
    PointAt(s, Pointer::ShowMe);
    if (finished) {
        // The last step's working stays on the help line; the message lines say how to go on.
        laMsgs1->setText(ShowText::Shown());
        laMsgs2->setText(ShowText::TryYourself(NewProblem1->text()));
        speech.SayShown({line, laMsgs1->text(), laMsgs2->text()});
    } else {
        // Whatever the lines said of the learner's last move, or of a step now done, is gone.
        QStringList lines;
        if (starting)
            lines << ShowText::Showing() << ShowText::TakeOver();
        laMsgs1->setText(ShowText::Showing());
        laMsgs2->setText(ShowText::TakeOver());
        showMe.LeaveGivenBox();
        speech.SayShown(lines << line);
    }
    record.Shown(s.number, State());
}

// The learner takes over from Show me: the message lines are the drill's again. A move in a box
// has had its feedback from the handler, which also gave the instruction if the move chose the
// right box; otherwise the instruction is the drill's next one, to click the next box. F1 is no
// move the drill answers, so it leaves no feedback.
void TKarvelf1::HandBack(bool feedbackToo) {
    if (!showMe.HandBackLines() || SolutionProgress == Done)
        return;
    if (feedbackToo)
        laMsgs1->setText(QString());
    if (SolutionProgress == RtBoxNotChosen)
        laMsgs2->setText(tr("Click on the box which should be done next."));
}

// The learner's move ends the demonstration, and what F2 pointed at goes with it.
void TKarvelf1::EndShowing() {
    showMe.EndShowing();
    StopPointing(Pointer::ShowMe);
}

void TKarvelf1::PointAt(const PaperMethod::Step &s, Pointer by) {
    if (pointing.Unmark())
        showMe.PaintGiven();
    pointing.PointAt(s, by, sheet.Given());
}

void TKarvelf1::StopPointing(Pointer by) {
    if (pointing.Stop(by, PanelOpen()))
        showMe.PaintGiven();
}

// "New problem", once NewProblem1Click has closed the panel and drawn the problem. The fading
// and find-the-slip read the last problem's record before the new one starts it again.
void TKarvelf1::AfterNewProblem(bool slipAsked) {
    // Back on a box before Show me gives any: it moves the focus off a given one.
    speech.FocusShowingControl();
    ClearHint();
    hint = StepHint();
    sheet.ReleaseAll();
    const Teaching::Stage stage = showMe.NextProblem(record);
    if (pointing.Forget(PanelOpen()))
        showMe.PaintGiven();
    // A find-the-slip problem, a part-done one (the words that say what is given are said with
    // it), or a whole one.
    QString partDone;
    std::vector<int> given;
    slipHintsGiven = 0;
    slipHintLine.clear();
    slipReplyShown = false;
    if (const std::optional<int> slipStep = findSlip.Start(stage, slipAsked, record)) {
        Progress = quint8(*slipStep);
        SolutionProgress = RtBoxNotChosen;
        showMe.PaintGiven();
        laMsgs1->setText(SlipText::Task());
        laMsgs2->setText(SlipText::ClickIt());
    } else if (stage != Teaching::Stage::Whole) {
        given = Teaching::Fading::Given(stage, exercise.Steps());
        Progress = quint8(showMe.GiveFirstSteps(stage));
        SolutionProgress = RtBoxNotChosen;
        showMe.PaintGiven();
        showMe.LeaveGivenBox();
        partDone = ShowText::PartDone(stage);
        ShowHelp(partDone, HelpCase::Demonstration);
    }
    record.Start({N[1], N[2]}, State(), given, findSlip.Paper() ? findSlip.Paper()->step : 0);
    speech.SayProblem(N[1], N[2], Score);
    if (!partDone.isEmpty())
        Announcer->Say(Announcer->LastSaid() + QLatin1Char('\n') + partDone);
}

// F3 brings a problem as "New problem" does, and everything that answers "New problem" answers
// it; the new problem is then a find-the-slip problem.
void TKarvelf1::Slip1Click() {
    NewProblem1Click();
    AfterNewProblem(true);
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
    if (const QString holds = findSlip.Holds(now); !holds.isEmpty())
        speech.Say(holds);
}
