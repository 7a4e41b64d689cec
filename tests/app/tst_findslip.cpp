// F3, "Find the slip": a worked problem with one slip in it, found and mended by real clicks and
// keys, with F1's two stages and F2; when the teaching sequence brings one unasked; and moves
// that must not break it.

#include "showmelines.h"
#include "sliptext.h"
#include "testmain.h"
#include "window.h"

#include <QClipboard>

Q_DECLARE_METATYPE(PaperMethod::Mistake)

namespace {

// 147 x 32 worked with the carry left out of 4 x 2 + 1 (its tens, Edit7, hold 8): the first row
// reads 284, the second 441 as it should, and the answer, added from them, 4694. Its tens (9)
// and hundreds (6) are wrong only because of the slip.
const QString kWorked[16] = {{},  {},  {},  {},  {},  {},  "2", "8",
                             "4", "4", "4", "1", "4", "6", "9", "4"};
const QString kTask = QStringLiteral("One digit in this problem is a slip.");
const QString kClickIt = QStringLiteral("Click the digit where it happened.");
const QString kFollows =
    QStringLiteral("That digit is wrong, but only because of an earlier slip. Look before it.");
const QString kNamed = QStringLiteral("That was the carry left out: 4 × 2 + 1 = 9.");

// 103 x 34 (412, 309, 3502) worked with the other row's multiplier digit at step 4, 3 x 4 for
// 3 x 3 (the second row's ones, Edit11, hold 2): the second row then reads 312 and the answer,
// added from the rows as they stand, 3532. Its tens (3) are wrong because of the slip; its
// hundreds (5), worked from the second row's 1, come out right all the same. The slip's draws:
// the kinds before it weigh 55, and it is the third of its kind's slips.
const QList<int> k103x34Slip{55, 2};
const QString k103x34Worked[16] = {{},  {},  {},  {},  {},  {},  "4", "1",
                                   "2", "3", "1", "2", "3", "5", "3", "2"};

void PressKey(const Window &w, Qt::Key key) {
    QWidget *focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : w.w, key);
}

// F3 with the generator and the slip's draws scripted: the next problem is n1 x n2, and its
// slip the one `slipDraws` pick, first the kind (by the weights, in the order of the kinds),
// then which of that kind's slips; no draws pick the likeliest kind's first. Worked problems
// come after a whole problem of 80 points, so that a wrong box has points to cost.
void FindTheSlipIn(const Window &w, int n1, int n2, const QList<int> &slipDraws,
                   bool earnFirst = true) {
    if (earnFirst)
        while (w->SolutionProgress != Done)
            w.WorkStep();
    ScriptedRandom script({}, 0);
    ScriptFor(n1, n2, &script);
    for (int draw : slipDraws)
        script.Queue({draw});
    ScopedRandomSource scoped(&script);
    PressKey(w, Qt::Key_F3);
}

// The tests' usual paper: 147 x 32 with the carry left out at step 2.
void FindTheSlipIn147x32(const Window &w, bool earnFirst = true) {
    FindTheSlipIn(w, 147, 32, {}, earnFirst);
}

QString WorkedFault(const Window &w, const QList<int> &worked) {
    for (int k : worked) {
        TEdit *box = w->EditBox(k);
        if (!w->sheet.IsGiven(k) || box->text() != kWorked[k] || !box->isReadOnly())
            return QStringLiteral("Edit%1 '%2', given %3, read-only %4")
                .arg(k)
                .arg(box->text())
                .arg(w->sheet.IsGiven(k))
                .arg(box->isReadOnly());
        if (box->color() != clGiven || w.Shade(box) != kGivenBase ||
            box->palette().color(QPalette::Text) != kGivenDigits)
            return QStringLiteral("Edit%1 not in the given style").arg(k);
    }
    return {};
}

} // namespace

