#include "karvelf1.h"

#include "demonstration.h"
#include "hinttext.h"

#include <QSignalBlocker>

// "Show me", F2: a teacher working the problem at the board, one step a press, for a learner
// who has not seen the method yet. The program writes each step's digit itself, in a style of
// its own, and says the working; it is no move of the learner's, so it neither scores nor
// answers on the message lines. The learner's next move takes over. After a problem shown to
// its end, the next problems come part-done (teaching/fading.h says how much).

using namespace PaperMethod;
using Teaching::Fading;
using Teaching::Stage;

void TKarvelf1::ConnectShowMe() {
    // After the handlers and the hint's own connections, which recolour the boxes and put the
    // help line away.
    for (int k = 6; k <= 15; ++k) {
        connect(EditBox(k), &TEdit::Click, this, &TKarvelf1::EndShowing);
        connect(EditBox(k), &TEdit::Edited, this, &TKarvelf1::LearnerEdited);
    }
    connect(Hint1, &QAction::triggered, this, &TKarvelf1::EndShowing);
    // Putting the hint away on the panel recolours the box it named, which may be given by now.
    connect(About1, &QAction::triggered, this, &TKarvelf1::EndShowing);
    connect(NewProblem1, &QAction::triggered, this, &TKarvelf1::StartPartDone);
}

void TKarvelf1::Show1Click() {
    if (PanelOpen())
        return;
    //: %1 is the menu item "New problem".
    const QString tryOne =
        tr("That is how it is done. Click '%1' and try one yourself: part of it is done for you.")
            .arg(NewProblem1->text());
    if (SolutionProgress == Done || Progress < 1 || Progress > 10) {
        ShowMeLine(demonstrated ? tryOne : HintText::Done(NewProblem1->text()));
        return;
    }
    const Teaching::Demonstration demonstration(WorkOut({N[1], N[2]}, worksheetLayout));
    const Step *s = demonstration.Shows(Progress);
    if (!s)
        return;
    GiveStep(*s);
    shownBox = EditBox(s->box);
    showMark = true;
    if (demonstration.Finishes(s->number)) {
        Progress = 11;
        SolutionProgress = Done;
        demonstrated = true;
        fading.Demonstrated();
        EditBoxColor(clDefault);
    } else {
        Progress = quint8(s->number + 1);
        SolutionProgress = RtBoxNotChosen;
        EditBoxColor(clSilver);
    }
    PaintGiven();
    const QString working = HintText::Working(*s, false);
    if (demonstrated) {
        // The last step's digit stands in its box; the line says how to go on.
        laHelp->setText(tryOne);
        laHelp->show();
        Announcer->Say(working + QLatin1Char('\n') + tryOne);
        return;
    }
    ShowMeLine(working);
}

// Written with the box's events held back: a digit the program writes is no move, so the
// handlers neither judge it nor touch the message lines.
void TKarvelf1::GiveStep(const Step &s) {
    TEdit *box = EditBox(s.box);
    {
        const QSignalBlocker quiet(box);
        box->setText(QString::number(s.digit));
    }
    givenBoxes.set(std::size_t(s.box));
}

// The given boxes keep their look whatever the handlers did to the colours of all ten.
void TKarvelf1::PaintGiven() {
    for (int k = 6; k <= 15; ++k) {
        if (!GivenBox(k))
            continue;
        TEdit *box = EditBox(k);
        const TColor colour = showMark && box == shownBox ? clHintMark : clGiven;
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
}

// After the handlers have judged it, an edit that leaves the chosen box still to be done was a
// wrong entry; one that merely emptied a box is a correction under way.
void TKarvelf1::LearnerEdited(QObject *Sender) {
    const auto *box = static_cast<TEdit *>(Sender);
    if (SolutionProgress == RtBoxChosen && !box->text().isEmpty())
        fading.WrongDigit();
    EndShowing();
}

void TKarvelf1::StartPartDone() {
    givenBoxes.reset();
    shownBox = nullptr;
    showMark = false;
    demonstrated = false;
    const Stage stage = fading.NextProblem();
    if (stage == Stage::Whole)
        return;
    const Steps steps = WorkOut({N[1], N[2]}, worksheetLayout);
    for (int n : Fading::Given(stage, steps))
        for (const Step &s : steps)
            if (s.number == n)
                GiveStep(s);
    Progress = quint8(Fading::FirstOwnStep(stage, steps));
    SolutionProgress = RtBoxNotChosen;
    PaintGiven();
    // Said with the new problem, which has just been said.
    const QString text = PartDoneText(stage);
    laHelp->setText(text);
    laHelp->show();
    Announcer->Say(Announcer->LastSaid() + QLatin1Char('\n') + text);
}

QString TKarvelf1::PartDoneText(Stage stage) const {
    if (stage == Stage::RowsGiven)
        return tr("The two rows are done for you. Add them up, from the ones.");
    return tr("The first row is done for you. Work the second row, then add them up.");
}

void TKarvelf1::ShowMeLine(const QString &text) {
    laHelp->setText(text);
    laHelp->show();
    Announcer->Say(text);
}
