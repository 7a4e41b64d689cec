// F1, help for a learner who is stuck: each stage of the hint through real key presses, what
// a hint costs, and when the help line empties again.

#include "testmain.h"
#include "window.h"

#include "hinttext.h"

#include <QAccessible>
#include <QClipboard>
#include <QRegularExpression>

namespace {

// Works every step before `step`, so that `step` is the one to do.
void WorkTo(const Window &w, int step) {
    while (w->Progress < step)
        w.WorkStep();
}

// What a screen reader hears of a hint in English: the signs of a working in words.
QString Heard(QString text) {
    return text.replace(QStringLiteral(" × "), QStringLiteral(" times "))
        .replace(QStringLiteral(" = "), QStringLiteral(" is "))
        .replace(QStringLiteral(" + "), QStringLiteral(" plus "));
}

// An entry pasted over whatever the box holds, in one change.
void Paste(TEdit *box, const QString &text) {
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

} // namespace

class TstHelp : public QObject {
    Q_OBJECT

private slots:
    // Each stage of the hint, and each kind of slip it names, for 147 x 32 (294, 441, 4704)
    // and 139 x 37 (973, 417, 5143). A slip the method can name shows without F1.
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
        QTest::newRow("which box, a column of the sum: the carry that came in")
            << 139 << 37 << 9 << false << "" << 1
            << "Next: the hundreds of the answer: 9 + 1, plus the 1 you carried.";
        // 9 + 1 = 10 passes a 1 on and took none in; 2 + 4 + 1 = 7 took the 1 in and passes
        // nothing on: the carry named is the one that came in.
        QTest::newRow("which box, a column of the sum passing a carry on: none came in")
            << 147 << 32 << 8 << false << "" << 1 << "Next: the tens of the answer: 9 + 1.";
        QTest::newRow("which box, a column of the sum taking a carry in: none passed on")
            << 147 << 32 << 9 << false << "" << 1
            << "Next: the hundreds of the answer: 2 + 4, plus the 1 you carried.";
        QTest::newRow("which box, the ones of the answer: no digit said")
            << 147 << 32 << 7 << false << "" << 1
            << "Next: the ones of the answer: only the first row has a digit there.";
        QTest::newRow("which box, a column of one digit and a carry")
            << 139 << 37 << 10 << false << "" << 1
            << "Next: the thousands of the answer: 4, plus the 1 you carried.";
        QTest::newRow("the working, the first of the second row: why it starts under the tens")
            << 147 << 32 << 4 << false << "" << 2
            << "7 × 3 = 21. Write 1 and carry 2. The 3 of 32 stands for 30, so this row starts "
               "under the tens.";
        QTest::newRow("the work, the first of the second row: why it starts under the tens")
            << 139 << 37 << 4 << true << "" << 1
            << "Work out 9 × 3. The 3 of 37 stands for 30, so this row starts under the tens.";
        QTest::newRow("F1 again: the working, the work having been said")
            << 147 << 32 << 1 << false << "" << 2 << "7 × 2 = 14. Write 4 and carry 1.";
        QTest::newRow("the box chosen: the work first")
            << 139 << 37 << 2 << true << "" << 1 << "Work out 3 × 7, then add the 6 you carried.";
        QTest::newRow("the box chosen, F1 twice: the working")
            << 139 << 37 << 2 << true << "" << 2
            << "3 × 7 = 21, plus the 6 you carried = 27. Write 7 and carry 2.";
        QTest::newRow("the working, the last of a row")
            << 147 << 32 << 3 << true << "" << 2 << "1 × 2 = 2. Write 2.";
        QTest::newRow("the work, a column of the sum")
            << 147 << 32 << 8 << true << "" << 1 << "Work out 9 + 1.";
        QTest::newRow("the working, a column of the sum")
            << 147 << 32 << 8 << true << "" << 2
            << "Add this column: 9 + 1 = 10. Write 0 and carry 1.";
        QTest::newRow("the working, a column with a carry")
            << 139 << 37 << 9 << true << "" << 2
            << "Add this column: 9 + 1, plus the 1 you carried = 11. Write 1 and carry 1.";
        QTest::newRow("the work, the thousands with a carry")
            << 139 << 37 << 10 << true << "" << 1 << "Add the 1 you carried to the 4.";
        QTest::newRow("the working, the thousands with a carry")
            << 139 << 37 << 10 << true << "" << 2
            << "Add this column: 4, plus the 1 you carried = 5. Write 5.";
        QTest::newRow("the work, the ones of the answer: the shift")
            << 147 << 32 << 7 << true << "" << 1
            << "Only the first row reaches the ones column: the second row starts under the tens.";
        QTest::newRow("the working, the ones of the answer")
            << 147 << 32 << 7 << true << "" << 2 << "Nothing to add in this column. Write 4.";
        QTest::newRow("unasked: the carry left out")
            << 139 << 37 << 2 << true << "1" << 0 << "You wrote 1. You left out the 6 you carried.";
        QTest::newRow("unasked: the carry left out in the second row, as a product")
            << 147 << 32 << 5 << true << "2" << 0 << "You wrote 2. You left out the 2 you carried.";
        QTest::newRow("unasked: the carry written")
            << 139 << 37 << 2 << true << "2" << 0
            << "You wrote 2. That is the carry. The box takes the ones digit of your working.";
        QTest::newRow("unasked: the carry added first, or multiplied too")
            << 139 << 37 << 2 << true << "3" << 0
            << "You wrote 3. It looks as if you added the 6 before multiplying. Work out 3 × 7 "
               "first, then add the 6.";
        QTest::newRow("unasked: the other row's multiplier digit")
            << 139 << 37 << 2 << true << "5" << 0
            << "You wrote 5. That is multiplying by 3, but this row is multiplied by 7.";
        QTest::newRow("unasked: a basic fact, 9 x 6 for 9 x 7")
            << 139 << 37 << 1 << true << "4" << 0 << "You wrote 4. Check 9 × 7 again.";
        QTest::newRow("unasked: a column of the sum without its carry")
            << 139 << 37 << 9 << true << "0" << 0 << "You wrote 0. You left out the 1 you carried.";
        QTest::newRow("unasked: the second row not shifted")
            << 139 << 37 << 9 << true << "4" << 0
            << "You wrote 4. The second row starts one column further left, so its 4 is not in "
               "this column.";
        QTest::newRow("unasked: one row of the column")
            << 147 << 32 << 8 << true << "9" << 0
            << "You wrote 9. That is only the first row's 9. Add the 1 under it too.";
        QTest::newRow("unasked: one row of the column with the carry that came in")
            << 199 << 35 << 9 << true << "0" << 0
            << "You wrote 0. That is the first row's 9 plus the 1 you carried. Add the 9 under it "
               "too.";
        QTest::newRow("unasked: the other row of the column with the carry that came in")
            << 109 << 36 << 9 << true << "3" << 0
            << "You wrote 3. That is the second row's 2 plus the 1 you carried. Add the 6 above it "
               "too.";
        QTest::newRow("unasked: one row of the column, the carry left out too")
            << 109 << 36 << 9 << true << "6" << 0
            << "You wrote 6. That is only the first row's 6. Add the 2 under it and the 1 you "
               "carried too.";
        QTest::newRow("unasked: a digit of the next column where the column has one digit")
            << 132 << 21 << 7 << true << "3" << 0
            << "You wrote 3. That 3 stands in the next column.";
        QTest::newRow("unasked: a digit of the next column in a sum of two")
            << 139 << 37 << 8 << true << "6" << 0
            << "You wrote 6. The 9 in this sum belongs to the next column.";
        QTest::newRow("unasked: the right digit behind a wrong one")
            << 139 << 37 << 2 << true << "47" << 0 << "You wrote 47. A box takes one digit only.";
        QTest::newRow("unasked: a long paste, its beginning")
            << 139 << 37 << 2 << true << "01234567" << 0
            << "You wrote 01234…. A box takes one digit only.";
        QTest::newRow("unasked: the whole result")
            << 139 << 37 << 2 << true << "27" << 0
            << "You wrote 27. That is the whole result: the box takes its ones, and the tens are "
               "carried.";
        QTest::newRow("F1 after a digit no slip fits: the work")
            << 139 << 37 << 2 << true << "6" << 1 << "Work out 3 × 7, then add the 6 you carried.";
        QTest::newRow("a slip, then the work")
            << 139 << 37 << 2 << true << "1" << 1 << "Work out 3 × 7, then add the 6 you carried.";
        QTest::newRow("a slip, the work, then the working and how to put it in")
            << 139 << 37 << 2 << true << "1" << 2
            << "3 × 7 + 6 = 27. Carry 2. Click the box and type 7. It replaces yours.";
        QTest::newRow("a slip that said the work: the working next")
            << 139 << 37 << 2 << true << "3" << 1
            << "3 × 7 + 6 = 27. Carry 2. Click the box and type 7. It replaces yours.";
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
        QCOMPARE(w.HelpText(), hint);
        QVERIFY(w->laHelp->isVisible());
        // Asked, the hint is said alone; unasked, with the reply to the move. A screen reader
        // hears the signs in words; the line keeps them.
        const QString said =
            presses ? hint
                    : QStringLiteral("No, sorry...\n%1\n%2").arg(w->LabelScore->text(), hint);
        QCOMPARE(w->Announcer->LastSaid(), said);
        QCOMPARE(QAccessible::queryAccessibleInterface(w->Announcer)->text(QAccessible::Name),
                 Heard(said));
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

