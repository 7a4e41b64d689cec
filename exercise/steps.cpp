#include "karvelf1.h"

#include <limits>

void TKarvelf1::ShowScore() {
    //: %1 is the score, a whole number that can grow past 1000.
    LabelScore->setText(tr("Score is %1").arg(Score));
}

void TKarvelf1::IncScore(quint8 amount) {
    // No upper limit of its own, but at the very top the score stays put instead of wrapping.
    constexpr qint32 top = std::numeric_limits<qint32>::max();
    Score = Score > top - amount ? top : Score + amount;
    ShowScore();
}

void TKarvelf1::DecScore(quint8 amount) {
    Score = Score - amount;
    if (Score < 0)
        Score = 0;
    ShowScore();
}

void TKarvelf1::Edit8Click(QObject *Sender) {
    const auto RightBox = [&] {
        return PaperMethod::IsStep(Progress) && Sender == sheet.StepBox(Progress);
    };

    laMsgs1->setText(QString());
    if (SolutionProgress != RtBoxNotChosen)
        return;
    if (!RightBox()) {
        laMsgs1->setText(tr("No, sorry... try again"));
        DecScore(2);
        return;
    }
    IncScore(hints.NamedBox() ? 0 : 4);
    SolutionProgress = RtBoxChosen;
    laMsgs1->setText(tr("Right box, yes"));
    laMsgs2->setText(tr("Now enter correct digit for that box."));
    EditBoxColor(clSilver);
    TEdit *box = sheet.StepBox(Progress);
    box->setEnabled(true);
    box->setColor(clDefault);
    box->setFocus();
}

void TKarvelf1::Edit6Change(QObject *) {
    // Whichever box changed, the box of the current step is the one judged.
    const auto RightValue = [&] {
        if (!PaperMethod::IsStep(Progress))
            return false;
        const int k = sheet.StepBoxNumber(Progress);
        return EditBox(k)->text() == QString::number(D[k]);
    };

    laMsgs1->setText(QString());
    if (SolutionProgress != RtBoxChosen)
        return;
    if (!RightValue()) {
        DecScore(1);
        laMsgs1->setText(tr("No, sorry..."));
        return;
    }
    IncScore(hints.GaveDigit() ? 0 : 4);
    Progress = quint8(findSlip.NextStep(Progress));
    SolutionProgress = RtBoxNotChosen;
    laMsgs1->setText(tr("Correct digit, good"));
    laMsgs2->setText(tr("Click on the box which should be done next."));
    for (TEdit *box : sheet.WorkBoxes())
        box->setEnabled(true);
    if (Progress == 11) {
        SolutionProgress = Done;
        laMsgs1->setBold(true);
        laMsgs1->setText(tr("Problem completed! Well done!"));
        EditBoxColor(clDefault);
        // The hint names the menu items by their captions, so it always matches the menu bar.
        //: The ten blanks indent the hint; %1 and %2 are the menu items "New problem" and "Quit".
        laMsgs2->setText(tr("          (Click '%1' or '%2')").arg(NewProblem1->text(), N1->text()));
    }
}
