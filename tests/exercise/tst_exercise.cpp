/*
 * Drives the long multiplication window for three-digit by two-digit problems through Qt Test and
 * compares its state with worked-out results. The first group replaces the random source, calls
 * ChooseProb and reads back N, D and the remembered previous problem. The later groups open mostly
 * 147 x 32, send clicks, keys and menu commands, and read Score, Progress, SolutionProgress, the
 * two message labels and the box colours. A slot ending in _data supplies rows to the slot of the
 * same name. Each test builds its own Window, so no score or problem carries over between tests.
 */
#include "papersteps.h"
#include "problem.h"
#include "testmain.h"
#include "window.h"

#include <QAccessible>
#include <QSignalSpy>

#include <climits>
#include <random>

namespace {

// Gives the form the expected values use, such as "147 x 32".
QString ProblemOf(const TKarvelf1 *w) {
    return QStringLiteral("%1 x %2").arg(w->N[1]).arg(w->N[2]);
}

// Every relation of the problem, and the five problem boxes showing its digits.
QString Broken(const TKarvelf1 *w) {
    // An empty string means no fault, here and in the result. The relations are checked first, so
    // a wrong product is reported before a wrong display.
    if (QString fault = ProblemFault(*w); !fault.isEmpty())
        return fault;
    for (int k = 1; k <= 5; ++k)
        if (w->EditBox(k)->text() != QString::number(w->D[k]))
            return QStringLiteral("Edit%1 shows %2").arg(k).arg(w->EditBox(k)->text());
    return {};
}

// Both ends are included: Texts(w, 6, 15) gives ten entries, with Edit6 at index 0.
QStringList Texts(const TKarvelf1 *w, int from, int to) {
    QStringList texts;
    for (int k = from; k <= to; ++k)
        texts << w->EditBox(k)->text();
    return texts;
}

} // namespace

// Qt Test runs the private slots in the order they are declared. The scoring they pin down is +4
// for the right box, +4 for the right digit, -2 for a wrong box and -1 for a wrong change while a
// box is chosen, starting from 0 in a new window.
class TstExercise : public QObject {
    Q_OBJECT

private slots:
    // ---- the generator ----

    void everyProblemFitsAndNeverRepeatsItsPredecessor() {
        // The problem chosen while the window is built is checked too, before the loop asks for
        // more.
        Window w;
        QVERIFY(w.ok);
        QVERIFY2(Broken(w.w).isEmpty(), qPrintable(Broken(w.w)));
        for (int i = 0; i < 3000; ++i) {
            // Taken before ChooseProb, which overwrites N. Both factors must change: after 147 x
            // 32, neither 147 x 21 nor 123 x 32 would pass.
            const int n1 = w->N[1], n2 = w->N[2];
            w->ChooseProb();
            QVERIFY2(Broken(w.w).isEmpty(), qPrintable(Broken(w.w)));
            QVERIFY2(w->N[1] != n1 && w->N[2] != n2,
                     qPrintable(QStringLiteral("%1 x %2 followed %3 x %4")
                                    .arg(w->N[1])
                                    .arg(w->N[2])
                                    .arg(n1)
                                    .arg(n2)));
            // ChooseProb has to store its own result here, because the next call compares its
            // tries with these two values.
            QCOMPARE(w->PrevN1, w->N[1]);
            QCOMPARE(w->PrevN2, w->N[2]);
        }
    }

    // The paper method, asked beside the window, writes exactly the worksheet's digits for
    // every problem the generator draws.
    void paperMethodWritesTheWorksheetsDigits() {
        // The fixed seed makes a failure repeatable with the same standard library. Next returns 0
        // to n - 1, and the distribution includes both of its bounds, hence the n - 1; n must be
        // at least 1.
        class Seeded : public RandomSource {
        public:
            int Next(int n) override {
                return std::uniform_int_distribution<int>(0, n - 1)(m_engine);
            }

        private:
            std::mt19937 m_engine{20261215};
        } seeded;
        // Installed before the window is built, so the opening problem is drawn from the seeded
        // engine as well. The source is declared first and therefore outlives the scope that
        // points to it.
        ScopedRandomSource scoped(&seeded);
        Window w;
        QVERIFY(w.ok);
        QSet<QPair<int, int>> problems;
        for (int i = 0; i < 5000; ++i) {
            w->ChooseProb();
            problems.insert({w->N[1], w->N[2]});
            const PaperMethod::Steps steps = PaperMethod::WorkOut({w->N[1], w->N[2]});
            for (const PaperMethod::Step &s : steps) {
                // The paper method names a cell by row and column. The sheet turns that into an
                // Edit number, which must agree with the window's own step order before the digits
                // are compared.
                const int box = w->sheet.BoxNumber({s.row, s.column});
                QCOMPARE(box, int(TKarvelf1::StepBox[s.number]));
                QVERIFY2(
                    s.digit == w->D[box],
                    qPrintable(QStringLiteral("%1: step %2 writes %3 in Edit%4, which takes %5")
                                   .arg(ProblemOf(w.w))
                                   .arg(s.number)
                                   .arg(s.digit)
                                   .arg(box)
                                   .arg(w->D[box])));
            }
            // A carry out of the last step would need another box to the left, and the worksheet
            // has none for it.
            QCOMPARE(steps.back().carryOut, 0);
        }
        // Guards the test itself: if the generator kept returning to a few problems, the 5000
        // rounds would prove little.
        QVERIFY(problems.size() > 1000);
    }

