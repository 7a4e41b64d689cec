#include "karvelf1.h"

#include "demonstration.h"
#include "hinttext.h"
#include "showtext.h"

#include <QSignalBlocker>

#include <utility>

// "Show me", F2: a teacher working the problem at the board, one step a press, for a learner
// who has not seen the method yet. The program writes each step's digit itself, in a style of
// its own, and says the working; it is no move of the learner's, so it neither scores nor
// judges. While it shows, the message lines are its own; the learner's next move takes over,
// and the lines are the drill's again. A digit the program wrote cannot be changed. After a
// problem shown as a worked example, the next problems come part-done (teaching/fading.h says
// how much).

using namespace PaperMethod;
using Teaching::Fading;
using Teaching::Stage;

void TKarvelf1::Show1Click() {
    if (PanelOpen())
        return;
    if (SlipShowMe())
        return;
    if (SolutionProgress == Done || Progress < 1 || Progress > 10) {
        ShowHelp(demonstrated ? ShowText::TryOne(NewProblem1->text())
                              : HintText::Done(NewProblem1->text()),
                 HelpCase::Asked);
        return;
    }
    const Teaching::Demonstration demonstration(WorkOut({N[1], N[2]}, worksheetLayout));
    const Step *s = demonstration.Shows(Progress);
    if (!s)
        return;
    GiveStep(*s);
    shownSteps.push_back(s->number);
    shownBox = EditBox(s->box);
    showMark = true;
    const bool starting = !std::exchange(showingLines, true);
    const QString working = ShowText::Working(*s);
    ShowHelp(working, HelpCase::Demonstration);
    if (demonstration.Finishes(s->number)) {
        Progress = 11;
        SolutionProgress = Done;
        if (demonstration.ShowedTheWork(shownSteps)) {
            demonstrated = true;
            fading.Demonstrated();
            findTheSlip.Demonstrated();
        }
        EditBoxColor(clDefault);
        PaintGiven();
        PointAt(*s, Pointer::ShowMe);
        // The last step's working stays on the help line; the message lines say how to go on.
        laMsgs1->setText(ShowText::Shown());
        laMsgs2->setText(ShowText::TryYourself(NewProblem1->text()));
        SayShown({working, laMsgs1->text(), laMsgs2->text()});
        return;
    }
    Progress = quint8(s->number + 1);
    SolutionProgress = RtBoxNotChosen;
    EditBoxColor(clSilver);
    PaintGiven();
    PointAt(*s, Pointer::ShowMe);
    // Whatever the lines said of the learner's last move, or of a step now done, is gone.
    QStringList lines;
    if (starting)
        lines << ShowText::Showing() << ShowText::TakeOver();
    laMsgs1->setText(ShowText::Showing());
    laMsgs2->setText(ShowText::TakeOver());
    LeaveGivenBox();
    SayShown(lines << working);
}

// Show me's reply: said at once, and the instruction on the lines counts as heard.
void TKarvelf1::SayShown(const QStringList &lines) {
    heardInstruction = laMsgs2->text();
    Announcer->Say(lines.join(QLatin1Char('\n')));
}

// Written with the box's events held back: a digit the program writes is no move, so the
// handlers neither judge it nor touch the message lines. Read-only from then on, so that no
// key, paste or cut can change it.
void TKarvelf1::GiveStep(const Step &s) {
    TEdit *box = EditBox(s.box);
    {
        const QSignalBlocker quiet(box);
        box->setText(QString::number(s.digit));
    }
    box->setReadOnly(true);
    givenBoxes.set(std::size_t(s.box));
}

