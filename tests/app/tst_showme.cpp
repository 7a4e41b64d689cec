// F2, "Show me": a problem worked step by step by the program through real key presses, the
// learner taking over, and the part-done problems that follow a whole demonstration.

#include "seededrandom.h"
#include "showmelines.h"
#include "testmain.h"
#include "window.h"

#include <random>

using Teaching::Stage;

Q_DECLARE_METATYPE(Teaching::Stage)

namespace {

// The working of each step of 147 x 32 (294, 441, 4704), as F1 words it.
const QStringList kWorking{
    QStringLiteral("7 × 2 = 14. Write 4 and carry 1."),
    QStringLiteral("4 × 2 = 8, plus the 1 you carried = 9. Write 9."),
    QStringLiteral("1 × 2 = 2. Write 2."),
    // The second row's first step says why the row starts under the tens.
    QStringLiteral("7 × 3 = 21. Write 1 and carry 2. The 3 of 32 stands for 30, so this row starts "
                   "under the tens."),
    QStringLiteral("4 × 3 = 12, plus the 2 you carried = 14. Write 4 and carry 1."),
    QStringLiteral("1 × 3 = 3, plus the 1 you carried = 4. Write 4."),
    QStringLiteral("Nothing to add in this column. Write 4."),
    QStringLiteral("Add this column: 9 + 1 = 10. Write 0 and carry 1."),
    QStringLiteral("Add this column: 2 + 4, plus the 1 you carried = 7. Write 7."),
    QStringLiteral("Nothing to add in this column. Write 4.")};

void PressF2(const Window &w) {
    QWidget *focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : w.w, Qt::Key_F2);
}

// Whether the colour is drawn inside the box: a digit's strokes are solid in their colour.
bool DrawnIn(const Window &w, QWidget *box, const QColor &colour) {
    const QImage shot = w->grab(QRect(box->mapTo(w.w, QPoint(0, 0)), box->size())).toImage();
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixelColor(x, y) == colour)
                return true;
    return false;
}

// What is wrong with the given boxes: exactly `given` wear the given style, with its own digit,
// the one the last press worked (`shown`, 0 for none) on the hint's mark.
QString GivenFault(const Window &w, const QList<int> &given, int shown) {
    for (int k = 6; k <= 15; ++k) {
        TEdit *box = w->EditBox(k);
        const bool isGiven = given.contains(k);
        if (w->GivenBox(k) != isGiven)
            return QStringLiteral("Edit%1 %2 given").arg(k).arg(isGiven ? "not" : "wrongly");
        if (!isGiven)
            continue;
        const TColor colour = k == shown ? clHintMark : clGiven;
        if (box->color() != colour || w.Shade(box) != (k == shown ? kMarkBase : kGivenBase))
            return QStringLiteral("Edit%1 is %2, shown as %3")
                .arg(k)
                .arg(box->color(), 0, 16)
                .arg(w.Shade(box).name());
        // A selected digit is drawn in the selection's colours.
        if (box->palette().color(QPalette::Text) != kGivenDigits ||
            (!box->hasSelectedText() && !DrawnIn(w, box, kGivenDigits)))
            return QStringLiteral("Edit%1's digit is not in the given colour").arg(k);
        if (box->text() != QString::number(w->D[k]))
            return QStringLiteral("Edit%1 holds '%2'").arg(k).arg(box->text());
    }
    return {};
}

QList<int> BoxesOfSteps(int first, int last) {
    QList<int> boxes;
    for (int step = first; step <= last; ++step)
        boxes << TKarvelf1::StepBox[step];
    return boxes;
}

} // namespace