    // Each row gives the number of the try that receives the scripted draws, the draws, the
    // problem they must produce and the upper bounds the generator must ask for, in order.
    void loosensInStages_data() {
        QTest::addColumn<int>("chosenTry");
        QTest::addColumn<std::vector<int>>("draws");
        QTest::addColumn<QString>("problem");
        QTest::addColumn<std::vector<int>>("asked");
        // The seven bounds asked for on every try. The second, third and fifth draws give the tens
        // and units of N1 and the units of N2; the draw below 2 plus 1 gives the hundreds of N1,
        // and the draw below 3 plus 1 the tens of N2. Later stages replace some of these.
        const std::vector<int> digits{10, 10, 10, 10, 10, 2, 3};
        // Copies the common bounds and appends the extra ones, leaving the common list unchanged
        // for the other rows.
        const auto with = [&](std::initializer_list<int> more) {
            std::vector<int> v = digits;
            v.insert(v.end(), more);
            return v;
        };
        // The partial product for the units digit must fit the three boxes Edit6 to Edit8, and 111
        // x 9 = 999 is the largest value that does.
        QTest::newRow("first try: 100..199 with any units digit; 111 x 19 keeps N3 at 999")
            << 0 << std::vector<int>{1, 1, 1, 1, 9, 0, 0} << "111 x 19" << digits;
        QTest::newRow("first try: 100 x 11 is the smallest problem")
            << 0 << std::vector<int>{1, 0, 0, 1, 1, 0, 0} << "100 x 11" << digits;
        // Here 1 + 1 makes the hundreds digit 2, so two more draws follow: 2 + 1 = 3 for the tens
        // and 3 for the units. A units digit of 4 could overflow three boxes, as 299 x 4 = 1196,
        // while 299 x 3 = 897 fits.
        QTest::newRow("a multiplicand of 2xx redraws the multiplier: units 0..3")
            << 0 << std::vector<int>{9, 9, 9, 9, 9, 1, 2, 2, 3} << "299 x 33" << with({3, 4});
        // The draw below 2 is still requested and returns 1, which would have meant 2xx, but the
        // hundreds digit is forced to 1. With no 2xx there is no redraw, so just the seven common
        // bounds are asked.
        QTest::newRow("after 30000 tries the hundreds digit is 1")
            << 30001 << std::vector<int>{9, 2, 3, 1, 4, 1, 2} << "123 x 34" << digits;
        // A stage begins one try after its limit. This row and the one above share their first six
        // draws and differ in the stage alone.
        QTest::newRow("try 30000 still allows 2xx")
            << 30000 << std::vector<int>{9, 2, 3, 1, 4, 1, 0, 0, 3} << "223 x 13" << with({3, 4});
        // The extra draw, 2, replaces the 9 drawn earlier as the tens digit, turning 199 into 129.
        QTest::newRow("after 50000 the tens digit is 0..2")
            << 50001 << std::vector<int>{9, 9, 9, 9, 5, 1, 2, 2} << "129 x 35" << with({3});
        QTest::newRow("try 55000 still draws the multiplier's tens digit from 1..3")
            << 55000 << std::vector<int>{9, 9, 9, 9, 5, 1, 2, 2} << "129 x 35" << with({3});
        // One more draw below 2 returns 1, and 1 + 1 = 2 replaces the tens digit 3, so 35 becomes
        // 25.
        QTest::newRow("after 55000 the multiplier's tens digit is 1..2")
            << 55001 << std::vector<int>{9, 9, 9, 9, 5, 1, 2, 2, 1} << "129 x 25" << with({3, 2});
        // The last draw is used as it is: 1 replaces the units digit 9, giving 21.
        QTest::newRow("after 57000 the multiplier's units digit is 0..1")
            << 57001 << std::vector<int>{9, 9, 9, 9, 9, 1, 2, 2, 1, 1} << "129 x 21"
            << with({3, 2, 2});
        // The draw for the tens digit is still made and returns 0, yet the result is 129: the
        // fixed 2 overrides it, and the number of draws stays the same.
        QTest::newRow("after 60000 the tens digit is 2")
            << 60001 << std::vector<int>{9, 9, 9, 9, 9, 1, 2, 0, 1, 1} << "129 x 21"
            << with({3, 2, 2});
        // The final draw, below 9, is added to 140: 8 gives 148. The multiplier is fixed at 32
        // whatever was drawn before.
        QTest::newRow("after 64000 only 140..148 x 32")
            << 64001 << std::vector<int>{9, 9, 9, 9, 9, 1, 2, 2, 1, 1, 8} << "148 x 32"
            << with({3, 2, 2, 9});
    }
    void loosensInStages() {
        QFETCH(int, chosenTry);
        QFETCH(std::vector<int>, draws);
        QFETCH(QString, problem);
        QFETCH(std::vector<int>, asked);
        Window w;
        QVERIFY(w.ok);
        // The generator cannot produce 999 for either factor, so the rule against repeating the
        // previous problem cannot reject the scripted try.
        w->PrevN1 = 999;
        w->PrevN2 = 999;
        // Declared outside the block, so its counters can still be read once the random source has
        // been restored.
        TryScript script(chosenTry, draws);
        {
            ScopedRandomSource scoped(&script);
            w->ChooseProb();
        }
        QCOMPARE(ProblemOf(w.w), problem);
        // Tries are numbered from 0, so accepting try 30001 means 30002 were made. This also
        // proves that all the earlier ones were rejected.
        QCOMPARE(script.Tries(), chosenTry + 1);
        // Compares the bounds as well as the problem, so adding, dropping or reordering a draw
        // fails even when the resulting problem is unchanged.
        QCOMPARE(script.AskedOnChosen(), asked);
        QVERIFY2(Broken(w.w).isEmpty(), qPrintable(Broken(w.w)));
    }