// The given boxes keep their look whatever the handlers did to the colours of all ten.
void TKarvelf1::PaintGiven() {
    for (int k = 6; k <= 15; ++k) {
        TEdit *box = EditBox(k);
        if (!GivenBox(k) || (box->color() == clWorkMark && pointedBoxes.contains(box)))
            continue;
        // The box F2 just worked wears the hint's mark, and so does the slip's box while F1's
        // naming of it stands.
        const bool named = SlipStage() == SlipPhase::Finding && slipHintsGiven >= 2 &&
                           helpLine == HelpLine::Hint && k == StepBox[Progress];
        const TColor colour = (showMark && box == shownBox) || named ? clHintMark : clGiven;
        // Most moves recolour nothing; a palette change is the costly part of a move.
        if (box->color() == colour && box->palette().color(QPalette::Text) == kGivenText)
            continue;
        box->setColor(colour);
        QPalette p = box->palette();
        p.setColor(QPalette::Text, kGivenText);
        box->setPalette(p);
    }
}

// The learner's move ends the demonstration: the last step shown loses its mark, and the drill
// goes on from the next step by its usual rules.
void TKarvelf1::EndShowing() {
    showMark = false;
    PaintGiven();
    StopPointing(Pointer::ShowMe);
}

// The learner takes over: the message lines are the drill's again. A move in a box has had its
// feedback from the handler, which also gave the instruction if the move chose the right box;
// otherwise the instruction is the drill's next one, to click the next box. F1 is no move the
// drill answers, so it leaves no feedback.
void TKarvelf1::HandBack(bool feedbackToo) {
    if (!std::exchange(showingLines, false) || SolutionProgress == Done)
        return;
    if (feedbackToo)
        laMsgs1->setText(QString());
    if (SolutionProgress == RtBoxNotChosen)
        laMsgs2->setText(tr("Click on the box which should be done next."));
}

// A digit the program wrote takes no keys: the focus, if it is on one, moves to where the
// drill's next move is, the box of the step now to do (not chosen: that is the learner's move).
void TKarvelf1::LeaveGivenBox() {
    bool onGiven = false;
    for (int k = 6; k <= 15; ++k)
        onGiven = onGiven || (GivenBox(k) && EditBox(k)->hasFocus());
    if (onGiven && Progress >= 1 && Progress <= 10)
        EditBox(worksheetLayout.StepBox(Progress))->setFocus(Qt::OtherFocusReason);
}

// A click on a given box is a wrong box like any other, and the help line says why.
void TKarvelf1::AfterShowMeClick(QObject *Sender) {
    HandBack(false);
    EndShowing();
    const auto *box = static_cast<TEdit *>(Sender);
    for (int k = 6; k <= 15; ++k)
        if (EditBox(k) == box && GivenBox(k) && SolutionProgress == RtBoxNotChosen &&
            SlipStage() != SlipPhase::Finding)
            ShowHelp(ShowText::AlreadyDone(), HelpCase::Unasked);
}

// After the handlers have judged it, an edit that leaves the chosen box still to be done was a
// wrong entry; one that merely emptied a box is a correction under way.
void TKarvelf1::LearnerEdited(QObject *Sender) {
    const auto *box = static_cast<TEdit *>(Sender);
    if (SolutionProgress == RtBoxChosen && !box->text().isEmpty())
        fading.WrongDigit();
    HandBack(false);
    EndShowing();
}

// The words that say what is given, said with the new problem; none for a whole problem.
QString TKarvelf1::StartPartDone() {
    for (int k = 6; k <= 15; ++k)
        EditBox(k)->setReadOnly(false);
    givenBoxes.reset();
    shownSteps.clear();
    shownBox = nullptr;
    showMark = false;
    showingLines = false;
    demonstrated = false;
    ForgetPointing();
    const Stage stage = fading.NextProblem();
    if (StartFindTheSlip(stage))
        return QString();
    if (stage == Stage::Whole)
        return QString();
    const Steps steps = WorkOut({N[1], N[2]}, worksheetLayout);
    for (int n : Fading::Given(stage, steps))
        for (const Step &s : steps)
            if (s.number == n)
                GiveStep(s);
    Progress = quint8(Fading::FirstOwnStep(stage, steps));
    SolutionProgress = RtBoxNotChosen;
    PaintGiven();
    LeaveGivenBox();
    const QString text = ShowText::PartDone(stage);
    ShowHelp(text, HelpCase::Demonstration);
    return text;
}
