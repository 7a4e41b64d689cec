#include "karvelf1.h"

#include <limits>

void TKarvelf1::ShowScore() {
    LabelScore->setText(QStringLiteral("Score is ") + QString::number(Score));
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
        return Progress >= 1 && Progress <= 10 && Sender == EditBox(StepBox[Progress]);
    };

    laMsgs1->setText(QString());
    if (SolutionProgress != RtBoxNotChosen)
        return;
    if (!RightBox()) {
        laMsgs1->setText(QStringLiteral("No, sorry... try again"));
        DecScore(2);
        return;
    }
    IncScore(4);
    SolutionProgress = RtBoxChosen;
    laMsgs1->setText(QStringLiteral("Right box, yes"));
    laMsgs2->setText(QStringLiteral("Now enter correct digit for that box."));
    EditBoxColor(clSilver);
    TEdit *box = EditBox(StepBox[Progress]);
    box->setEnabled(true);
    box->setColor(clDefault);
    box->setFocus();
}

void TKarvelf1::Edit6Change(QObject *) {
    // Whichever box changed, the box of the current step is the one judged.
    const auto RightValue = [&] {
        if (Progress < 1 || Progress > 10)
            return false;
        const int k = StepBox[Progress];
        return EditBox(k)->text() == QString::number(D[k]);
    };

    laMsgs1->setText(QString());
    if (SolutionProgress != RtBoxChosen)
        return;
    if (!RightValue()) {
        DecScore(1);
        laMsgs1->setText(QStringLiteral("No, sorry..."));
        return;
    }
    IncScore(4);
    ++Progress;
    SolutionProgress = RtBoxNotChosen;
    laMsgs1->setText(QStringLiteral("Correct digit, good"));
    laMsgs2->setText(QStringLiteral("Click on the box which should be done next."));
    for (int k = 6; k <= 15; ++k)
        EditBox(k)->setEnabled(true);
    if (Progress == 11) {
        SolutionProgress = Done;
        laMsgs1->setBold(true);
        laMsgs1->setText(QStringLiteral("Problem completed! Well done!"));
        EditBoxColor(clDefault);
        laMsgs2->setText(QStringLiteral("          (Click 'New problem' or 'Quit')"));
    }
}