    // 100 x 11 puts zeros in the middle and at the end of each row: 100 x 1, then 100 x 1 again,
    // then 100 + 1000 = 1100. A split that dropped zeros would shift the digits.
    void boundaryProblemsSplitIntoDigits() {
        Window w(100, 11);
        QVERIFY(w.ok);
        const auto digits = [&](int from, int to) {
            QString s;
            for (int k = from; k <= to; ++k)
                s += QString::number(w->D[k]);
            return s;
        };
        QCOMPARE(digits(6, 8), QStringLiteral("100"));
        QCOMPARE(digits(9, 11), QStringLiteral("100"));
        QCOMPARE(digits(12, 15), QStringLiteral("1100"));
    }

    // With zeros for every draw, tries 0 to 64000 are all rejected. Try 64001 is the first in the
    // last stage, where 140 + 0 and the fixed 32 are accepted, which makes 64002 tries.
    void allZeroDrawsReach140x32() {
        Window w;
        QVERIFY(w.ok);
        w->PrevN1 = 999;
        w->PrevN2 = 999;
        TryScript zeros(-1, {});
        {
            ScopedRandomSource scoped(&zeros);
            w->ChooseProb();
        }
        QCOMPARE(ProblemOf(w.w), QStringLiteral("140 x 32"));
        QCOMPARE(zeros.Tries(), 64002);
    }