    // Every stage against every kind of step: a hint that named the box takes the points for
    // choosing it, one that let the digit be read off takes the points for the digit, and the
    // rest give nothing away. A wrong entry costs 1 as always.
    void scoring_data() {
        QTest::addColumn<int>("n1");
        QTest::addColumn<int>("n2");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("pressesBeforeChoosing");
        QTest::addColumn<QString>("wrong");
        QTest::addColumn<int>("pressesAfterChoosing");
        QTest::addColumn<int>("forChoosing");
        QTest::addColumn<int>("forTheDigit");
        QTest::newRow("no hint") << 147 << 32 << 2 << 0 << "" << 0 << 4 << 4;
        QTest::newRow("the box named") << 147 << 32 << 2 << 1 << "" << 0 << 0 << 4;
        QTest::newRow("the box named, the ones of the answer")
            << 147 << 32 << 7 << 1 << "" << 0 << 0 << 4;
        QTest::newRow("the box named, the thousands without a carry")
            << 147 << 32 << 10 << 1 << "" << 0 << 0 << 4;
        QTest::newRow("the box named and the working given")
            << 147 << 32 << 2 << 2 << "" << 0 << 0 << 0;
        QTest::newRow("the work after choosing") << 139 << 37 << 2 << 0 << "" << 1 << 4 << 4;
        QTest::newRow("the work, a column of one digit")
            << 147 << 32 << 7 << 0 << "" << 1 << 4 << 4;
        QTest::newRow("the working after choosing") << 139 << 37 << 2 << 0 << "" << 2 << 4 << 0;
        QTest::newRow("the working, a column of one digit")
            << 147 << 32 << 7 << 0 << "" << 2 << 4 << 0;
        QTest::newRow("a slip unasked") << 139 << 37 << 2 << 0 << "1" << 0 << 4 << 4;
        QTest::newRow("a slip and the work") << 139 << 37 << 2 << 0 << "1" << 1 << 4 << 4;
        QTest::newRow("a slip, the work and the working")
            << 139 << 37 << 2 << 0 << "1" << 2 << 4 << 0;
        QTest::newRow("the whole result gives the digit")
            << 139 << 37 << 2 << 0 << "27" << 0 << 4 << 0;
        QTest::newRow("a long paste gives nothing")
            << 139 << 37 << 2 << 0 << "01234567" << 0 << 4 << 4;
        QTest::newRow("a long paste and F1 give the work only")
            << 139 << 37 << 2 << 0 << "01234567" << 1 << 4 << 4;
    }
    void scoring() {
        QFETCH(int, n1);
        QFETCH(int, n2);
        QFETCH(int, step);
        QFETCH(int, pressesBeforeChoosing);
        QFETCH(QString, wrong);
        QFETCH(int, pressesAfterChoosing);
        QFETCH(int, forChoosing);
        QFETCH(int, forTheDigit);
        Window w(n1, n2);
        QVERIFY(w.ok);
        WorkTo(w, step);
        const qint32 before = w->Score;
        for (int i = 0; i < pressesBeforeChoosing; ++i)
            w.PressF1();
        TEdit *box = w.StepBox();
        w.Click(box);
        QCOMPARE(w->Score, before + forChoosing);
        QCOMPARE(w->laMsgs1->text(), QStringLiteral("Right box, yes"));
        if (!wrong.isEmpty()) {
            Paste(box, wrong);
            QCOMPARE(w->Score, before + forChoosing - 1);
        }
        for (int i = 0; i < pressesAfterChoosing; ++i)
            w.PressF1();
        const qint32 beforeDigit = w->Score;
        if (!wrong.isEmpty())
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier); // typed over, in one change
        w.Type(box, w.StepDigit());
        QCOMPARE(int(w->Progress), step + 1);
        QCOMPARE(w->Score, beforeDigit + forTheDigit);
        QCOMPARE(w->LabelScore->text(), QStringLiteral("Score is %1").arg(w->Score));
        QCOMPARE(w->laMsgs1->text(), step == 10 ? QStringLiteral("Problem completed! Well done!")
                                                : QStringLiteral("Correct digit, good"));
        // The next step earns its points again.
        if (step < 10) {
            const qint32 next = w->Score;
            w.WorkStep();
            QCOMPARE(w->Score, next + 8);
        }
    }

