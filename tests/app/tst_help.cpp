// F1, help for a learner who is stuck: each stage of the hint through real key presses, what
// a hint costs, and when the help line empties again.

#include "testmain.h"
#include "window.h"

namespace {

// Works every step before `step`, so that `step` is the one to do.
void WorkTo(const Window &w, int step) {
    while (w->Progress < step)
        w.WorkStep();
}

} // namespace

class TstHelp : public QObject {
    Q_OBJECT

private slots:
    // Each stage of the hint, and each kind of slip it names, for 147 x 32 (294, 441, 4704)
    // and 139 x 37 (973, 417, 5143).
    void stages_data() {
        QTest::addColumn<int>("n1");
        QTest::addColumn<int>("n2");
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("choose");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("presses");
        QTest::addColumn<QString>("hint");
        QTest::newRow("which box")
            << 147 << 32 << 1 << false << "" << 1 << "Next: the ones of the first row: 7 × 2.";
        QTest::newRow("which box, with a carry")
            << 147 << 32 << 5 << false << "" << 1
            << "Next: the hundreds of the second row: 4 × 3, plus the 2 you carried.";
        QTest::newRow("which box, a column of the sum")
            << 139 << 37 << 9 << false << "" << 1
            << "Next: the hundreds of the answer: 9 + 1, plus the 1 you carried.";
        QTest::newRow("which box, the ones of the answer")
            << 147 << 32 << 7 << false << "" << 1
            << "Next: the ones of the answer: bring down the 4.";
        QTest::newRow("how, F1 again")
            << 147 << 32 << 1 << false << "" << 2 << "7 × 2 = 14: write 4 and carry 1.";
        QTest::newRow("how, the box chosen")
            << 139 << 37 << 2 << true << "" << 1
            << "3 × 7 = 21, plus the 6 you carried = 27: write 7 and carry 2.";
        QTest::newRow("how, the last of a row")
            << 147 << 32 << 3 << true << "" << 1 << "1 × 2 = 2: write 2.";
        QTest::newRow("how, a column of the sum")
            << 147 << 32 << 8 << true << "" << 1
            << "Add this column: 9 + 1 = 10: write 0 and carry 1.";
        QTest::newRow("how, a column with a carry")
            << 139 << 37 << 9 << true << "" << 1
            << "Add this column: 9 + 1, plus the 1 you carried = 11: write 1 and carry 1.";
        QTest::newRow("how, the thousands with a carry")
            << 139 << 37 << 10 << true << "" << 1
            << "Add this column: 4, plus the 1 you carried = 5: write 5.";
        QTest::newRow("how, the ones of the answer")
            << 147 << 32 << 7 << true << "" << 1
            << "Nothing to add in this column: bring down the 4.";
        QTest::newRow("slip: the carry left out")
            << 139 << 37 << 2 << true << "1" << 1
            << "You wrote 1: that is 3 × 7 without the 6 you carried.";
        QTest::newRow("slip: the carry written")
            << 139 << 37 << 2 << true << "2" << 1
            << "You wrote 2: that is the carry. The box takes the ones of the result.";
        QTest::newRow("slip: carried before multiplying")
            << 139 << 37 << 2 << true << "3" << 1
            << "You wrote 3: you added the 6 you carried before multiplying. Multiply first.";
        QTest::newRow("slip: the other row's multiplier digit")
            << 139 << 37 << 2 << true << "5" << 1
            << "You wrote 5: that is multiplying by 3, but this row is multiplied by 7.";
        QTest::newRow("slip: a column of the sum without its carry")
            << 139 << 37 << 9 << true << "0" << 1
            << "You wrote 0: that is this column without the 1 you carried.";
        QTest::newRow("slip: a digit of the next column")
            << 139 << 37 << 9 << true << "4" << 1
            << "You wrote 4: the 4 you used stands in the next column. Add only this column.";
        QTest::newRow("slip: the right digit behind a wrong one")
            << 139 << 37 << 2 << true << "47" << 1
            << "You wrote 47: the 7 is right, but a box takes one digit only.";
        QTest::newRow("slip: none that fits")
            << 139 << 37 << 2 << true << "6" << 1
            << "You wrote 6. Look again: 3 × 7, plus the 6 you carried.";
        QTest::newRow("slip, then how to put it right")
            << 139 << 37 << 2 << true << "1" << 2
            << "Click the box and type the digit: it replaces yours.";
        QTest::newRow("slip, put right, then the working")
            << 139 << 37 << 2 << true << "1" << 3
            << "3 × 7 = 21, plus the 6 you carried = 27: write 7 and carry 2.";
    }
    void stages() {
        QFETCH(int, n1);
        QFETCH(int, n2);
        QFETCH(int, step);
        QFETCH(bool, choose);
        QFETCH(QString, typed);
        QFETCH(int, presses);
        QFETCH(QString, hint);
        Window w(n1, n2);
        QVERIFY(w.ok);
        QVERIFY(w->laHelp->isHidden());
        WorkTo(w, step);
        TEdit *box = w.StepBox();
        if (choose)
            w.Click(box);
        w.Type(box, typed);
        QCOMPARE(box->text(), typed);
        const QString feedback = w->laMsgs1->text(), instruction = w->laMsgs2->text();
        const qint32 score = w->Score;
        for (int i = 0; i < presses; ++i)
            w.PressF1();
        QCOMPARE(w->laHelp->text(), hint);
        QVERIFY(w->laHelp->isVisible());
        QCOMPARE(w->Announcer->LastSaid(), hint);
        // Asking costs nothing and moves nothing.
        QCOMPARE(w->Score, score);
        QCOMPARE(int(w->Progress), step);
        QCOMPARE(w->laMsgs1->text(), feedback);
        QCOMPARE(w->laMsgs2->text(), instruction);
        // Only the box a hint names is marked, and only until it is chosen.
        for (int k = 6; k <= 15; ++k) {
            const bool marked = !choose && k == TKarvelf1::StepBox[step];
            QCOMPARE(w->EditBox(k)->color() == clHintMark, marked);
        }
        if (!choose)
            QCOMPARE(w.Shade(box), QColor(0xFF, 0xFF, 0x80));
    }