    void failedBatchApologisesAndStartsAnother() {
        Window w;
        QVERIFY(w.ok);
        w->PrevN1 = 999;
        // The last stage can offer nothing but 32 as multiplier, and the earlier stages fail on
        // zero draws, so the batch of tries 0 to 65000 runs out.
        w->PrevN2 = 32; // every try of the first batch is now rejected
        const QStringList before = Texts(w.w, 1, 15);
        QStringList shownMeanwhile;
        // Must exist before ChooseProb runs, since the message boxes open inside that call.
        MessageBoxAnswerer answerer;
        // Records the window at the first box and skips the second, because the list is no longer
        // empty by then.
        answerer.onShown = [&] {
            if (shownMeanwhile.isEmpty())
                shownMeanwhile << w->laMsgs1->text() << Texts(w.w, 1, 15);
        };
        // The draws give 1, 2 and 3 for N1, with 0 + 1 as its hundreds digit, and 2 + 1 and 4 for
        // N2: 123 x 34.
        TryScript script(65001, {1, 2, 3, 3, 4, 0, 2}); // the second batch's first try
        {
            ScopedRandomSource scoped(&script);
            w->ChooseProb();
        }
        QCOMPARE(answerer.texts,
                 QStringList({QStringLiteral(
                                  "Having trouble finding a good question for you. Please press "
                                  "'ok' and I'll try some more. Sorry about this weakness in the "
                                  "program... trying to eliminate it! (You may have to do this "
                                  "several times.)"),
                              QStringLiteral("140 32")}));
        // While the boxes were up the worksheet still showed the old problem.
        QCOMPARE(shownMeanwhile, QStringList{QStringLiteral("One moment please....")} + before);
        QCOMPARE(ProblemOf(w.w), QStringLiteral("123 x 34"));
        QCOMPARE(w->PrevN2, 34);
    }

    // ---- working a problem ----

    void wholeProblemWithoutMistakes() {
        Window w(147, 32);
        QVERIFY(w.ok);
        // The rows of 147 x 32: 294 from the 2, 441 from the 3, and 4704 = 294 + 4410.
        const QStringList expected{"2", "9", "4", "4", "4", "1", "4", "7", "0", "4"};
        for (int step = 1; step <= 10; ++step) {
            QCOMPARE(int(w->Progress), step);
            w.WorkStep();
            // The tenth step is left out because it replaces both messages with the completion
            // text, checked below.
            if (step < 10) {
                QCOMPARE(w->laMsgs1->text(), QStringLiteral("Correct digit, good"));
                QCOMPARE(w->laMsgs2->text(),
                         QStringLiteral("Click on the box which should be done next."));
            }
        }
        QCOMPARE(Texts(w.w, 6, 15), expected);
        // Ten steps at 4 for the box and 4 for the digit.
        QCOMPARE(w->Score, 80);
        QCOMPARE(w->LabelScore->text(), QStringLiteral("Score is 80"));
        // One past the last step: Progress stands at 11 when nothing is left to do.
        QCOMPARE(int(w->Progress), 11);
        QCOMPARE(w->SolutionProgress, Done);
        QCOMPARE(w->laMsgs1->text(), QStringLiteral("Problem completed! Well done!"));
        QVERIFY(w->laMsgs1->bold());
        QCOMPARE(w->laMsgs2->text(), QStringLiteral("          (Click 'New problem' or 'Quit')"));
        for (int k = 6; k <= 15; ++k) {
            QCOMPARE(w->EditBox(k)->color(), clDefault);
            QCOMPARE(w.Shade(w->EditBox(k)), QColor(Qt::white));
        }
        QVERIFY2(w.ProblemBoxesNotDefault().isEmpty(), qPrintable(w.ProblemBoxesNotDefault()));

        // Completed: clicks and typing only empty the feedback line.
        w.Click(w->Edit12);
        QCOMPARE(w->laMsgs1->text(), QString());
        // The edit itself still accepts text, so the 5 lands behind the 4 in Edit9, giving "45",
        // but it is not judged.
        w.Type(w->Edit9, QStringLiteral("5"));
        w.Click(w->Edit6);
        QCOMPARE(w->Score, 80);
        QCOMPARE(int(w->Progress), 11);
        QCOMPARE(w->SolutionProgress, Done);
        QCOMPARE(w->laMsgs2->text(), QStringLiteral("          (Click 'New problem' or 'Quit')"));
        QCOMPARE(w->Edit9->text(), QStringLiteral("45"));
        QCOMPARE(w->Edit6->color(), clDefault);
    }