    // The information panel opened and closed through its own button puts the hint away:
    // its stages begin again from what the entry shows, but what it gave away stays given.
    // 139 x 37, the tens of the first row: 3 x 7 + 6 = 27. `shown` is the stage on the help
    // line after the presses that follow the panel.
    void afterThePanel_data() {
        QTest::addColumn<QString>("wrong");
        QTest::addColumn<int>("pressesBefore");
        QTest::addColumn<int>("pressesAfter");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("forTheDigit");
        // No 7 in it, so no slip explains it.
        QString paste;
        while (paste.size() < 10000)
            paste += QStringLiteral("0123456890");
        QTest::newRow("the working given: the digit earns nothing")
            << "" << 2 << 0 << "nothing" << 0;
        QTest::newRow("the working given, F1 again: the work, and the digit earns nothing")
            << "" << 2 << 1 << "work" << 0;
        QTest::newRow("the work only, F1 again: the work, and the digit earns its points")
            << "" << 1 << 1 << "work" << 4;
        QTest::newRow("a slip and the work, F1: the slip again") << "1" << 1 << 1 << "slip" << 4;
        QTest::newRow("a slip and the work, F1 twice: the work without its result")
            << "1" << 1 << 2 << "work" << 4;
        QTest::newRow("a slip and the work, F1 three times: the working")
            << "1" << 1 << 3 << "working" << 0;
        QTest::newRow(
            "a 10,000-character paste no slip explains and the work, F1: quoted by its beginning")
            << paste << 1 << 1 << "look again" << 4;
    }
    void afterThePanel() {
        QFETCH(QString, wrong);
        QFETCH(int, pressesBefore);
        QFETCH(int, pressesAfter);
        QFETCH(QString, shown);
        QFETCH(int, forTheDigit);
        Window w(139, 37);
        QVERIFY(w.ok);
        WorkTo(w, 2);
        const PaperMethod::Step s = PaperMethod::WorkOut({139, 37})[1];
        TEdit *box = w.StepBox();
        w.Click(box);
        if (!wrong.isEmpty())
            Paste(box, wrong);
        QCOMPARE(box->text(), wrong);
        for (int i = 0; i < pressesBefore; ++i)
            w.PressF1();
        w.Menu(w->About1);
        QVERIFY(w->Memo1->isVisible());
        w.Click(w->buCloseAbout);
        QVERIFY(w->Memo1->isHidden());
        QCOMPARE(QApplication::focusWidget(), box);
        QVERIFY(w.HelpText().isEmpty());
        for (int i = 0; i < pressesAfter; ++i)
            w.PressF1();
        const QString line = w.HelpText();
        const bool overEntry = !wrong.isEmpty();
        if (shown == "nothing") {
            QVERIFY(line.isEmpty());
        } else if (shown == "work") {
            QCOMPARE(line, HintText::Work(s));
        } else if (shown == "working") {
            QCOMPARE(line, HintText::Working(s, overEntry));
        } else if (shown == "slip") {
            const PaperMethod::Diagnosis d =
                PaperMethod::Diagnose({139, 37}, 2, wrong.toStdString());
            QVERIFY(d.mistake != PaperMethod::Mistake::None);
            QCOMPARE(line, HintText::Slip(s, d, wrong));
        } else {
            // The work recalled, the entry quoted by its first five characters only.
            QVERIFY2(line.contains(QStringLiteral("3 × 7")), qPrintable(line));
            QVERIFY2(line.contains(wrong.left(5) + QChar(0x2026)), qPrintable(line.left(200)));
            QVERIFY2(!line.contains(wrong.left(6)), qPrintable(line.left(200)));
            QVERIFY2(line.size() < 200, qPrintable(line.left(200)));
            QVERIFY(w->Announcer->LastSaid().size() < 200);
        }
        // The learner puts the right digit in where the focus is, over any entry.
        const qint32 beforeDigit = w->Score;
        if (overEntry)
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        w.Type(QApplication::focusWidget(), w.StepDigit());
        QCOMPARE(int(w->Progress), 3);
        QCOMPARE(w->Score, beforeDigit + forTheDigit);
    }

