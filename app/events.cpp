#include "karvelf1.h"

#include "fading.h"
#include "hinttext.h"
#include "showtext.h"
#include "sliptext.h"

#include <QApplication>

// The glue: what the window does for each event of the learner's, in one place. The layout
// binds every box's moves to the drill's own handler first (setupUi connects before anything
// here); each move is then connected once more, to one method below, which notes the move in
// the record and calls each way of helping in the order written there: find the slip, the
// hint, Show me, then the spoken reply, which says the lines as they end up. F1, F2 and F3 are
// no moves the drill judges: their handlers are the glue itself. The ways of helping answer;
// the drill's fields and the message lines are written here, the help line through its writer.
// A new way of helping adds a member and a line in each event it cares about.

using Line = Hints::Reply::Line;
using PaperMethod::StepCount;
using Teaching::Click;
using Teaching::Judged;
using Case = HelpLine::Case;

Teaching::DrillState TKarvelf1::State() const {
    return {Progress, SolutionProgress == RtBoxChosen, SolutionProgress == Done};
}

void TKarvelf1::ConnectEvents() {
    for (TEdit *box : sheet.WorkBoxes()) {
        connect(box, &TEdit::Click, this, &TKarvelf1::AfterBoxClick);
        connect(box, &TEdit::Change, this, &TKarvelf1::AfterBoxChange);
        connect(box, &TEdit::Edited, this, &TKarvelf1::AfterBoxEdit);
    }
    connect(this, &TForm::Create, this, &TKarvelf1::AfterCreate);
    connect(qApp, &QApplication::focusChanged, this, &TKarvelf1::FocusMoved);
    connect(NewProblem1, &QAction::triggered, this, [this] { AfterNewProblem(false); });
    connect(About1, &QAction::triggered, this, &TKarvelf1::AfterPanelCommand);
    // The panel's own button closes it: BuildPanel connects it here when the panel is built.
    connect(this, &TForm::Resize, this, [this] { help.Fit(kSomeComponentsLeftMargin); });
}

// The first problem, once FormCreate has drawn it.
void TKarvelf1::AfterCreate() {
    record.Start({N[1], N[2]}, State());
}

// A click on an answer box, once Edit8Click has judged it.
void TKarvelf1::AfterBoxClick(QObject *Sender) {
    const Click click = record.Clicked(sheet.PlaceOfBox(Sender), State());
    if (click == Click::WrongBox) {
        WriteHelp(hints.AfterWrongBox(Sender));
    } else if (click == Click::RightBox && findSlip.Stage() == FindSlip::Phase::Finding) {
        findSlip.BoxChosen();
        WriteHelp(hints.AfterSlipReply());
    }
    StopPointing(Pointer::Hint);
    WriteHelp(hints.AfterMove());
    HandBack(false);
    EndShowing();
    // A click on a given box is a wrong box like any other, and the help line says why.
    if (sheet.IsGiven(Sender) && SolutionProgress == RtBoxNotChosen &&
        findSlip.Stage() != FindSlip::Phase::Finding)
        help.Show(ShowText::AlreadyDone(), Case::Unasked, false);
    speech.SayReply(Score, help.TakeUnheard());
}

// Every change of an answer box's text, the program's too, once Edit6Change has judged it. The
// slip's right digit mends it, and the slip is named once the move has been judged and its
// reply stands. The hint reads the step's earlier wrong entries from the record before this
// one joins them.
void TKarvelf1::AfterBoxChange(QObject *Sender) {
    QString slipNamed;
    if (findSlip.Stage() == FindSlip::Phase::Mending && record.Judge(State()) == Judged::Right)
        slipNamed = findSlip.Mend();
    StopPointing(Pointer::Hint);
    WriteHelp(hints.AfterMove());
    if (!slipNamed.isEmpty())
        help.Show(slipNamed, Case::Unasked, false);
    const bool newToHint = hints.TakesEntry();
    const Hints::Reply reply = hints.AfterEntry(newToHint);
    WriteHelp(reply);
    record.Changed(sheet.PlaceOfBox(Sender), static_cast<TEdit *>(Sender)->text().toStdString(),
                   newToHint, reply.answer, State());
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
    const Hints::Reply reply = hints.Give(NewProblem1->text());
    WriteHelp(reply);
    record.Hinted(reply.answer, State());
    HandBack(true);
    EndShowing();
}