    // Step 1 of 147 x 32 wants Edit8, so Edit7 and Edit15 are both wrong.
    void wrongBox_data() {
        QTest::addColumn<int>("scoreBefore");
        QTest::addColumn<QString>("gesture");
        QTest::addColumn<int>("scoreAfter");
        QTest::newRow("one click costs 2") << 10 << "click" << 8;
        QTest::newRow("from 1 the score stops at 0") << 1 << "click" << 0;
        QTest::newRow("from 0 it stays 0") << 0 << "click" << 0;
        QTest::newRow("a double click is one click") << 10 << "double" << 8;
        QTest::newRow("two clicks cost 4") << 10 << "twice" << 6;
    }
    void wrongBox() {
        QFETCH(int, scoreBefore);
        QFETCH(QString, gesture);
        QFETCH(int, scoreAfter);
        Window w(147, 32);
        QVERIFY(w.ok);
        w->Score = scoreBefore;
        const QString instruction = w->laMsgs2->text();
        if (gesture == "double") {
            w.DoubleClick(w->Edit7);
        } else {
            w.Click(w->Edit7);
            if (gesture == "twice") {
                // Waits past the double-click interval so that the second click counts as a click
                // of its own and costs another 2.
                QTest::qWait(QApplication::doubleClickInterval() + 50);
                w.Click(w->Edit15);
            }
        }
        QCOMPARE(w->Score, scoreAfter);
        QCOMPARE(w->LabelScore->text(), QStringLiteral("Score is %1").arg(scoreAfter));
        QCOMPARE(w->laMsgs1->text(), QStringLiteral("No, sorry... try again"));
        // A wrong choice changes the feedback line and the score; the instruction, the state and
        // the colours stay as they were.
        QCOMPARE(w->laMsgs2->text(), instruction);
        QCOMPARE(w->SolutionProgress, RtBoxNotChosen);
        for (int k = 6; k <= 15; ++k)
            QCOMPARE(w->EditBox(k)->color(), clSilver);
    }

    void tabDoesNotChooseTheBox() {
        Window w(147, 32);
        QVERIFY(w.ok);
        // Tab from Edit7 lands in Edit8, the box of step 1, without choosing it.
        w->Edit7->setFocus();
        QTest::keyClick(w->Edit7, Qt::Key_Tab);
        QVERIFY(w->Edit8->hasFocus());
        QCOMPARE(w->SolutionProgress, RtBoxNotChosen);
        // Typing while no box is chosen is not judged, even when the digit is right: score, step
        // and feedback do not move.
        QTest::keyClicks(w->Edit8, QStringLiteral("4"));
        QCOMPARE(w->Edit8->text(), QStringLiteral("4"));
        QCOMPARE(w->laMsgs1->text(), QString());
        QCOMPARE(w->Score, 0);
        QCOMPARE(int(w->Progress), 1);

        w.Click(w->Edit8);
        QCOMPARE(w->Score, 4);
        QCOMPARE(w->SolutionProgress, RtBoxChosen);
        QCOMPARE(w->laMsgs1->text(), QStringLiteral("Right box, yes"));
        QCOMPARE(w->laMsgs2->text(), QStringLiteral("Now enter correct digit for that box."));
        QVERIFY(w->Edit8->hasFocus());
        // The box already holds its digit: the next change anywhere completes the step.
        w.Type(w->Edit15, QStringLiteral("3"));
        QCOMPARE(w->Score, 8);
        QCOMPARE(int(w->Progress), 2);
        QCOMPARE(w->Edit15->text(), QStringLiteral("3"));
    }

