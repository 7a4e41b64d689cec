#include "dialogs.h"
#include "karvelf1.h"
#include "random.h"

quint8 TKarvelf1::Digit() {
    return quint8(Random(10));
}

void TKarvelf1::ChooseProb() {
    quint16 C2 = 0;
    bool OK = false;

    laMsgs1->setText(tr("One moment please...."));
    laMsgs2->setText(QString());

    for (;;) {
        C2 = 0;
        do {
            OK = true;
            for (quint8 C1 = 1; C1 <= 5; ++C1)
                D[C1] = Digit();
            D[1] = quint8(1 + Random(2));
            D[4] = quint8(1 + Random(3));

            // The longer a batch runs, the narrower the draws, so that it ends in a problem
            // that surely fits the worksheet.
            if (C2 > 30000)
                D[1] = 1;
            if (C2 > 50000)
                D[2] = quint8(Random(3));
            if (D[1] == 2) {
                D[4] = quint8(1 + Random(3));
                D[5] = quint8(Random(4));
            }
            if (C2 > 55000)
                D[4] = quint8(1 + Random(2));
            if (C2 > 57000)
                D[5] = quint8(Random(2));
            if (C2 > 60000)
                D[2] = 2;
            if (C2 > 64000) {
                D[1] = 1;
                D[2] = 4;
                D[3] = quint8(Random(9));
                D[4] = 3;
                D[5] = 2;
            }

            N[1] = 100 * D[1] + 10 * D[2] + D[3];
            N[2] = 10 * D[4] + D[5];
            if (N[1] == PrevN1)
                OK = false;
            if (N[2] == PrevN2)
                OK = false;
            N[3] = D[5] * N[1];
            N[4] = D[4] * N[1];
            N[5] = N[1] * N[2];
            if (!PaperMethod::Problem{N[1], N[2]}.FitsWorksheet())
                OK = false;
            ++C2;
        } while (!OK && C2 <= 65000);

        if (OK)
            break;
        ShowMessage(tr(
            "Having trouble finding a good question for you. Please press 'ok' and I'll try some "
            "more. Sorry about this weakness in the program... trying to eliminate it! (You may "
            "have to do this several times.)"));
        ShowMessage(
            QStringLiteral("%1%2%3 %4%5").arg(D[1]).arg(D[2]).arg(D[3]).arg(D[4]).arg(D[5]));
    }

    PrevN1 = N[1];
    PrevN2 = N[2];

    // The problem fits the worksheet: three, three and four digits. The layout says which row
    // takes which product and where each digit stands, the sheet which box stands there.
    for (const PaperMethod::Step &s : WorkOut({N[1], N[2]}, sheet.Layout()))
        D[sheet.StepBoxNumber(s.number)] = quint8(s.digit);

    for (int k = 1; k <= 5; ++k)
        EditBox(k)->setText(QString::number(D[k]));
    // Each box that still holds text runs Edit6Change as it is emptied, under the old step.
    for (TEdit *box : sheet.WorkBoxes())
        box->setText(QString());
    Progress = 1;
    SolutionProgress = RtBoxNotChosen;
    laMsgs1->setBold(false);
    laMsgs1->setText(tr("Now try this one...."));
    for (TEdit *box : sheet.WorkBoxes())
        box->setEnabled(true);
}