class TstShowMe : public QObject {
    Q_OBJECT

private slots:
    // Each press works one step: its digit in the given style on the hint's mark, the steps
    // before it given, its working on the help line and said; the score and the message lines
    // stay. After the tenth the line says how to go on.
    void wholeDemonstration_data() {
        QTest::addColumn<int>("presses");
        for (int p = 1; p <= 10; ++p)
            QTest::newRow(qPrintable(QStringLiteral("%1 presses").arg(p))) << p;
    }
    void wholeDemonstration() {
        QFETCH(int, presses);
        Window w(147, 32);
        QVERIFY(w.ok);
        for (int p = 1; p <= presses; ++p)
            PressF2(w);
        const QString working = kWorking.at(presses - 1);
        QCOMPARE(w->laHelp->text(), presses < 10 ? working : kTryOne);
        QVERIFY(w->laHelp->isVisible());
        QCOMPARE(w->Announcer->LastSaid(),
                 presses < 10 ? working : working + QLatin1Char('\n') + kTryOne);
        QCOMPARE(int(w->Progress), presses + 1);
        QCOMPARE(w->SolutionProgress, presses < 10 ? RtBoxNotChosen : Done);
        QCOMPARE(w->Score, 0);
        QCOMPARE(w->LabelScore->text(), QStringLiteral("Score is 0"));
        QCOMPARE(w->laMsgs1->text(), QStringLiteral("Welcome to the long multiplication helper!"));
        QVERIFY(!w->laMsgs1->bold());
        QCOMPARE(w->laMsgs2->text(),
                 QStringLiteral("Click on the box which should be done first."));
        const int shown = TKarvelf1::StepBox[presses];
        const QString fault = GivenFault(w, BoxesOfSteps(1, presses), shown);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        // The boxes still to come stay silver and empty.
        for (int step = presses + 1; step <= 10; ++step) {
            TEdit *box = w->EditBox(TKarvelf1::StepBox[step]);
            QCOMPARE(box->color(), clSilver);
            QVERIFY(box->text().isEmpty());
        }
        QVERIFY(w.ProblemBoxesNotDefault().isEmpty());
    }

    // Started in the middle, over a wrong entry in the chosen box: the rest of the problem from
    // the step the learner is on; the learner's own digits keep their look.
    void startedMidProblem() {
        Window w(147, 32);
        QVERIFY(w.ok);
        for (int step = 1; step <= 3; ++step)
            w.WorkStep();
        w.Click(w->Edit11);
        w.Type(w->Edit11, QStringLiteral("5"));
        QCOMPARE(w->Score, 27);
        PressF2(w);
        QCOMPARE(w->Edit11->text(), QStringLiteral("1"));
        QCOMPARE(int(w->Progress), 5);
        QCOMPARE(w->SolutionProgress, RtBoxNotChosen);
        QCOMPARE(w->Score, 27);
        QCOMPARE(w->laMsgs1->text(), QStringLiteral("No, sorry..."));
        QCOMPARE(w->laMsgs2->text(), QStringLiteral("Now enter correct digit for that box."));
        QCOMPARE(w->laHelp->text(), kWorking.at(3));
        while (w->SolutionProgress != Done)
            PressF2(w);
        QCOMPARE(w->Score, 27);
        QString fault = GivenFault(w, BoxesOfSteps(4, 10), 12);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        for (int k : {6, 7, 8}) {
            QCOMPARE(w->EditBox(k)->color(), clDefault);
            QCOMPARE(w->EditBox(k)->text(), QString::number(w->D[k]));
        }
        // The learner's next move takes the mark off; the boxes stay given.
        w.Click(w->Edit8);
        fault = GivenFault(w, BoxesOfSteps(4, 10), 0);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QCOMPARE(w->Score, 27);
    }

    // A move of the learner's ends the demonstration: the steps shown stay given, and the move
    // itself counts by the usual rules.
    void aMoveEndsIt_data() {
        QTest::addColumn<QString>("move");
        QTest::addColumn<int>("score");
        QTest::addColumn<QString>("feedback");
        QTest::newRow("the next box clicked") << "next box" << 12 << "Right box, yes";
        QTest::newRow("a given box clicked: a wrong box")
            << "given box" << 6 << "No, sorry... try again";
        QTest::newRow("a digit typed before choosing") << "digit" << 8 << "";
    }
    void aMoveEndsIt() {
        QFETCH(QString, move);
        QFETCH(int, score);
        QFETCH(QString, feedback);
        Window w(147, 32);
        QVERIFY(w.ok);
        w.WorkStep(); // 8 points
        PressF2(w);
        PressF2(w);
        QCOMPARE(int(w->Progress), 4);
        if (move == "next box")
            w.Click(w->Edit11);
        else if (move == "given box")
            w.Click(w->Edit7);
        else
            w.Type(w->Edit8, QStringLiteral("3"));
        QCOMPARE(w->Score, score);
        QCOMPARE(w->laMsgs1->text(), feedback);
        QVERIFY(w->laHelp->isHidden());
        const QString fault = GivenFault(w, {7, 6}, 0);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        // The learner finishes with the usual points; a problem not shown to its end brings
        // no part-done problem.
        while (w->SolutionProgress != Done)
            w.WorkStep();
        QCOMPARE(w->Score, score + (move == "next box" ? 4 : 8) + 6 * 8);
        QCOMPARE(w->laMsgs1->text(), QStringLiteral("Problem completed! Well done!"));
        QCOMPARE(w->Edit11->color(), clDefault);
        QCOMPARE(w->Edit6->color(), clGiven);
        w.Menu(w->NewProblem1);
        QCOMPARE(int(w->Progress), 1);
        QVERIFY(w->laHelp->isHidden());
        QVERIFY2(GivenFault(w, {}, 0).isEmpty(), qPrintable(GivenFault(w, {}, 0)));
    }