    // Without a mouse: Return, keypad Enter and the accessibility action Press do what a click
    // does. 147 x 32 at step 1: the box is Edit8, its digit 4; the score starts at 10.
    void keyboardChoosesLikeAClick_data() {
        QTest::addColumn<QString>("gesture");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("typedBefore"); // while no box is chosen
        QTest::addColumn<int>("scoreAfterChoice");
        QTest::addColumn<QString>("typedAfter");
        QTest::addColumn<int>("scoreAfterDigit");
        const QString none;
        QTest::newRow("Return on the step's box: +4, chosen")
            << "Return" << 8 << none << 14 << none << 14;
        QTest::newRow("Return on a wrong box: -2") << "Return" << 7 << none << 8 << none << 8;
        QTest::newRow("keypad Enter on the step's box: +4")
            << "Enter" << 8 << none << 14 << none << 14;
        QTest::newRow("Return on a box holding a wrong digit, then the digit: +4 +4")
            << "Return" << 8 << "5" << 14 << "4" << 18;
        QTest::newRow("Press from another box, then the digit: +4 +4")
            << "Press" << 8 << none << 14 << "4" << 18;
        QTest::newRow("Tab alone onto the step's box: nothing")
            << "Tab" << 8 << none << 10 << none << 10;
    }
    void keyboardChoosesLikeAClick() {
        QFETCH(QString, gesture);
        QFETCH(int, box);
        QFETCH(QString, typedBefore);
        QFETCH(int, scoreAfterChoice);
        QFETCH(QString, typedAfter);
        QFETCH(int, scoreAfterDigit);
        Window w(147, 32);
        QVERIFY(w.ok);
        w->Score = 10;
        TEdit *target = w->EditBox(box);
        // Tab order follows the box numbers here, so Tab from the box before reaches the target.
        TEdit *before = w->EditBox(box - 1);
        before->setFocus();
        QTest::keyClick(before, Qt::Key_Tab);
        QVERIFY(target->hasFocus());
        QTest::keyClicks(target, typedBefore); // the cursor is left after it
        if (gesture == "Return")
            QTest::keyClick(target, Qt::Key_Return);
        else if (gesture == "Enter")
            QTest::keyClick(target, Qt::Key_Enter, Qt::KeypadModifier);
        else if (gesture == "Press") {
            // Moves the focus away first, so the later focus check shows that the action itself
            // brings it to the target.
            w->Edit1->setFocus();
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(target);
            // Stops the test here if there is no interface, as the next lines dereference both
            // pointers.
            QVERIFY(iface && iface->actionInterface());
            QCOMPARE(iface->actionInterface()->actionNames().value(0),
                     QAccessibleActionInterface::pressAction());
            iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        }

        QCOMPARE(w->Score, scoreAfterChoice);
        // The expected state is derived from the score: above 10 the box was accepted, below 10 it
        // was refused, and exactly 10 means nothing was judged, so the welcome text remains.
        const bool chosen = scoreAfterChoice > 10;
        const bool wrong = scoreAfterChoice < 10;
        QCOMPARE(w->SolutionProgress, chosen ? RtBoxChosen : RtBoxNotChosen);
        QCOMPARE(w->laMsgs1->text(), chosen  ? QStringLiteral("Right box, yes")
                                     : wrong ? QStringLiteral("No, sorry... try again")
                                             : QStringLiteral("Welcome to the long "
                                                              "multiplication helper!"));
        QCOMPARE(target->color(), chosen ? clDefault : clSilver);
        QVERIFY(target->hasFocus());
        // With "5" in the box and the cursor behind it, typing 4 without this selection would give
        // "54", a wrong change. Replacing the selection gives "4" and 14 + 4 = 18.
        if (chosen) // the next digit replaces whatever the box holds
            QCOMPARE(target->selectedText(), typedBefore);

        QTest::keyClicks(target, typedAfter);
        QCOMPARE(w->Score, scoreAfterDigit);
        if (!typedAfter.isEmpty()) {
            QCOMPARE(target->text(), typedAfter);
            QCOMPARE(int(w->Progress), 2);
        }
    }

    void onlyTheExactDigitCounts_data() {
        QTest::addColumn<QString>("keys"); // typed into Edit8, whose digit is 4
        QTest::addColumn<int>("score");    // after choosing it (+4)
        QTest::addColumn<int>("progress");
        QTest::addColumn<QString>("feedback");
        // The rows start from the 4 points for choosing the box. In " 4" the blank and then the
        // whole text are each wrong, so 4 - 1 - 1 = 2: the text is compared as it stands, not
        // trimmed or read as a number.
        QTest::newRow("the digit") << "4" << 8 << 2 << "Correct digit, good";
        QTest::newRow("a blank before it: two wrong changes") << " 4" << 2 << 1 << "No, sorry...";
        QTest::newRow("a leading zero") << "04" << 2 << 1 << "No, sorry...";
        QTest::newRow("behind a wrong digit") << "54" << 2 << 1 << "No, sorry...";
        QTest::newRow("a letter") << "a" << 3 << 1 << "No, sorry...";
        // The 4 completes the step and ends the choice, so the 5 that follows is not judged and
        // merely empties the feedback line.
        QTest::newRow("the digit, then more: the step is already done") << "45" << 8 << 2 << "";
        // Deleting counts too: 5 is wrong, the empty box is wrong, then 4 is right, so 4 - 1 - 1 +
        // 4 = 6.
        QTest::newRow("wrong, deleted, right: -1 -1 +4")
            << "5\b4" << 6 << 2 << "Correct digit, good";
    }
    void onlyTheExactDigitCounts() {
        QFETCH(QString, keys);
        QFETCH(int, score);
        QFETCH(int, progress);
        QFETCH(QString, feedback);
        Window w(147, 32);
        QVERIFY(w.ok);
        w.Click(w->Edit8);
        // Keys are sent one at a time, so each is a separate change; \b in a row means pressing
        // Backspace.
        for (QChar key : keys) {
            if (key == u'\b')
                QTest::keyClick(w->Edit8, Qt::Key_Backspace);
            else
                QTest::keyClicks(w->Edit8, QString(key));
        }
        QCOMPARE(w->Score, score);
        QCOMPARE(int(w->Progress), progress);
        QCOMPARE(w->laMsgs1->text(), feedback);
    }