    // A hint that named the box or gave the digit takes that move's points; the next step
    // earns them again.
    void scoring_data() {
        QTest::addColumn<int>("pressesBeforeChoosing");
        QTest::addColumn<int>("pressesAfterChoosing");
        QTest::addColumn<int>("forChoosing");
        QTest::addColumn<int>("forTheDigit");
        QTest::newRow("no hint") << 0 << 0 << 4 << 4;
        QTest::newRow("the box named") << 1 << 0 << 0 << 4;
        QTest::newRow("the box named and the working given") << 2 << 0 << 0 << 0;
        QTest::newRow("the working given after choosing") << 0 << 1 << 4 << 0;
    }
    void scoring() {
        QFETCH(int, pressesBeforeChoosing);
        QFETCH(int, pressesAfterChoosing);
        QFETCH(int, forChoosing);
        QFETCH(int, forTheDigit);
        Window w(147, 32);
        QVERIFY(w.ok);
        w.WorkStep(); // 8
        for (int i = 0; i < pressesBeforeChoosing; ++i)
            w.PressF1();
        w.Click(w->Edit11); // a wrong box costs what it always costs
        QCOMPARE(w->Score, 6);
        w.Click(w.StepBox());
        QCOMPARE(w->Score, 6 + forChoosing);
        QCOMPARE(w->LabelScore->text(), QStringLiteral("Score is %1").arg(6 + forChoosing));
        QCOMPARE(w->laMsgs1->text(), QStringLiteral("Right box, yes"));
        for (int i = 0; i < pressesAfterChoosing; ++i)
            w.PressF1();
        w.Type(w.StepBox(), QStringLiteral("5")); // wrong: 4 x 2 + 1 = 9
        QCOMPARE(w->Score, 5 + forChoosing);
        QTest::keyClick(w.StepBox(), Qt::Key_Backspace);
        w.Type(w.StepBox(), w.StepDigit());
        QCOMPARE(int(w->Progress), 3);
        QCOMPARE(w->Score, 4 + forChoosing + forTheDigit);
        QCOMPARE(w->laMsgs1->text(), QStringLiteral("Correct digit, good"));
        QCOMPARE(w->laMsgs2->text(), QStringLiteral("Click on the box which should be done next."));
        w.WorkStep();
        QCOMPARE(w->Score, 12 + forChoosing + forTheDigit);
    }