    // After a whole demonstration: the rows given, then the first row, then whole problems.
    // A click on a given box costs what any wrong box costs; the rest earns as always.
    void partDoneProblems() {
        Window w(147, 32);
        QVERIFY(w.ok);
        for (int p = 1; p <= 10; ++p)
            PressF2(w);
        struct Expected {
            Stage stage;
            int firstOwn;
            QString line;
        };
        const QList<Expected> stages{{Stage::RowsGiven, 7, kRowsGivenLine},
                                     {Stage::FirstRowGiven, 4, kFirstRowGivenLine},
                                     {Stage::Whole, 1, QString()}};
        qint32 score = 0;
        for (const Expected &e : stages) {
            w.Menu(w->NewProblem1);
            QCOMPARE(w->FadingStage(), e.stage);
            QCOMPARE(int(w->Progress), e.firstOwn);
            QCOMPARE(w->SolutionProgress, RtBoxNotChosen);
            QCOMPARE(w->laMsgs1->text(), QStringLiteral("Now try this one...."));
            QCOMPARE(w->laHelp->text(), e.line);
            QCOMPARE(w->laHelp->isVisible(), !e.line.isEmpty());
            if (!e.line.isEmpty())
                QVERIFY2(w->Announcer->LastSaid().endsWith(QLatin1Char('\n') + e.line),
                         qPrintable(w->Announcer->LastSaid()));
            QString fault = GivenFault(w, BoxesOfSteps(1, e.firstOwn - 1), 0);
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
            QCOMPARE(w->Score, score);
            // Earn something, so that the wrong box has points to cost.
            w.WorkStep();
            score += 8;
            if (e.firstOwn > 1) {
                w.Click(w->Edit8);
                score -= 2;
                QCOMPARE(w->laMsgs1->text(), QStringLiteral("No, sorry... try again"));
                QCOMPARE(w->Score, score);
                QCOMPARE(w->LabelScore->text(), QStringLiteral("Score is %1").arg(score));
                QCOMPARE(w->SolutionProgress, RtBoxNotChosen);
            }
            while (w->SolutionProgress != Done) {
                w.WorkStep();
                score += 8;
            }
            QCOMPARE(w->Score, score);
            QCOMPARE(w->laMsgs1->text(), QStringLiteral("Problem completed! Well done!"));
            QVERIFY(w->laMsgs1->bold());
            fault = GivenFault(w, BoxesOfSteps(1, e.firstOwn - 1), 0);
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
            for (int step = e.firstOwn; step <= 10; ++step)
                QCOMPARE(w->EditBox(TKarvelf1::StepBox[step])->color(), clDefault);
        }
    }