    void typingOverTheSelectedWrongDigitIsOneChange() {
        Window w(147, 32);
        QVERIFY(w.ok);
        w.Click(w->Edit8);
        w.Type(w->Edit8, QStringLiteral("5"));
        QCOMPARE(w->Score, 3);
        // Selecting everything makes the 4 replace the 5 in one change: 3 + 4 = 7. A deletion
        // judged separately would leave 6.
        QTest::keyClick(w->Edit8, Qt::Key_A, Qt::ControlModifier);
        w.Type(w->Edit8, QStringLiteral("4"));
        QCOMPARE(w->Score, 7);
        QCOMPARE(int(w->Progress), 2);
    }

    // The 4 would be right in Edit8, but it goes into Edit13 while Edit8 stays empty, so the
    // change counts as wrong and 4 - 1 = 3.
    void typingElsewhereIsJudgedAgainstTheChosenBox() {
        Window w(147, 32);
        QVERIFY(w.ok);
        w.Click(w->Edit8);
        w.Type(w->Edit13, QStringLiteral("4"));
        QCOMPARE(w->Score, 3);
        QCOMPARE(w->laMsgs1->text(), QStringLiteral("No, sorry..."));
        QCOMPARE(w->Edit13->text(), QStringLiteral("4"));
        QCOMPARE(w->Edit8->text(), QString());
        // Clicking any box while one is chosen only empties the feedback line.
        w.Click(w->Edit8);
        w.Click(w->Edit12);
        QCOMPARE(w->laMsgs1->text(), QString());
        QCOMPARE(w->Score, 3);
        QCOMPARE(w->SolutionProgress, RtBoxChosen);
        QCOMPARE(w->Edit8->color(), clDefault);
        QCOMPARE(w->Edit12->color(), clSilver);
    }

    void coloursFollowTheSteps() {
        Window w(147, 32);
        QVERIFY(w.ok);
        // Returns the first box whose colour property or painted shade is wrong, or an empty
        // string. At most one box may have the default colour; passing 0 matches no box and so
        // expects all ten to be silver.
        const auto check = [&](int defaultBox) {
            for (int k = 6; k <= 15; ++k) {
                const bool isDefault = k == defaultBox;
                if (w->EditBox(k)->color() != (isDefault ? clDefault : clSilver) ||
                    w.Shade(w->EditBox(k)) !=
                        (isDefault ? QColor(Qt::white) : QColor(192, 192, 192)))
                    return QStringLiteral("Edit%1 at step %2").arg(k).arg(w->Progress);
            }
            return QString();
        };
        QCOMPARE(check(0), QString());
        // Stops at step 9, since completing the tenth gives all the answer boxes the default
        // colour.
        for (int step = 1; step <= 9; ++step) {
            TEdit *box = w.StepBox();
            w.Click(box);
            QCOMPARE(check(TKarvelf1::StepBox[step]), QString());
            w.Type(box, w.StepDigit());
            // The finished box keeps the default colour until the next box is chosen.
            QCOMPARE(check(TKarvelf1::StepBox[step]), QString());
        }
    }

    // ---- a new problem, as the menu starts it ----

    void newProblemWhileABoxIsChosenCostsAPointPerFilledBox() {
        Window w(147, 32);
        QVERIFY(w.ok);
        for (int step = 1; step <= 3; ++step)
            w.WorkStep();
        w.Click(w->Edit11);
        // Three finished steps give 24 points, and choosing Edit11 for step 4 adds 4.
        QCOMPARE(w->Score, 28);
        QVERIFY2(w.ProblemBoxesNotDefault().isEmpty(), qPrintable(w.ProblemBoxesNotDefault()));
        QSignalSpy changes(w->Edit6, &TEdit::Change);
        // Attached before the menu command so they count the changes made while clearing; spies[0]
        // watches Edit6.
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (int k = 6; k <= 15; ++k)
            spies.push_back(std::make_unique<QSignalSpy>(w->EditBox(k), &TEdit::Change));
        ScriptedRandom script;
        ScopedRandomSource scoped(ScriptFor(123, 21, &script));
        w.Menu(w->NewProblem1);
        // Edit6, Edit7 and Edit8 held text: one change each, each judged wrong.
        for (int k = 6; k <= 15; ++k)
            QCOMPARE(spies[k - 6]->count(), k <= 8 ? 1 : 0);
        // Edit11 is still the chosen box during the clearing and is empty, so each of the three
        // changes costs a point: 28 - 3.
        QCOMPARE(w->Score, 25);
        QCOMPARE(ProblemOf(w.w), QStringLiteral("123 x 21"));
        QCOMPARE(int(w->Progress), 1);
        QCOMPARE(w->SolutionProgress, RtBoxNotChosen);
        QCOMPARE(w->laMsgs1->text(), QStringLiteral("Now try this one...."));
        QCOMPARE(w->laMsgs2->text(), QString());
        QCOMPARE(Texts(w.w, 6, 15), QStringList(10, QString()));
        for (int k = 6; k <= 15; ++k) {
            QCOMPARE(w->EditBox(k)->color(), clSilver);
            QVERIFY(w->EditBox(k)->isEnabled());
        }
        QVERIFY2(w.ProblemBoxesNotDefault().isEmpty(), qPrintable(w.ProblemBoxesNotDefault()));
    }