    // What a wrong entry looks like gives nothing away; putting it right as the hint says
    // replaces the entry with one click and one key, and earns the full points.
    void puttingASlipRight() {
        Window w(139, 37);
        QVERIFY(w.ok);
        w.WorkStep();
        w.Click(w.StepBox());
        w.Type(w.StepBox(), QStringLiteral("1"));
        QCOMPARE(w->Score, 11);
        w.PressF1();
        w.PressF1();
        QCOMPARE(w->laHelp->text(),
                 QStringLiteral("Click the box and type the digit: it replaces yours."));
        w.Click(w.StepBox());
        w.Type(w.StepBox(), QStringLiteral("7"));
        QCOMPARE(w->Edit7->text(), QStringLiteral("7"));
        QCOMPARE(int(w->Progress), 3);
        QCOMPARE(w->Score, 15);
    }

    // The help line empties when the step moves on, a new problem starts or the panel opens,
    // and when the entry it spoke of changes; the mark goes with it.
    void helpLineEmpties_data() {
        QTest::addColumn<QString>("event");
        QTest::newRow("the step moves on") << "step";
        QTest::newRow("a new problem") << "new problem";
        QTest::newRow("the panel opens") << "panel";
        QTest::newRow("the entry it spoke of changes") << "entry";
    }
    void helpLineEmpties() {
        QFETCH(QString, event);
        Window w(147, 32);
        QVERIFY(w.ok);
        w.PressF1();
        QVERIFY(w->laHelp->isVisible());
        if (event == "step") {
            w.WorkStep();
        } else if (event == "new problem") {
            w.Menu(w->NewProblem1);
            QCOMPARE(w->Edit8->color(), clSilver);
        } else if (event == "panel") {
            w.Menu(w->About1);
            QVERIFY(w->Memo1->isVisible());
            w.PressF1(); // no help over the panel
            QVERIFY(w->laHelp->text().isEmpty());
            w.Menu(w->About1);
            QCOMPARE(w->Edit8->color(), clSilver);
            // Back on the worksheet the hint begins again with the box; it stays named.
            w.PressF1();
            QVERIFY(w->laHelp->text().startsWith(QStringLiteral("Next: ")));
            QCOMPARE(w->Edit8->color(), clHintMark);
            w.Click(w->Edit8);
            QCOMPARE(w->Score, 0);
            w.Menu(w->About1);
        } else {
            w.Click(w->Edit8);
            w.Type(w->Edit8, QStringLiteral("1"));
            w.PressF1();
            QVERIFY(w->laHelp->text().startsWith(QStringLiteral("You wrote 1")));
            QTest::keyClick(w->Edit8, Qt::Key_Backspace);
        }
        QVERIFY(w->laHelp->text().isEmpty());
        QVERIFY(w->laHelp->isHidden());
        for (int k = 6; k <= 15; ++k)
            QVERIFY(w->EditBox(k)->color() != clHintMark);
    }

    void afterCompletion() {
        Window w(147, 32);
        QVERIFY(w.ok);
        while (w->SolutionProgress != Done)
            w.WorkStep();
        w.PressF1();
        QCOMPARE(w->laHelp->text(),
                 QStringLiteral("This problem is done. Click 'New problem' for a new one."));
        QCOMPARE(w->Score, 80);
        QCOMPARE(w->laMsgs1->text(), QStringLiteral("Problem completed! Well done!"));
    }

    // The answer boxes say where help is, the hint and the worked example, to the eye and to a
    // screen reader.
    void findingIt() {
        Window w;
        QVERIFY(w.ok);
        for (int k = 6; k <= 15; ++k) {
            QCOMPARE(w->EditBox(k)->toolTip(),
                     QStringLiteral("Press F1 for a hint, F2 to see how it is done"));
            QVERIFY(w->EditBox(k)->accessibleDescription().contains(QStringLiteral("F1")));
            QVERIFY(w->EditBox(k)->accessibleDescription().contains(QStringLiteral("F2")));
        }
        for (int k = 1; k <= 5; ++k)
            QVERIFY(w->EditBox(k)->toolTip().isEmpty());
    }
};

KARVEL_TEST_MAIN(TstHelp)
#include "tst_help.moc"