    // Two or more wrong digits in a part-done problem bring the same stage once more.
    void repeat_data() {
        QTest::addColumn<int>("wrongDigits");
        QTest::addColumn<Stage>("next");
        QTest::newRow("none") << 0 << Stage::FirstRowGiven;
        QTest::newRow("one") << 1 << Stage::FirstRowGiven;
        QTest::newRow("two") << 2 << Stage::RowsGiven;
        QTest::newRow("three") << 3 << Stage::RowsGiven;
    }
    void repeat() {
        QFETCH(int, wrongDigits);
        QFETCH(Stage, next);
        Window w(147, 32);
        QVERIFY(w.ok);
        for (int p = 1; p <= 10; ++p)
            PressF2(w);
        w.Menu(w->NewProblem1);
        QCOMPARE(w->FadingStage(), Stage::RowsGiven);
        w.Click(w.StepBox());
        for (int i = 0; i < wrongDigits; ++i) {
            w.StepBox()->selectAll();
            w.Type(w.StepBox(), QString::number((w->D[15] + 1 + i) % 10));
            QCOMPARE(w->laMsgs1->text(), QStringLiteral("No, sorry..."));
        }
        w.StepBox()->selectAll();
        w.Type(w.StepBox(), w.StepDigit());
        while (w->SolutionProgress != Done)
            w.WorkStep();
        w.Menu(w->NewProblem1);
        QCOMPARE(w->FadingStage(), next);
        if (next == Stage::RowsGiven) {
            // Once more only: a clean or a struggling repeat moves on alike.
            w.Click(w.StepBox());
            for (int i = 0; i < 2; ++i) {
                w.StepBox()->selectAll();
                w.Type(w.StepBox(), QString::number((w->D[15] + 1 + i) % 10));
            }
            w.StepBox()->selectAll();
            w.Type(w.StepBox(), w.StepDigit());
            while (w->SolutionProgress != Done)
                w.WorkStep();
            w.Menu(w->NewProblem1);
            QCOMPARE(w->FadingStage(), Stage::FirstRowGiven);
        }
    }

    // The part-done problems are the problems the drill would have drawn anyway.
    void sameProblemsDrawn() {
        QList<int> drawn[2];
        for (int demonstrate : {0, 1}) {
            SeededRandom source(2012);
            ScopedRandomSource scoped(&source);
            Window w(147, 32);
            QVERIFY(w.ok);
            if (demonstrate)
                for (int p = 1; p <= 10; ++p)
                    PressF2(w);
            for (int i = 0; i < 4; ++i) {
                w.Menu(w->NewProblem1);
                drawn[demonstrate] << w->N[1] << w->N[2];
            }
        }
        QCOMPARE(drawn[1], drawn[0]);
    }

    // The box F1 named and F2 then worked keeps the given look when the panel puts the hint
    // away, and after it.
    void givenOverThePanel() {
        Window w(147, 32);
        QVERIFY(w.ok);
        w.PressF1();
        QCOMPARE(w->Edit8->color(), clHintMark);
        PressF2(w);
        w.Menu(w->About1);
        w.Menu(w->About1);
        const QString fault = GivenFault(w, {8}, 0);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // F2 on a finished problem points to "New problem"; over the panel it does nothing.
    void nothingToShow_data() {
        QTest::addColumn<QString>("when");
        QTest::addColumn<QString>("line");
        QTest::newRow("the learner finished")
            << "finished"
            << "This problem is done. Click 'New problem' for a new one.";
        QTest::newRow("the demonstration finished") << "shown" << kTryOne;
        QTest::newRow("the panel open") << "panel"
                                        << "";
    }
    void nothingToShow() {
        QFETCH(QString, when);
        QFETCH(QString, line);
        Window w(147, 32);
        QVERIFY(w.ok);
        if (when == "finished")
            while (w->SolutionProgress != Done)
                w.WorkStep();
        else if (when == "shown")
            for (int p = 1; p <= 10; ++p)
                PressF2(w);
        else
            w.Menu(w->About1);
        const QString said = w->Announcer->LastSaid();
        const qint32 score = w->Score;
        const int progress = w->Progress;
        PressF2(w);
        QCOMPARE(w->laHelp->text(), line);
        QCOMPARE(w->laHelp->isVisible(), !line.isEmpty());
        QCOMPARE(w->Announcer->LastSaid(), line.isEmpty() ? said : line);
        QCOMPARE(w->Score, score);
        QCOMPARE(int(w->Progress), progress);
        if (when == "panel") {
            QVERIFY(w->Memo1->isVisible());
            for (int k = 6; k <= 15; ++k)
                QVERIFY(w->EditBox(k)->text().isEmpty());
        }
    }
};

KARVEL_TEST_MAIN(TstShowMe)
#include "tst_showme.moc"