    // The clearing is judged under the old step against the new digits: if the chosen box
    // still holds what is now its right digit, that change completes the step.
    void newProblemCanCountAClearedBoxAsARightDigit() {
        Window w(147, 32);
        QVERIFY(w.ok);
        w.Click(w->Edit8);
        w.Type(w->Edit8, QStringLiteral("5"));
        w.Type(w->Edit6, QStringLiteral("1"));
        // Choosing Edit8 gives 4. The 5 typed there costs 1, and the 1 typed in Edit6 costs
        // another, because Edit8 still holds the wrong digit.
        QCOMPARE(w->Score, 2);
        ScriptedRandom script;
        // 125 x 1 = 125 ends in 5, the digit left in Edit8. Edit6 is cleared first, while Edit8
        // still holds it, so that change earns 4 and completes the step; with no box chosen any
        // more, clearing Edit8 costs nothing.
        ScopedRandomSource scoped(ScriptFor(125, 21, &script)); // D[8] is now 5
        w.Menu(w->NewProblem1);
        QCOMPARE(w->Score, 6);
        // This prompt remains from the step completed during the clearing; when no step is
        // completed, the line is empty after a new problem.
        QCOMPARE(w->laMsgs2->text(), QStringLiteral("Click on the box which should be done next."));
        QCOMPARE(w->laMsgs1->text(), QStringLiteral("Now try this one...."));
        QCOMPARE(int(w->Progress), 1);
        QCOMPARE(w->SolutionProgress, RtBoxNotChosen);
    }

    // Both rows end with filled boxes but none chosen: four steps leave the problem unfinished,
    // ten complete it. The second also shows that the bold completion message returns to normal
    // weight.
    void newProblemWithoutAChosenBoxCostsNothing_data() {
        QTest::addColumn<int>("stepsDone");
        QTest::newRow("mid-problem, no box chosen") << 4;
        QTest::newRow("after completion") << 10;
    }
    void newProblemWithoutAChosenBoxCostsNothing() {
        QFETCH(int, stepsDone);
        Window w(147, 32);
        QVERIFY(w.ok);
        for (int step = 1; step <= stepsDone; ++step)
            w.WorkStep();
        const int score = w->Score;
        w.Menu(w->NewProblem1);
        QCOMPARE(w->Score, score);
        QVERIFY(!w->laMsgs1->bold());
        QCOMPARE(w->laMsgs1->text(), QStringLiteral("Now try this one...."));
        QCOMPARE(int(w->Progress), 1);
        for (int k = 6; k <= 15; ++k)
            QCOMPARE(w->EditBox(k)->color(), clSilver);
    }

    void scoreStaysAtTheTopOfItsRange() {
        Window w(147, 32);
        QVERIFY(w.ok);
        // Adding 4 here would pass INT_MAX, and signed overflow is undefined in C++, so the score
        // must be limited before the addition can overflow. The digit then adds to a score already
        // at the limit.
        w->Score = INT_MAX - 2;
        w.Click(w->Edit8);
        QCOMPARE(w->Score, INT_MAX);
        w.Type(w->Edit8, QStringLiteral("4"));
        QCOMPARE(w->Score, INT_MAX);
        QCOMPARE(w->LabelScore->text(), QStringLiteral("Score is %1").arg(INT_MAX));
    }
};

// The class uses Q_OBJECT inside a .cpp file, so its moc output is included after the class
// definition.
KARVEL_TEST_MAIN(TstExercise)
#include "tst_exercise.moc"