// F2 works the step the learner is on: on a find-the-slip problem it mends the slip itself, or
// works the current step of those cleared. The drill moves on by what Show me worked; its
// lines are Show me's until the learner takes over.
void TKarvelf1::Show1Click() {
    if (PanelOpen())
        return;
    const bool slip = findSlip.Paper() != nullptr;
    const std::optional<PaperMethod::Step> step = !exercise.OnStep() ? std::nullopt
                                                  : slip             ? exercise.CurrentStep()
                                                                     : showMe.NextStep();
    if (!step) {
        help.Show(showMe.Demonstrated() ? ShowText::TryOne(NewProblem1->text())
                                        : HintText::Done(NewProblem1->text()),
                  Case::Asked, false);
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
            // Where the slip was is the news; why the row starts there would not fit beside it.
            line = SlipText::ShownHere(ShowText::Working(s, false));
        }
        next = findSlip.NextStep(s.number);
    } else if (showMe.Finishes(s.number)) {
        next = StepCount + 1;
        if (showMe.FinishedShowing())
            findSlip.Demonstrated();
    }
    help.Show(line, Case::Demonstration, false);
    Progress = quint8(next);
    const bool finished = next > StepCount;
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

// F3 brings a problem as "New problem" does, and everything that answers "New problem" answers
// it; the new problem is then a find-the-slip problem.
void TKarvelf1::Slip1Click() {
    NewProblem1Click();
    AfterNewProblem(true);
}

// "New problem", once NewProblem1Click has closed the panel and drawn the problem: a
// find-the-slip problem, a part-done one (the words that say what is given are said with it),
// or a whole one. The fading and find-the-slip read the last problem's record before the new
// one starts it again.
void TKarvelf1::AfterNewProblem(bool slipAsked) {
    // Back on a box before Show me gives any: it moves the focus off a given one.
    speech.FocusShowingControl();
    ClearHelp();
    hints.NewProblem();
    sheet.ReleaseAll();
    const Teaching::Stage stage = showMe.NextProblem(record);
    if (pointing.Forget(PanelOpen()))
        showMe.PaintGiven();
    QString partDone;
    std::vector<int> given;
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
        help.Show(partDone, Case::Demonstration, false);
    }
    record.Start({N[1], N[2]}, State(), given, findSlip.Paper() ? findSlip.Paper()->step : 0);
    speech.SayProblem(N[1], N[2], Score);
    if (!partDone.isEmpty())
        speech.SayAgainWith(partDone);
}

// The panel opened or closed, by About1Click or by the panel's own button.
void TKarvelf1::AfterPanelCommand() {
    if (PanelOpen())
        ClearHelp();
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

// What a hint answered, on the help line; the working points at the step's digits first.
void TKarvelf1::WriteHelp(const Hints::Reply &reply) {
    if (reply.pointAtStep)
        PointAt(exercise.CurrentStep(), Pointer::Hint);
    switch (reply.line) {
    case Line::Show:
        help.Show(reply.text, reply.how, reply.answer.stage != Teaching::HintStage::None);
        break;

    case Line::Clear:
        help.Clear();
        StopPointing(Pointer::Hint);
        break;
    case Line::Keep:
        break;
    }
}

// The help line put away with whatever its hint marked.
void TKarvelf1::ClearHelp() {
    help.Clear();
    hints.Unmark();
    StopPointing(Pointer::Hint);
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

// The given digits are repainted whenever the pointing takes a mark away.
void TKarvelf1::PointAt(const PaperMethod::Step &s, Pointer by) {
    if (pointing.Unmark())
        showMe.PaintGiven();
    pointing.PointAt(s, by);
}

void TKarvelf1::StopPointing(Pointer by) {
    if (pointing.Stop(by, PanelOpen()))
        showMe.PaintGiven();
}