    // Putting a slip right as the working says replaces the entry with one click and one key.
    void puttingASlipRight() {
        Window w(139, 37);
        QVERIFY(w.ok);
        w.WorkStep();
        w.Click(w.StepBox());
        w.Type(w.StepBox(), QStringLiteral("1"));
        QCOMPARE(w->Score, 11);
        w.PressF1();
        w.PressF1();
        QVERIFY(
            w.HelpText().endsWith(QStringLiteral("Click the box and type 7. It replaces yours.")));
        w.Click(w.StepBox());
        w.Type(w.StepBox(), QStringLiteral("7"));
        QCOMPARE(w->Edit7->text(), QStringLiteral("7"));
        QCOMPARE(int(w->Progress), 3);
        QCOMPARE(w->Score, 11); // the working gave the digit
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
            QVERIFY(w.HelpText().isEmpty());
            w.Menu(w->About1);
            QCOMPARE(w->Edit8->color(), clSilver);
            // Back on the worksheet the hint begins again with the box; it stays named.
            w.PressF1();
            QVERIFY(w.HelpText().startsWith(QStringLiteral("Next: ")));
            QCOMPARE(w->Edit8->color(), clHintMark);
            w.Click(w->Edit8);
            QCOMPARE(w->Score, 0);
            w.Menu(w->About1);
        } else {
            w.Click(w->Edit8);
            w.Type(w->Edit8, QStringLiteral("1"));
            QVERIFY(w.HelpText().startsWith(QStringLiteral("You wrote 1")));
            QTest::keyClick(w->Edit8, Qt::Key_Backspace);
        }
        QVERIFY(w.HelpText().isEmpty());
        QVERIFY(w->laHelp->isHidden());
        for (int k = 6; k <= 15; ++k)
            QVERIFY(w->EditBox(k)->color() != clHintMark);
    }

    // Unasked, the help line speaks only after a wrong digit: a named slip at once, and the
    // way to F1 from the second wrong entry of a step that no slip explains.
    void unasked_data() {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("hint");
        // 139 x 37, the tens of the first row: 3 x 7 + 6 = 27.
        QTest::newRow("one entry no slip explains: nothing") << QStringList{"6"} << "";
        QTest::newRow("two entries no slip explains: F1")
            << QStringList{"6", "8"} << "Stuck? Press F1 for a hint, or F2 to see how it is done.";
        QTest::newRow("a slip, then an entry no slip explains: F1")
            << QStringList{"1", "6"} << "Stuck? Press F1 for a hint, or F2 to see how it is done.";
        QTest::newRow("an entry no slip explains, then a slip: the slip")
            << QStringList{"6", "2"}
            << "You wrote 2. That is the carry. The box takes the ones digit of your working.";
        QTest::newRow("the box emptied: nothing") << QStringList{"1", ""} << "";
        QTest::newRow("formatting typed is shown as it is")
            << QStringList{"<b>7"} << "You wrote <b>7. A box takes one digit only.";
        QTest::newRow("a long paste is cut between characters")
            << QStringList{"7🙂🙂🙂🙂🙂🙂"}
            << "You wrote 7🙂🙂🙂🙂…. A box takes one digit only.";
    }
    void unasked() {
        QFETCH(QStringList, entries);
        QFETCH(QString, hint);
        Window w(139, 37);
        QVERIFY(w.ok);
        w.WorkStep();
        TEdit *box = w.StepBox();
        w.Click(box);
        qint32 score = w->Score;
        for (const QString &entry : entries) {
            if (entry.isEmpty()) {
                QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClick(box, Qt::Key_Backspace);
            } else {
                Paste(box, entry);
            }
            QCOMPARE(box->text(), entry);
            // The move is answered and costs as it always does.
            QCOMPARE(w->laMsgs1->text(), QStringLiteral("No, sorry..."));
            QCOMPARE(w->Score, --score);
        }
        QCOMPARE(w.HelpText(), hint);
        QCOMPARE(w->laHelp->isVisible(), !hint.isEmpty());
        QCOMPARE(w->laHelp->textFormat(), Qt::PlainText);
        QCOMPARE(w->Announcer->LastSaid().endsWith(QLatin1Char('\n') + hint), !hint.isEmpty());
        QCOMPARE(w->laMsgs2->text(), QStringLiteral("Now enter correct digit for that box."));
    }

    // The rule behind every hint, over many problems, every step and every entry a slip can
    // be read in: a hint whose numbers show the step's digit or its result, beside the
    // numbers it works with, gives the digit; only the working and the whole result do.
    void noHintGivesForFree() {
        using namespace PaperMethod;
        static const QRegularExpression number(QStringLiteral("\\d+"));
        const auto shows = [](const QString &text, const Step &s, QList<int> known) {
            known << s.a << s.b << s.carryIn;
            for (const QRegularExpressionMatch &m : number.globalMatch(text)) {
                const int n = m.captured().toInt();
                if (!known.contains(n) && (n == s.digit || n == s.result))
                    return true;
            }
            return false;
        };
        int checked = 0;
        for (int n1 = 100; n1 <= 299; n1 += 7) {
            for (int n2 = 11; n2 <= 99; n2 += 11) {
                const Problem problem{n1, n2};
                if (n1 * (n2 % 10) < 100 || n1 * (n2 / 10) < 100 || n1 * n2 > 9999)
                    continue;
                for (const Step &s : WorkOut(problem)) {
                    QVERIFY(!shows(HintText::Next(s), s, {}));
                    QVERIFY(!shows(HintText::Work(s), s, {}));
                    QVERIFY(HintText::Working(s, false).contains(
                        QStringLiteral("Write %1").arg(s.digit)));
                    QStringList entries;
                    if (s.result >= 10)
                        entries << QString::number(s.result);
                    for (int e = 0; e <= 9; ++e)
                        if (e != s.digit)
                            entries << QString::number(e);
                    for (const QString &entry : entries) {
                        const Diagnosis d = Diagnose(problem, s.number, entry.toStdString());
                        const QString text = HintText::Slip(s, d, entry);
                        // The learner's own wrong digit is no giveaway; a whole result is.
                        const int own = entry.size() == 1 ? entry.toInt() : -1;
                        QVERIFY2(shows(text, s, {own, d.used}) == HintText::SlipGivesDigit(d),
                                 qPrintable(text));
                        ++checked;
                    }
                }
            }
        }
        QVERIFY(checked > 1000);
    }

    void afterCompletion() {
        Window w(147, 32);
        QVERIFY(w.ok);
        while (w->SolutionProgress != Done)
            w.WorkStep();
        w.PressF1();
        QCOMPARE(w.HelpText(),
                 QStringLiteral("This problem is done. Click 'New problem' for a new one."));
        QCOMPARE(w->Score, 80);
        QCOMPARE(w->laMsgs1->text(), QStringLiteral("Problem completed! Well done!"));
    }

    // The answer boxes say where help is, the hint, the worked example and the slip to find, to
    // the eye and to a screen reader.
    void findingIt() {
        Window w;
        QVERIFY(w.ok);
        for (int k = 6; k <= 15; ++k) {
            QCOMPARE(
                w->EditBox(k)->toolTip(),
                QStringLiteral("Press F1 for a hint, F2 to see how it is done, F3 to find a slip"));
            QVERIFY(w->EditBox(k)->accessibleDescription().contains(QStringLiteral("F1")));
            QVERIFY(w->EditBox(k)->accessibleDescription().contains(QStringLiteral("F2")));
            QVERIFY(w->EditBox(k)->accessibleDescription().contains(QStringLiteral("F3")));
        }
        for (int k = 1; k <= 5; ++k)
            QVERIFY(w->EditBox(k)->toolTip().isEmpty());
    }
};

KARVEL_TEST_MAIN(TstHelp)
#include "tst_help.moc"
