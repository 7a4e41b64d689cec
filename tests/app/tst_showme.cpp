// F2, "Show me": a problem worked step by step by the program through real key presses, the
// learner taking over, and the part-done problems that follow a whole demonstration.

#include "seededrandom.h"
#include "showmelines.h"
#include "testmain.h"
#include "window.h"

#include <QClipboard>

#include <random>

using Teaching::Stage;

Q_DECLARE_METATYPE(Teaching::Stage)

namespace {

// The working of each step of 147 x 32 (294, 441, 4704), as F2 says it while it writes.
const QStringList kWorking{
    QStringLiteral("7 × 2 = 14. 4 goes in the box, 1 is carried."),
    QStringLiteral("4 × 2 = 8, plus the 1 you carried = 9. 9 goes in the box."),
    QStringLiteral("1 × 2 = 2. 2 goes in the box."),
    // The row of the tens digit: why it starts under the tens.
    QStringLiteral(
        "7 × 3 = 21. 1 goes in the box, 2 is carried. The 3 of 32 stands for 30, so this "
        "row starts under the tens."),
    QStringLiteral("4 × 3 = 12, plus the 2 you carried = 14. 4 goes in the box, 1 is carried."),
    QStringLiteral("1 × 3 = 3, plus the 1 you carried = 4. 4 goes in the box."),
    QStringLiteral("Nothing to add in this column, so 4 goes in the box."),
    // The one who writes works the sum out, as the products.
    QStringLiteral("9 + 1 = 10. 0 goes in the box, 1 is carried."),
    QStringLiteral("2 + 4, plus the 1 you carried = 7. 7 goes in the box."),
    QStringLiteral("Nothing to add in this column, so 4 goes in the box.")};

const QString kDoNext = QStringLiteral("Click on the box which should be done next.");

// The boxes each step of 147 x 32 points at while it is shown: the digits it works.
const QList<QList<int>> kWorked{{3, 5}, {2, 5}, {1, 5},  {3, 4},  {2, 4},
                                {1, 4}, {8},    {7, 11}, {6, 10}, {9}};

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
// the one the last press worked (`shown`, 0 for none) on the hint's mark, those whose digits
// it worked with (`worked`) on the mark of the digits being worked.
QString GivenFault(const Window &w, const QList<int> &given, int shown,
                   const QList<int> &worked = {}) {
    for (int k = 6; k <= 15; ++k) {
        TEdit *box = w->EditBox(k);
        const bool isGiven = given.contains(k);
        if (w->sheet.IsGiven(k) != isGiven)
            return QStringLiteral("Edit%1 %2 given").arg(k).arg(isGiven ? "not" : "wrongly");
        if (!isGiven)
            continue;
        const TColor colour = k == shown ? clHintMark : worked.contains(k) ? clWorkMark : clGiven;
        const QColor base = k == shown ? kMarkBase : worked.contains(k) ? kWorkBase : kGivenBase;
        if (box->color() != colour || w.Shade(box) != base)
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

// The boxes that wear the mark of the digits being worked, as the learner sees them; a box whose
// look and colour disagree is named with a '?'.
QString WorkedMarks(const Window &w) {
    QStringList marked;
    for (int k = 1; k <= 15; ++k) {
        TEdit *box = w->EditBox(k);
        const bool worn = box->color() == clWorkMark;
        if (worn != (w.Shade(box) == kWorkBase))
            marked << QStringLiteral("?%1").arg(k);
        else if (worn)
            marked << QString::number(k);
        // A given digit stays in the given colour under the mark.
        if (worn && w->sheet.IsGiven(k) && box->palette().color(QPalette::Text) != kGivenText)
            marked << QStringLiteral("given %1 not in its colour").arg(k);
    }
    return marked.join(QLatin1Char(' '));
}

// The small carries on the sheet, each as "digit@box" for the box it stands right above,
// centred on it; "@?" where it stands above none. A carry is no control: a click at it
// reaches what lies under it, and the focus never goes there.
QString Carries(const Window &w) {
    QStringList carries;
    for (TLabel *label : w->centralWidget()->findChildren<TLabel *>(QStringLiteral("laCarry"))) {
        if (!label->isVisible())
            continue;
        QString place = QStringLiteral("?");
        for (int k = 1; k <= 15; ++k) {
            const QRect box = w->EditBox(k)->geometry();
            const QRect g = label->geometry();
            if (g.bottom() + 1 == box.top() && std::abs(g.center().x() - box.center().x()) <= 1)
                place = QString::number(k);
        }
        carries << label->text() + QLatin1Char('@') + place;
        if (w->centralWidget()->childAt(label->geometry().center()) == label)
            carries << QStringLiteral("(catches clicks)");
        if (label->focusPolicy() != Qt::NoFocus)
            carries << QStringLiteral("(takes the focus)");
    }
    carries.sort();
    return carries.join(QLatin1Char(' '));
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
    // before it given, its working on the help line and said; the score stays, and the message
    // lines say that the program is showing the way (said with the first press). After the
    // tenth its working stays, and the message lines say how to go on.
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
        QCOMPARE(w.HelpText(), working);
        QVERIFY(w->laHelp->isVisible());
        const QStringList said = presses == 1   ? QStringList{kShowing, kTakeOver, working}
                                 : presses < 10 ? QStringList{working}
                                                : QStringList{working, kShown, kTryYourself};
        QCOMPARE(w->Announcer->LastSaid(), said.join(QLatin1Char('\n')));
        QCOMPARE(int(w->Progress), presses + 1);
        QCOMPARE(w->SolutionProgress, presses < 10 ? RtBoxNotChosen : Done);
        QCOMPARE(w->Score, 0);
        QCOMPARE(w->LabelScore->text(), QStringLiteral("Score is 0"));
        QCOMPARE(w->laMsgs1->text(), presses < 10 ? kShowing : kShown);
        QVERIFY(!w->laMsgs1->bold());
        QCOMPARE(w->laMsgs2->text(), presses < 10 ? kTakeOver : kTryYourself);
        const int shown = TKarvelf1::StepBox[presses];
        const QList<int> &worked = kWorked.at(presses - 1);
        const QString fault = GivenFault(w, BoxesOfSteps(1, presses), shown, worked);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        // The boxes still to come stay silver and empty.
        for (int step = presses + 1; step <= 10; ++step) {
            TEdit *box = w->EditBox(TKarvelf1::StepBox[step]);
            QCOMPARE(box->color(), clSilver);
            QVERIFY(box->text().isEmpty());
        }
        QVERIFY(w.ProblemBoxesNotDefault(worked).isEmpty());
    }

    // Each press points at what it works, as a teacher at the board: the step's two digits
    // marked (a product's digit of each number, a sum's digits in its column), the carry it
    // adds standing above the digit it is added to while it is shown, and the carry it passes
    // on above the digit it goes to: 147 x 32 is 294, 441, 4704.
    void pointsAtTheWork_data() {
        QTest::addColumn<int>("presses");
        QTest::addColumn<QString>("marks");
        QTest::addColumn<QString>("carries");
        QTest::addColumn<QString>("left"); // the carries after the next move
        QTest::newRow("1: 7 x 2, the 1 carried above the 4") << 1 << "3 5"
                                                             << "1@2"
                                                             << "1@2";
        QTest::newRow("2: 4 x 2 + 1, the 1 added") << 2 << "2 5"
                                                   << "1@2"
                                                   << "";
        QTest::newRow("3: 1 x 2, nothing carried") << 3 << "1 5"
                                                   << ""
                                                   << "";
        QTest::newRow("4: 7 x 3, the 2 carried above the 4") << 4 << "3 4"
                                                             << "2@2"
                                                             << "2@2";
        QTest::newRow("5: 4 x 3 + 2, the 1 carried above the 1") << 5 << "2 4"
                                                                 << "1@1 2@2"
                                                                 << "1@1";
        QTest::newRow("6: 1 x 3 + 1") << 6 << "1 4"
                                      << "1@1"
                                      << "";
        QTest::newRow("7: the 4 alone in the ones") << 7 << "8"
                                                    << ""
                                                    << "";
        QTest::newRow("8: 9 + 1, the 1 carried above the first row's 2") << 8 << "7 11"
                                                                         << "1@6"
                                                                         << "1@6";
        QTest::newRow("9: 2 + 4 + 1") << 9 << "6 10"
                                      << "1@6"
                                      << "";
        QTest::newRow("10: the second row's 4 alone in the thousands") << 10 << "9"
                                                                       << ""
                                                                       << "";
    }
    void pointsAtTheWork() {
        QFETCH(int, presses);
        QFETCH(QString, marks);
        QFETCH(QString, carries);
        QFETCH(QString, left);
        Window w(147, 32);
        QVERIFY(w.ok);
        for (int p = 1; p <= presses; ++p)
            PressF2(w);
        QCOMPARE(WorkedMarks(w), marks);
        QCOMPARE(Carries(w), carries);
        // The answer box keeps the mark of the digit just written, the others their looks.
        const QString fault = GivenFault(w, BoxesOfSteps(1, presses), TKarvelf1::StepBox[presses],
                                         kWorked.at(presses - 1));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        // The next move takes the marks off; a carry stays until the step that adds it is done.
        w.Menu(w->About1);
        QCOMPARE(Carries(w), QString());
        w.Menu(w->About1);
        QCOMPARE(WorkedMarks(w), QString());
        QVERIFY(w.ProblemBoxesNotDefault().isEmpty());
        QCOMPARE(Carries(w), left);
    }

    // After one press, the learner's move: the marks go at once, the carry when the step that
    // adds it is done, or the problem moves on; over the panel it is not drawn.
    void pointingEnds_data() {
        QTest::addColumn<QString>("move");
        QTest::addColumn<QString>("carries");
        QTest::newRow("the next box clicked") << "next box"
                                              << "1@2";
        QTest::newRow("the next step done") << "next step"
                                            << "";
        QTest::newRow("a given box clicked") << "given box"
                                             << "1@2";
        QTest::newRow("a digit typed before choosing") << "digit"
                                                       << "1@2";
        QTest::newRow("F1 naming the next box") << "F1"
                                                << "1@2";
        QTest::newRow("a new problem") << "new problem"
                                       << "";
        QTest::newRow("the panel opened") << "panel"
                                          << "";
        QTest::newRow("the panel closed by its button") << "panel closed"
                                                        << "1@2";
    }
    void pointingEnds() {
        QFETCH(QString, move);
        QFETCH(QString, carries);
        Window w(147, 32);
        QVERIFY(w.ok);
        PressF2(w);
        QCOMPARE(WorkedMarks(w), QStringLiteral("3 5"));
        if (move == "next box") {
            w.Click(w->Edit7);
        } else if (move == "next step") {
            w.WorkStep();
        } else if (move == "given box") {
            w.Click(w->Edit8);
        } else if (move == "digit") {
            w.Type(w->Edit7, QStringLiteral("5"));
        } else if (move == "F1") {
            w.PressF1();
            QCOMPARE(w->Edit7->color(), clHintMark);
        } else if (move == "new problem") {
            w.Menu(w->NewProblem1);
        } else {
            w.Menu(w->About1);
            if (move == "panel closed")
                w.Click(w->buCloseAbout);
        }
        QCOMPARE(Carries(w), carries);
        if (move != "panel")
            QCOMPARE(WorkedMarks(w), QString());
        for (int k = 1; k <= 5; ++k)
            QCOMPARE(w->EditBox(k)->color(), clDefault);
    }

    // F1's working points as F2 does, at a product and at a sum of given rows, until the
    // learner's move; its carry stays until the step that adds it is done.
    void hintWorkingPoints_data() {
        QTest::addColumn<int>("shownFirst");
        QTest::addColumn<QString>("marks");
        QTest::addColumn<QString>("carries");
        QTest::addColumn<QString>("working");
        QTest::newRow("7 x 2: the 1 carried above the 4") << 0 << "3 5"
                                                          << "1@2"
                                                          << "7 × 2 = 14. Write 4 and carry 1.";
        QTest::newRow("9 + 1 over two given digits")
            << 7 << "7 11"
            << "1@6"
            << "Add this column: 9 + 1 = 10. Write 0 and carry 1.";
    }
    void hintWorkingPoints() {
        QFETCH(int, shownFirst);
        QFETCH(QString, marks);
        QFETCH(QString, carries);
        QFETCH(QString, working);
        Window w(147, 32);
        QVERIFY(w.ok);
        for (int p = 1; p <= shownFirst; ++p)
            PressF2(w);
        w.PressF1(); // which box
        QCOMPARE(WorkedMarks(w), QString());
        w.PressF1(); // the working
        QCOMPARE(w.HelpText(), working);
        QCOMPARE(WorkedMarks(w), marks);
        QCOMPARE(Carries(w), carries);
        w.Click(w.StepBox());
        QCOMPARE(WorkedMarks(w), QString());
        QString fault = GivenFault(w, BoxesOfSteps(1, shownFirst), 0);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        w.Type(w.StepBox(), w.StepDigit());
        QCOMPARE(Carries(w), carries);
        w.WorkStep();
        QCOMPARE(Carries(w), QString());
        fault = GivenFault(w, BoxesOfSteps(1, shownFirst), 0);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QVERIFY(w.ProblemBoxesNotDefault().isEmpty());
    }

    // A learner who never asks sees nothing of it.
    void nothingPointedUnasked() {
        Window w(147, 32);
        QVERIFY(w.ok);
        while (w->SolutionProgress != Done)
            w.WorkStep();
        QVERIFY(w->centralWidget()->findChildren<TLabel *>(QStringLiteral("laCarry")).isEmpty());
        QCOMPARE(WorkedMarks(w), QString());
    }

    // Started in the middle, over a wrong entry in the chosen box: the rest of the problem from
    // the step the learner is on; the learner's own digits keep their look. The lines no longer
    // speak of the wrong digit, and the focus leaves the box now given.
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
        QCOMPARE(w->laMsgs1->text(), kShowing);
        QCOMPARE(w->laMsgs2->text(), kTakeOver);
        QCOMPARE(w.HelpText(), kWorking.at(3));
        QVERIFY(!w->Edit11->hasFocus());
        while (w->SolutionProgress != Done)
            PressF2(w);
        QCOMPARE(w->Score, 27);
        QString fault = GivenFault(w, BoxesOfSteps(4, 10), 12, kWorked.at(9));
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

    // A move of the learner's ends the demonstration: the steps shown stay given, the move
    // itself counts by the usual rules, and the message lines are the drill's again.
    void aMoveEndsIt_data() {
        QTest::addColumn<QString>("move");
        QTest::addColumn<int>("score");
        QTest::addColumn<QString>("feedback");
        QTest::addColumn<QString>("instruction");
        QTest::addColumn<QString>("help");
        QTest::newRow("the next box clicked") << "next box" << 12 << "Right box, yes"
                                              << "Now enter correct digit for that box."
                                              << "";
        QTest::newRow("a given box clicked: a wrong box, already done")
            << "given box" << 6 << "No, sorry... try again" << kDoNext << kAlreadyDone;
        QTest::newRow("a digit typed before choosing") << "digit" << 8 << "" << kDoNext << "";
        QTest::newRow("F1: the next box named")
            << "F1" << 8 << "" << kDoNext << "Next: the tens of the second row: 7 × 3.";
    }
    void aMoveEndsIt() {
        QFETCH(QString, move);
        QFETCH(int, score);
        QFETCH(QString, feedback);
        QFETCH(QString, instruction);
        QFETCH(QString, help);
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
        else if (move == "F1")
            w.PressF1();
        else
            w.Type(w->Edit8, QStringLiteral("3"));
        QCOMPARE(w->Score, score);
        QCOMPARE(w->laMsgs1->text(), feedback);
        QCOMPARE(w->laMsgs2->text(), instruction);
        QCOMPARE(w.HelpText(), help);
        QCOMPARE(w->laHelp->isVisible(), !help.isEmpty());
        if (move != "F1")
            QVERIFY2(w->Announcer->LastSaid().contains(instruction),
                     qPrintable(w->Announcer->LastSaid()));
        if (!help.isEmpty() && move != "F1")
            QVERIFY2(w->Announcer->LastSaid().endsWith(help), qPrintable(w->Announcer->LastSaid()));
        const QString fault = GivenFault(w, {7, 6}, 0);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        // The learner finishes with the usual points; a problem not shown to its end brings
        // no part-done problem.
        while (w->SolutionProgress != Done)
            w.WorkStep();
        QCOMPARE(w->Score, score + (move == "next box" ? 4 : move == "F1" ? 4 : 8) + 6 * 8);
        QCOMPARE(w->laMsgs1->text(), QStringLiteral("Problem completed! Well done!"));
        QCOMPARE(w->Edit11->color(), clDefault);
        QCOMPARE(w->Edit6->color(), clGiven);
        w.Menu(w->NewProblem1);
        QCOMPARE(int(w->Progress), 1);
        QVERIFY(w->laHelp->isHidden());
        QVERIFY2(GivenFault(w, {}, 0).isEmpty(), qPrintable(GivenFault(w, {}, 0)));
    }

    // A word on the help line that is no hint, F2's working or the word on a given box, goes
    // with the learner's next move, as it does without F1, when F1 has named the step's box
    // and its hint is still the current one.
    void wordGoesWithTheNextMove_data() {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("move");
        QTest::newRow("F2's working, then the next box") << "working"
                                                         << "next box";
        QTest::newRow("F2's working, then a wrong box") << "working"
                                                        << "wrong box";
        QTest::newRow("already done, then the step's box") << "already done"
                                                           << "next box";
        QTest::newRow("already done, then a wrong box") << "already done"
                                                        << "wrong box";
    }
    void wordGoesWithTheNextMove() {
        QFETCH(QString, word);
        QFETCH(QString, move);
        Window w(147, 32);
        QVERIFY(w.ok);
        w.WorkStep(); // 8 points
        if (word == "working") {
            w.PressF1(); // step 2's box named
            PressF2(w);  // and worked
            QCOMPARE(w.HelpText(), kWorking[1]);
        } else {
            PressF2(w); // step 2 given
            w.PressF1();
            QVERIFY(w.HelpText().startsWith(QStringLiteral("Next: ")));
            QCOMPARE(w->Edit6->color(), clHintMark);
            w.Click(w->Edit7);
            QCOMPARE(w.HelpText(), kAlreadyDone);
        }
        QCOMPARE(int(w->Progress), 3);
        const qint32 score = w->Score;
        w.Click(move == "next box" ? w->Edit6 : w->Edit12);
        QCOMPARE(w->laMsgs1->text(), move == "next box" ? QStringLiteral("Right box, yes")
                                                        : QStringLiteral("No, sorry... try again"));
        // The box F1 named earns nothing when chosen; one it did not name earns as always.
        const int earned = move == "wrong box" ? -2 : word == "working" ? 4 : 0;
        QCOMPARE(w->Score, score + earned);
        QCOMPARE(w.HelpText(), QString());
        QVERIFY(w->laHelp->isHidden());
        QVERIFY(!w->Announcer->LastSaid().contains(word == "working" ? kWorking[1] : kAlreadyDone));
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
            QCOMPARE(w->showMe.FadingStage(), e.stage);
            QCOMPARE(int(w->Progress), e.firstOwn);
            QCOMPARE(w->SolutionProgress, RtBoxNotChosen);
            QCOMPARE(w->laMsgs1->text(), QStringLiteral("Now try this one...."));
            QCOMPARE(w.HelpText(), e.line);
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
                QCOMPARE(w.HelpText(), kAlreadyDone);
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

    // A given digit, whether F2 wrote it or a part-done problem came with it, takes no key:
    // typed over, pasted over, deleted or cut, it stays, and nothing is judged. The click that
    // put the focus there was a wrong box.
    void givenBoxCannotChange_data() {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("keys");
        for (const char *given : {"shown", "part-done"}) {
            const QString g = QLatin1String(given);
            QTest::newRow(qPrintable(g + ", typed over")) << g << "type";
            QTest::newRow(qPrintable(g + ", pasted over with Ctrl+V")) << g << "paste";
            QTest::newRow(qPrintable(g + ", Delete")) << g << "delete";
            QTest::newRow(qPrintable(g + ", Backspace")) << g << "backspace";
            QTest::newRow(qPrintable(g + ", cut with Ctrl+X")) << g << "cut";
        }
    }
    void givenBoxCannotChange() {
        QFETCH(QString, given);
        QFETCH(QString, keys);
        Window w(147, 32);
        QVERIFY(w.ok);
        w.WorkStep();
        w.WorkStep(); // 16 points, for the wrong box to cost
        if (given == "shown") {
            PressF2(w); // Edit6, the hundreds of the first row
        } else {
            for (int p = 1; p <= 10; ++p)
                PressF2(w);
            w.Menu(w->NewProblem1);
            QCOMPARE(w->showMe.FadingStage(), Stage::RowsGiven);
        }
        const qint32 score = w->Score;
        TEdit *box = w->Edit6;
        QVERIFY(w->sheet.IsGiven(6));
        const QString digit = box->text();
        w.Click(box);
        QCOMPARE(w->Score, score - 2);
        QCOMPARE(w->laMsgs1->text(), QStringLiteral("No, sorry... try again"));
        QCOMPARE(w.HelpText(), kAlreadyDone);
        QVERIFY(box->hasFocus());
        QCOMPARE(box->selectedText(), digit); // the first click selected it, as in any box
        QGuiApplication::clipboard()->setText(QStringLiteral("7"));
        if (keys == "type")
            QTest::keyClicks(box, QStringLiteral("5"));
        else if (keys == "paste")
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        else if (keys == "delete")
            QTest::keyClick(box, Qt::Key_Delete);
        else if (keys == "backspace")
            QTest::keyClick(box, Qt::Key_Backspace);
        else
            QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(box->text(), digit);
        QCOMPARE(w->Score, score - 2);
        QCOMPARE(w->laMsgs1->text(), QStringLiteral("No, sorry... try again"));
        QCOMPARE(w->SolutionProgress, RtBoxNotChosen);
        const QString fault =
            GivenFault(w, given == "shown" ? QList<int>{6} : BoxesOfSteps(1, 6), 0);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        // The learner's own box still takes keys as always: a wrong digit is judged.
        TEdit *own = w.StepBox();
        const QString wrong = QString::number((w.StepDigit().toInt() + 1) % 10);
        w.Click(own);
        w.Type(own, wrong);
        QCOMPARE(own->text(), wrong);
        QCOMPARE(w->laMsgs1->text(), QStringLiteral("No, sorry..."));
    }

    // F2 in the middle of a step, after a wrong digit, as the pointer to F1 and F2 suggests: the
    // digit typed next lands in no given box, and the lines are the drill's again.
    void digitAfterShownMidStep() {
        Window w(107, 38); // 856, 321, 4066
        QVERIFY(w.ok);
        w.WorkStep();
        w.Click(w->Edit7);
        w.Type(w->Edit7, QStringLiteral("3"));
        QCOMPARE(w->laMsgs1->text(), QStringLiteral("No, sorry..."));
        w.Type(w->Edit7, QStringLiteral("2")); // "32": a second wrong entry
        const qint32 score = w->Score;
        PressF2(w);
        QCOMPARE(w->Edit7->text(), QStringLiteral("5"));
        QVERIFY(w->sheet.IsGiven(7));
        QCOMPARE(w->laMsgs1->text(), kShowing);
        QCOMPARE(w->laMsgs2->text(), kTakeOver);
        // The focus is where the next move is: on the next step's box, not chosen.
        QCOMPARE(QApplication::focusWidget(), w->Edit6);
        QCOMPARE(w->SolutionProgress, RtBoxNotChosen);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5"));
        QCOMPARE(w->Edit7->text(), QStringLiteral("5"));
        QCOMPARE(w->Edit7->palette().color(QPalette::Text), kGivenText);
        QCOMPARE(w->Score, score);
        QCOMPARE(w->laMsgs1->text(), QString());
        QCOMPARE(w->laMsgs2->text(), kDoNext);
        QVERIFY2(w->Announcer->LastSaid().contains(kDoNext), qPrintable(w->Announcer->LastSaid()));
        // The next step is the learner's, by the usual rules.
        w.Click(w->Edit6);
        QCOMPARE(w->laMsgs1->text(), QStringLiteral("Right box, yes"));
        QCOMPARE(w->Score, score + 4);
    }

    // F2 for a step or two is help, not a worked example: after one press on the last step,
    // or after the sum alone, the next problems come whole.
    void helpIsNoWorkedExample_data() {
        QTest::addColumn<int>("ownSteps");
        QTest::newRow("one press on the last step") << 9;
        QTest::newRow("the sum shown, the rows the learner's") << 6;
    }
    void helpIsNoWorkedExample() {
        QFETCH(int, ownSteps);
        Window w(147, 32);
        QVERIFY(w.ok);
        for (int step = 1; step <= ownSteps; ++step)
            w.WorkStep();
        while (w->SolutionProgress != Done)
            PressF2(w);
        QCOMPARE(w.HelpText(), kWorking.at(9));
        QCOMPARE(w->laMsgs1->text(), kShown);
        // F2 again says that the problem is done, not that part of the next one will be.
        PressF2(w);
        QCOMPARE(w.HelpText(),
                 QStringLiteral("This problem is done. Click 'New problem' for a new one."));
        for (int problem = 1; problem <= 2; ++problem) {
            w.Menu(w->NewProblem1);
            QCOMPARE(w->showMe.FadingStage(), Stage::Whole);
            QCOMPARE(int(w->Progress), 1);
            QVERIFY(w->laHelp->isHidden());
            const QString fault = GivenFault(w, {}, 0);
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
            while (w->SolutionProgress != Done)
                w.WorkStep();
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
        QCOMPARE(w->showMe.FadingStage(), Stage::RowsGiven);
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
        QCOMPARE(w->showMe.FadingStage(), next);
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
            QCOMPARE(w->showMe.FadingStage(), Stage::FirstRowGiven);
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
        QCOMPARE(w.HelpText(), line);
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