class TstFindSlip : public QObject {
    Q_OBJECT

private slots:
    // The whole problem: the task, a wrong box, a digit that only follows from the slip, a
    // right digit after it, the slip's box, a wrong digit in it, the mending, the slip named,
    // the digits worked from it cleared and worked again, the score all along.
    void wholeProblem() {
        Window w(139, 37);
        QVERIFY(w.ok);
        FindTheSlipIn147x32(w);
        QCOMPARE(w->Score, 80);
        QCOMPARE(w->N[1], 147);
        QCOMPARE(w->laMsgs1->text(), kTask);
        QCOMPARE(w->laMsgs2->text(), kClickIt);
        QVERIFY(!w->laMsgs1->bold());
        QVERIFY2(w->Announcer->LastSaid().startsWith(kTask + '\n' + kClickIt + "\n147 times 32"),
                 qPrintable(w->Announcer->LastSaid()));
        QString fault = WorkedFault(w, {6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QVERIFY(w.ProblemBoxesNotDefault().isEmpty());

        struct Move {
            TEdit *box;
            int score;
            QString help;
        };
        // A right digit before the slip, one that follows from it, a right one after.
        for (const Move &m : {Move{w->Edit8, 78, {}}, Move{w->Edit14, 76, kFollows},
                              Move{w->Edit12, 74, {}}, Move{w->Edit13, 72, kFollows}}) {
            w.Click(m.box);
            QCOMPARE(w->Score, m.score);
            QCOMPARE(w->laMsgs1->text(), QStringLiteral("No, sorry... try again"));
            QCOMPARE(w.HelpText(), m.help);
            QCOMPARE(w->laHelp->isVisible(), !m.help.isEmpty());
            if (!m.help.isEmpty())
                QVERIFY(w->Announcer->LastSaid().endsWith('\n' + m.help));
            // Worked digits cannot be typed over, pasted into or deleted.
            w.Type(m.box, QStringLiteral("5"));
            QTest::keyClick(m.box, Qt::Key_Backspace);
            QGuiApplication::clipboard()->setText(QStringLiteral("7"));
            QTest::keyClick(m.box, Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(w->Score, m.score);
        }
        fault = WorkedFault(w, {6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
        QVERIFY2(fault.isEmpty(), qPrintable(fault));

        w.Click(w->Edit7);
        QCOMPARE(w->Score, 76);
        QCOMPARE(w->laMsgs1->text(), QStringLiteral("Right box, yes"));
        QCOMPARE(w.HelpText(), QString());
        QCOMPARE(QApplication::focusWidget(), w->Edit7);
        QVERIFY(!w->Edit7->isReadOnly());
        QVERIFY(!w->sheet.IsGiven(7));
        QCOMPARE(w->Edit7->color(), clDefault);
        QCOMPARE(w->Edit7->selectedText(), QStringLiteral("8"));
        w.Type(w->Edit7, QStringLiteral("5"));
        QCOMPARE(w->Score, 75);
        QCOMPARE(w->laMsgs1->text(), QStringLiteral("No, sorry..."));
        w->Edit7->selectAll();
        w.Type(w->Edit7, QStringLiteral("9"));
        QCOMPARE(w->Score, 79);
        QCOMPARE(w->laMsgs1->text(), QStringLiteral("Correct digit, good"));
        QCOMPARE(w->laMsgs2->text(), QStringLiteral("Click on the box which should be done next."));
        QCOMPARE(w.HelpText(), kNamed);
        QVERIFY(w->laHelp->isVisible());
        QVERIFY2(w->Announcer->LastSaid().endsWith('\n' + kNamed),
                 qPrintable(w->Announcer->LastSaid()));
        // The tens and hundreds of the answer were worked from the slip: cleared, the drill's
        // again; the rest stand.
        QCOMPARE(int(w->Progress), 8);
        QCOMPARE(w->SolutionProgress, RtBoxNotChosen);
        for (int k : {14, 13}) {
            QVERIFY(w->EditBox(k)->text().isEmpty());
            QVERIFY(!w->sheet.IsGiven(k) && !w->EditBox(k)->isReadOnly());
            QCOMPARE(w->EditBox(k)->color(), clSilver);
        }
        fault = WorkedFault(w, {6, 8, 9, 10, 11, 12, 15});
        QVERIFY2(fault.isEmpty(), qPrintable(fault));

        // The usual steps: a wrong box costs, the next right one earns.
        w.Click(w->Edit13);
        QCOMPARE(w->Score, 77);
        QVERIFY(w.HelpText().isEmpty());
        w.WorkStep();
        QCOMPARE(w->Edit14->text(), QStringLiteral("0"));
        QCOMPARE(int(w->Progress), 9);
        w.WorkStep();
        QCOMPARE(w->Score, 93);
        QCOMPARE(w->SolutionProgress, Done);
        QCOMPARE(w->laMsgs1->text(), QStringLiteral("Problem completed! Well done!"));
        QVERIFY(w->laMsgs1->bold());
        for (int k = 6; k <= 15; ++k)
            QCOMPARE(w->EditBox(k)->text(), QString::number(w->D[k]));
        fault = WorkedFault(w, {6, 8, 9, 10, 11, 12, 15});
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        for (int k : {7, 14, 13})
            QCOMPARE(w->EditBox(k)->color(), clDefault);

        // "New problem" leaves it: a problem like any other, every box the learner's.
        w.Menu(w->NewProblem1);
        QCOMPARE(w->findSlip.Stage(), FindSlip::Phase::None);
        QCOMPARE(w->laMsgs1->text(), QStringLiteral("Now try this one...."));
        for (int k = 6; k <= 15; ++k) {
            QVERIFY(!w->sheet.IsGiven(k) && !w->EditBox(k)->isReadOnly());
            QVERIFY(w->EditBox(k)->text().isEmpty());
        }
        w.WorkStep();
        QCOMPARE(w->Score, 101);
    }

    // A wrong box while the slip is sought costs 2, as any wrong box does; only a digit that is
    // wrong because of the slip gets the word that it follows from one. A digit worked from the
    // slip that comes out right all the same is a right digit like any other.
    void wrongBoxWhileFinding_data() {
        QTest::addColumn<int>("multiplicand");
        QTest::addColumn<int>("multiplier");
        QTest::addColumn<QList<int>>("slipDraws");
        QTest::addColumn<int>("box");
        QTest::addColumn<bool>("follows");
        QTest::newRow("147 x 32: the answer's tens, wrong from the slip")
            << 147 << 32 << QList<int>() << 14 << true;
        QTest::newRow("147 x 32: the answer's thousands, right, not worked from the slip")
            << 147 << 32 << QList<int>() << 12 << false;
        QTest::newRow("147 x 32: a right digit before the slip")
            << 147 << 32 << QList<int>() << 8 << false;
        QTest::newRow("103 x 34: the second row's tens, wrong from the slip")
            << 103 << 34 << k103x34Slip << 10 << true;
        QTest::newRow("103 x 34: the answer's tens, wrong from the slip")
            << 103 << 34 << k103x34Slip << 14 << true;
        QTest::newRow(
            "103 x 34: the answer's hundreds, worked from the slip and right all the same")
            << 103 << 34 << k103x34Slip << 13 << false;
        QTest::newRow("103 x 34: the second row's hundreds, after the slip, not worked from it")
            << 103 << 34 << k103x34Slip << 9 << false;
    }
    void wrongBoxWhileFinding() {
        QFETCH(int, multiplicand);
        QFETCH(int, multiplier);
        QFETCH(QList<int>, slipDraws);
        QFETCH(int, box);
        QFETCH(bool, follows);
        Window w(139, 37);
        QVERIFY(w.ok);
        FindTheSlipIn(w, multiplicand, multiplier, slipDraws);
        QCOMPARE(w->N[1], multiplicand);
        QVERIFY(w->findSlip.Paper());
        if (multiplicand == 103) {
            QCOMPARE(w->findSlip.Paper()->step, 4);
            for (int k = 6; k <= 15; ++k)
                QCOMPARE(w->EditBox(k)->text(), k103x34Worked[k]);
        }
        QCOMPARE(w->Score, 80);
        w.Click(w->EditBox(box));
        QCOMPARE(w->Score, 78);
        QCOMPARE(w->laMsgs1->text(), QStringLiteral("No, sorry... try again"));
        QCOMPARE(w.HelpText(), follows ? kFollows : QString());
        QCOMPARE(w->laHelp->isVisible(), follows);
        QCOMPARE(w->Announcer->LastSaid().contains(kFollows), follows);
        QCOMPARE(w->findSlip.Stage(), FindSlip::Phase::Finding);
    }

    // The slip named once mended: what it was, in a sentence of its kind, and how the step is
    // worked out; a digit from another column by the side it came from, and where the column
    // holds one digit, that digit alone.
    void slipNamed_data() {
        QTest::addColumn<int>("multiplicand");
        QTest::addColumn<int>("multiplier");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("named");
        QTest::newRow("147 x 32, the carry left out of 4 x 2 + 1")
            << 147 << 32 << 2 << "8"
            << "That was the carry left out: 4 × 2 + 1 = 9.";
        QTest::newRow("139 x 37, 7 + 7 with the first row's 9 from the hundreds, to the left")
            << 139 << 37 << 8 << "6"
            << "That was a digit from the column to the left: 7 + 7 = 14.";
        QTest::newRow("139 x 37, 7 + 7 with the first row's 3 from the ones, to the right")
            << 139 << 37 << 8 << "0"
            << "That was a digit from the column to the right: 7 + 7 = 14.";
        QTest::newRow("265 x 22, the thousands' 5 alone, the second row's 3 from the right")
            << 265 << 22 << 10 << "3"
            << "That was a digit from the column to the right. This column holds only the 5.";
        QTest::newRow("265 x 22, the ones' 0 alone, the first row's 3 from the left")
            << 265 << 22 << 7 << "3"
            << "That was a digit from the column to the left. This column holds only the 0.";
    }
    void slipNamed() {
        QFETCH(int, multiplicand);
        QFETCH(int, multiplier);
        QFETCH(int, step);
        QFETCH(QString, entry);
        QFETCH(QString, named);
        const PaperMethod::Problem problem{multiplicand, multiplier};
        const PaperMethod::Diagnosis d = PaperMethod::Diagnose(problem, step, entry.toStdString());
        const PaperMethod::Step s = PaperMethod::WorkOut(problem)[std::size_t(step - 1)];
        QCOMPARE(SlipText::Named(s, d), named);
    }

    // F1 names the row, then the box, whose click then earns nothing; asking costs nothing. The
    // box named wears the hint's mark, as any box F1 names, while the naming stands.
    void hintInTwoStages() {
        Window w(139, 37);
        QVERIFY(w.ok);
        FindTheSlipIn147x32(w);
        const auto marked = [&] {
            QString boxes;
            for (int k = 6; k <= 15; ++k)
                if (w->EditBox(k)->color() == clHintMark && w.Shade(w->EditBox(k)) == kMarkBase)
                    boxes += QStringLiteral(" %1").arg(k);
            return boxes;
        };
        w.PressF1();
        QCOMPARE(w.HelpText(), QStringLiteral("The slip is in the first row."));
        QCOMPARE(w->Announcer->LastSaid(), w.HelpText());
        QCOMPARE(marked(), QString());
        // It stays through a wrong box, and comes back after the reply to a following digit.
        w.Click(w->Edit14);
        QCOMPARE(w.HelpText(), kFollows);
        w.Click(w->Edit6);
        QCOMPARE(w.HelpText(), QStringLiteral("The slip is in the first row."));
        QCOMPARE(w->Score, 76);
        w.PressF1();
        const QString box = QStringLiteral("The slip is in the tens of the first row.");
        QCOMPARE(w.HelpText(), box);
        QCOMPARE(marked(), QStringLiteral(" 7"));
        QCOMPARE(w->Edit7->palette().color(QPalette::Text), kGivenDigits);
        // A digit that follows from the slip is answered; the naming and its mark stand.
        w.Click(w->Edit14);
        QCOMPARE(w.HelpText(), kFollows);
        QCOMPARE(marked(), QStringLiteral(" 7"));
        w.PressF1();
        QCOMPARE(w.HelpText(), box);
        QCOMPARE(marked(), QStringLiteral(" 7"));
        QCOMPARE(w->Score, 74);
        // The panel puts the hint away, and its mark with it.
        w.Menu(w->About1);
        w.Menu(w->About1);
        QCOMPARE(marked(), QString());
        QCOMPARE(w->Edit7->color(), clGiven);
        w.PressF1();
        QCOMPARE(marked(), QStringLiteral(" 7"));
        w.Click(w->Edit7);
        QCOMPARE(w->Score, 74);
        QCOMPARE(marked(), QString());
        QCOMPARE(w->laMsgs1->text(), QStringLiteral("Right box, yes"));
        w.Type(w->Edit7, QStringLiteral("9"));
        QCOMPARE(w->Score, 78);
        QCOMPARE(w.HelpText(), kNamed);
    }

    // Once mended, the slip is named as what it was, whatever its kind, and its working is
    // said to its whole result: 7 x 3 comes to 21, not to the 1 written in the box.
    void namedOnceMended_data() {
        using PaperMethod::Mistake;
        QTest::addColumn<QList<int>>("slipDraws");
        QTest::addColumn<Mistake>("kind");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("digit");
        QTest::addColumn<QString>("named");
        // All on 147 x 32 (294, 441, 4704).
        QTest::newRow("the carry left out, step 5")
            << QList<int>{0, 1} << Mistake::CarryLeftOut << 10 << "4"
            << "That was the carry left out: 4 × 3 + 2 = 14.";
        QTest::newRow("the carry written, step 4")
            << QList<int>{30, 1} << Mistake::CarryWrittenInstead << 11 << "1"
            << "That was the carry written instead of the digit: 7 × 3 = 21.";
        QTest::newRow("the carry added first, step 5")
            << QList<int>{40, 1} << Mistake::CarryAddedBeforeMultiplying << 10 << "4"
            << "That was the carry added before multiplying: 4 × 3 + 2 = 14.";
        QTest::newRow("the other multiplier digit, step 4")
            << QList<int>{55, 3} << Mistake::OtherMultiplierDigit << 11 << "1"
            << "That was the other row's multiplier digit: 7 × 3 = 21.";
        QTest::newRow("a digit from the column to the left, step 8")
            << QList<int>{63, 2} << Mistake::WrongColumn << 14 << "0"
            << "That was a digit from the column to the left: 9 + 1 = 10.";
        QTest::newRow("one row only, step 8")
            << QList<int>{69, 0} << Mistake::OneRowOnly << 14 << "0"
            << "That was a row left out of the sum: 9 + 1 = 10.";
        QTest::newRow("a fact slip, step 4")
            << QList<int>{75, 11, 0} << Mistake::FactSlip << 11 << "1"
            << "That was a slip in the times table: 7 × 3 = 21.";
    }
    void namedOnceMended() {
        QFETCH(QList<int>, slipDraws);
        QFETCH(PaperMethod::Mistake, kind);
        QFETCH(int, box);
        QFETCH(QString, digit);
        QFETCH(QString, named);
        Window w(139, 37);
        QVERIFY(w.ok);
        FindTheSlipIn(w, 147, 32, slipDraws);
        QVERIFY(w->findSlip.Paper());
        QCOMPARE(w->findSlip.Paper()->slip.reading.mistake, kind);
        QCOMPARE(TKarvelf1::StepBox[w->findSlip.Paper()->step], box);
        w.Click(w->EditBox(box));
        QCOMPARE(w->laMsgs1->text(), QStringLiteral("Right box, yes"));
        const int step = w->findSlip.Paper()->step;
        w.Type(w->EditBox(box), digit);
        // Mended: the drill goes on past it (to its end, where nothing was worked from it).
        QVERIFY(w->Progress > step);
        QCOMPARE(w.HelpText(), named);
        QVERIFY(w->laHelp->isVisible());
        QVERIFY2(w->Announcer->LastSaid().endsWith('\n' + named),
                 qPrintable(w->Announcer->LastSaid()));
    }

    // The reply to a digit that only follows from the slip, put away with the help line when
    // the panel opens, stays away once it closes: the next click, on a right digit's box or on
    // the slip's, brings back neither it nor F1's row, and the help line shows whenever it holds
    // a text and only then. F1 and the reply go on as before.
    void replyPutAwayByThePanel_data() {
        QTest::addColumn<bool>("byItsButton"); // the panel closed by its own button
        QTest::addColumn<int>("box");          // the box clicked once it is closed
        QTest::newRow("closed from the menu, then a right digit") << false << 6;
        QTest::newRow("closed by its button, then a right digit") << true << 6;
        QTest::newRow("closed from the menu, then the slip's box") << false << 7;
    }
    void replyPutAwayByThePanel() {
        QFETCH(bool, byItsButton);
        QFETCH(int, box);
        Window w(139, 37);
        QVERIFY(w.ok);
        FindTheSlipIn147x32(w);
        const QString row = QStringLiteral("The slip is in the first row.");
        w.PressF1();
        QCOMPARE(w.HelpText(), row);
        w.Click(w->Edit14);
        QCOMPARE(w.HelpText(), kFollows);
        w.Menu(w->About1);
        QVERIFY(w->Memo1->isVisible());
        QVERIFY(w->laHelp->isHidden() && w.HelpText().isEmpty());
        if (byItsButton)
            w.Click(w->buCloseAbout);
        else
            w.Menu(w->About1);
        QVERIFY(w->Memo1->isHidden() && w->Edit14->isVisible());
        w.Click(w->EditBox(box));
        QCOMPARE(w.HelpText(), QString());
        QVERIFY(w->laHelp->isHidden());
        const auto shows = [&](const QString &text) {
            return w.HelpText() == text && w->laHelp->isVisible();
        };
        if (box == 7) {
            QCOMPARE(w->laMsgs1->text(), QStringLiteral("Right box, yes"));
            w.Type(w->Edit7, QStringLiteral("9"));
            QVERIFY2(shows(kNamed), qPrintable(w.HelpText()));
            return;
        }
        w.Click(w->Edit13);
        QVERIFY2(shows(kFollows), qPrintable(w.HelpText()));
        w.Click(w->Edit8);
        QVERIFY2(shows(row), qPrintable(w.HelpText()));
        w.PressF1();
        QVERIFY2(shows(QStringLiteral("The slip is in the tens of the first row.")),
                 qPrintable(w.HelpText()));
    }

    // F2 writes the right digit in the slip's box, marked and given, at no gain, whether the box
    // was chosen or not; the drill goes on from the first digit cleared. Pressed again, it works
    // the cleared digits one by one.
    void shownByF2_data() {
        QTest::addColumn<bool>("chosen");
        QTest::newRow("before the box is found") << false;
        QTest::newRow("with the box chosen") << true;
    }
    void shownByF2() {
        QFETCH(bool, chosen);
        Window w(139, 37);
        QVERIFY(w.ok);
        FindTheSlipIn147x32(w);
        if (chosen)
            w.Click(w->Edit7);
        const qint32 score = w->Score;
        PressKey(w, Qt::Key_F2);
        QCOMPARE(w->Score, score);
        QCOMPARE(w->Edit7->text(), QStringLiteral("9"));
        QVERIFY(w->sheet.IsGiven(7) && w->Edit7->isReadOnly());
        QCOMPARE(w->Edit7->color(), clHintMark);
        QCOMPARE(w.Shade(w->Edit7), kMarkBase);
        const QString line = QStringLiteral(
            "The slip was here. 4 × 2 = 8, plus the 1 you carried = 9. 9 goes in the box.");
        QCOMPARE(w.HelpText(), line);
        QVERIFY2(w->Announcer->LastSaid().endsWith('\n' + line),
                 qPrintable(w->Announcer->LastSaid()));
        QCOMPARE(int(w->Progress), 8);
        QCOMPARE(w->SolutionProgress, RtBoxNotChosen);
        QVERIFY(w->Edit14->text().isEmpty() && w->Edit13->text().isEmpty());
        QCOMPARE(w->laMsgs2->text(),
                 QStringLiteral("Press F2 again, or click the next box yourself."));
        if (chosen) {
            w.WorkStep();
            w.WorkStep();
            QCOMPARE(w->Score, score + 16);
            QCOMPARE(w->laMsgs1->text(), QStringLiteral("Problem completed! Well done!"));
            return;
        }
        PressKey(w, Qt::Key_F2);
        QCOMPARE(w->Edit14->text(), QStringLiteral("0"));
        QCOMPARE(int(w->Progress), 9);
        PressKey(w, Qt::Key_F2);
        QCOMPARE(w->SolutionProgress, Done);
        QCOMPARE(w->Score, score);
        for (int k = 6; k <= 15; ++k)
            QCOMPARE(w->EditBox(k)->text(), QString::number(w->D[k]));
        PressKey(w, Qt::Key_F2);
        QCOMPARE(w.HelpText(),
                 QStringLiteral("This problem is done. Click 'New problem' for a new one."));
    }

    // Keyboard only: Tab reaches each worked box, whose digit is said, and Return chooses the
    // slip's box. Once mended, a box the mending cleared holds no digit, and none is said.
    void keyboardAndScreenReader() {
        Window w(139, 37);
        QVERIFY(w.ok);
        FindTheSlipIn147x32(w, false);
        w->Edit5->setFocus(Qt::TabFocusReason);
        for (int k : {6, 7}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), w->EditBox(k));
            QCOMPARE(w->Announcer->LastSaid(),
                     QStringLiteral("This box holds %1.").arg(kWorked[k]));
        }
        QTest::keyClick(w->Edit7, Qt::Key_Return);
        QCOMPARE(w->laMsgs1->text(), QStringLiteral("Right box, yes"));
        QCOMPARE(w->Score, 4);
        QTest::keyClick(w->Edit7, Qt::Key_9);
        QCOMPARE(w->Score, 8);
        QCOMPARE(int(w->Progress), 8);
        for (int k = 8; k <= 15; ++k) {
            const QString before = w->Announcer->LastSaid();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), w->EditBox(k));
            if (k == 13 || k == 14) {
                QVERIFY(w->EditBox(k)->text().isEmpty());
                QCOMPARE(w->Announcer->LastSaid(), before);
            } else {
                QCOMPARE(w->Announcer->LastSaid(),
                         QStringLiteral("This box holds %1.").arg(kWorked[k]));
            }
        }
    }

    // Unasked, a find-the-slip problem comes once after a demonstration, its part-done
    // problems and two whole problems in a row with no wrong digit and no help; a wrong digit,
    // a hint or a step shown in the second puts it off. F1 or F2 once the second is finished
    // asks about no step of it: the problem stays clean.
    void comesInTheSequence_data() {
        QTest::addColumn<QString>("slip");
        QTest::addColumn<bool>("due");
        QTest::newRow("both clean") << QString() << true;
        QTest::newRow("a wrong digit in the second") << "digit" << false;
        QTest::newRow("F1 in the second") << "hint" << false;
        QTest::newRow("F2 in the second") << "show" << false;
        QTest::newRow("F1 once the second is finished") << "hint after" << true;
        QTest::newRow("F2 once the second is finished") << "show after" << true;
    }
    void comesInTheSequence() {
        QFETCH(QString, slip);
        QFETCH(bool, due);
        Window w(147, 32);
        QVERIFY(w.ok);
        for (int p = 1; p <= 10; ++p)
            PressKey(w, Qt::Key_F2);
        for (int problem = 1; problem <= 4; ++problem) {
            w.Menu(w->NewProblem1);
            QCOMPARE(w->findSlip.Stage(), FindSlip::Phase::None);
            if (problem == 4 && slip == "digit") {
                w.Click(w.StepBox());
                w.Type(w.StepBox(),
                       QString::number((w->D[TKarvelf1::StepBox[w->Progress]] + 1) % 10));
                w.StepBox()->selectAll();
                w.Type(w.StepBox(), w.StepDigit());
            } else if (problem == 4 && slip == "hint") {
                w.PressF1();
            } else if (problem == 4 && slip == "show") {
                PressKey(w, Qt::Key_F2);
                QVERIFY(w->sheet.IsGiven(TKarvelf1::StepBox[1]));
            }
            while (w->SolutionProgress != Done)
                w.WorkStep();
            if (problem == 4 && slip == "hint after") {
                w.PressF1();
                QCOMPARE(
                    w.HelpText(),
                    QStringLiteral("This problem is done. Click 'New problem' for a new one."));
            } else if (problem == 4 && slip == "show after") {
                PressKey(w, Qt::Key_F2);
                QCOMPARE(
                    w.HelpText(),
                    QStringLiteral("This problem is done. Click 'New problem' for a new one."));
            }
        }
        w.Menu(w->NewProblem1);
        QCOMPARE(w->findSlip.Stage(), due ? FindSlip::Phase::Finding : FindSlip::Phase::None);
        QCOMPARE(w->laMsgs1->text(), due ? kTask : QStringLiteral("Now try this one...."));
        if (!due)
            return;
        // Once: worked to its end, the next problems are plain ones again.
        PressKey(w, Qt::Key_F2);
        while (w->SolutionProgress != Done)
            w.WorkStep();
        for (int problem = 1; problem <= 3; ++problem) {
            w.Menu(w->NewProblem1);
            QCOMPARE(w->findSlip.Stage(), FindSlip::Phase::None);
            while (w->SolutionProgress != Done)
                w.WorkStep();
        }
    }

    // Whatever comes in the middle of it, the score never falls below 0 and the problem can be
    // finished or left: F1, F2 and F3 again, the panel, a paste into the chosen box.
    void badMoves() {
        Window w(139, 37);
        QVERIFY(w.ok);
        FindTheSlipIn147x32(w, false);
        for (int k = 6; k <= 15; ++k)
            w.Click(w->EditBox(k));
        QCOMPARE(w->Score, 4); // only the slip's box earned; the others cost nothing below 0
        QCOMPARE(w->SolutionProgress, RtBoxChosen);
        QGuiApplication::clipboard()->setText(QStringLiteral("99 bottles"));
        w->Edit7->selectAll();
        QTest::keyClick(w->Edit7, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(w->Score, 3);
        w.Menu(w->About1);
        PressKey(w, Qt::Key_F1);
        PressKey(w, Qt::Key_F2);
        QCOMPARE(w->Score, 3);
        w.Menu(w->About1);
        QCOMPARE(w->findSlip.Stage(), FindSlip::Phase::Mending);
        w->Edit7->selectAll();
        w.Type(w->Edit7, QStringLiteral("9"));
        QCOMPARE(w->Score, 7);
        // F3 over the panel leaves both for a new worked problem.
        w.Menu(w->About1);
        PressKey(w, Qt::Key_F3);
        QVERIFY(!w->PanelOpen());
        QCOMPARE(w->findSlip.Stage(), FindSlip::Phase::Finding);
        for (int press = 0; press < 12; ++press)
            PressKey(w, Qt::Key_F2);
        QCOMPARE(w->SolutionProgress, Done);
        QCOMPARE(w->Score, 7);
        for (int k = 6; k <= 15; ++k)
            QCOMPARE(w->EditBox(k)->text(), QString::number(w->D[k]));
    }
};

KARVEL_TEST_MAIN(TstFindSlip)
#include "tst_findslip.moc"
