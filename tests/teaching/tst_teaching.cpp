// The teaching rules without a window: which steps a worked example shows, which steps a
// part-done problem comes with, and the schedule by which the part done shrinks.

#include "demonstration.h"
#include "fading.h"

#include <QTest>

#include <algorithm>

using namespace PaperMethod;
using namespace Teaching;

Q_DECLARE_METATYPE(Teaching::Stage)

namespace {

QString Numbers(const std::vector<int> &numbers) {
    QStringList parts;
    for (int n : numbers)
        parts << QString::number(n);
    return parts.join(QLatin1Char(' '));
}

QString Name(Stage stage) {
    switch (stage) {
    case Stage::RowsGiven:
        return QStringLiteral("rows");
    case Stage::FirstRowGiven:
        return QStringLiteral("first row");
    case Stage::Whole:
        break;
    }
    return QStringLiteral("whole");
}

} // namespace

class TstTeaching : public QObject {
    Q_OBJECT

private slots:
    // From the step the learner is on, each press works the next step, to the end.
    void demonstration_data() {
        QTest::addColumn<int>("current");
        QTest::addColumn<QString>("rest");
        QTest::addColumn<int>("box"); // where the first press writes, 0 for nowhere
        QTest::addColumn<int>("digit");
        QTest::newRow("from the start: the whole problem") << 1 << "1 2 3 4 5 6 7 8 9 10" << 8 << 4;
        QTest::newRow("from the second row") << 4 << "4 5 6 7 8 9 10" << 11 << 1;
        QTest::newRow("from the tens of the answer") << 8 << "8 9 10" << 14 << 0;
        QTest::newRow("the last step alone") << 10 << "10" << 12 << 4;
        QTest::newRow("a finished problem shows nothing") << 11 << "" << 0 << 0;
    }
    void demonstration() {
        QFETCH(int, current);
        QFETCH(QString, rest);
        QFETCH(int, box);
        QFETCH(int, digit);
        const Demonstration d(WorkOut({147, 32})); // 294, 441, 4704
        QCOMPARE(Numbers(d.Rest(current)), rest);
        const Step *s = d.Shows(current);
        QCOMPARE(s != nullptr, box != 0);
        if (s) {
            QCOMPARE(s->number, current);
            QCOMPARE(s->box, box);
            QCOMPARE(s->digit, digit);
        }
        for (int step = 1; step <= 10; ++step)
            QCOMPARE(d.Finishes(step), step == 10);
    }

    // Which presses of F2 count as a worked example, and so bring part-done problems after
    // them: a whole row of products and the whole sum, to the end.
    void showedTheWork_data() {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("counts");
        QTest::newRow("the whole problem") << "1 2 3 4 5 6 7 8 9 10" << true;
        QTest::newRow("the first row and the sum") << "1 2 3 7 8 9 10" << true;
        QTest::newRow("the second row and the sum") << "4 5 6 7 8 9 10" << true;
        QTest::newRow("the rows and the sum, a step of the learner's between")
            << "1 2 4 5 6 7 8 9 10" << true;
        QTest::newRow("in any order") << "10 9 8 7 3 2 1" << true;
        QTest::newRow("one press on the last step is help") << "10" << false;
        QTest::newRow("two presses on the sum are help") << "9 10" << false;
        QTest::newRow("the whole sum alone") << "7 8 9 10" << false;
        QTest::newRow("the first row but not the whole sum") << "1 2 3 8 9 10" << false;
        QTest::newRow("a row and most of the sum, not to the end") << "1 2 3 7 8 9" << false;
        QTest::newRow("one step short of a row") << "1 2 5 6 7 8 9 10" << false;
        QTest::newRow("the rows, not the sum") << "1 2 3 4 5 6" << false;
        QTest::newRow("nothing") << "" << false;
    }
    void showedTheWork() {
        QFETCH(QString, shown);
        QFETCH(bool, counts);
        std::vector<int> numbers;
        for (const QString &n : shown.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            numbers.push_back(n.toInt());
        for (const Problem &p : {Problem{147, 32}, Problem{100, 11}, Problem{199, 35}})
            QCOMPARE(Demonstration(WorkOut(p)).ShowedTheWork(numbers), counts);
    }

    // The rule reads the rows from the method's steps: with the sum worked first, a row and the
    // sum are still the work, whatever their numbers.
    void showedTheWorkFollowsTheSteps() {
        Steps steps = WorkOut({147, 32});
        std::rotate(steps.begin(), steps.begin() + 6, steps.end()); // the sum is steps 1..4
        for (std::size_t i = 0; i < steps.size(); ++i)
            steps[i].number = int(i) + 1;
        const Demonstration d(steps);
        QVERIFY(!d.ShowedTheWork({1, 2, 3, 4, 5, 6, 7})); // a row, not to the end
        QVERIFY(d.ShowedTheWork({1, 2, 3, 4, 8, 9, 10})); // the sum and the second row
        QVERIFY(!d.ShowedTheWork({5, 6, 7, 8, 9, 10}));   // both rows, not the sum
    }

    // What each stage gives, and where the learner's own work begins.
    void given_data() {
        QTest::addColumn<Stage>("stage");
        QTest::addColumn<QString>("given");
        QTest::addColumn<int>("firstOwn");
        QTest::newRow("both rows given: the learner adds them up")
            << Stage::RowsGiven << "1 2 3 4 5 6" << 7;
        QTest::newRow("the first row given: the second row and the sum are the learner's")
            << Stage::FirstRowGiven << "1 2 3" << 4;
        QTest::newRow("a whole problem gives nothing") << Stage::Whole << "" << 1;
    }
    void given() {
        QFETCH(Stage, stage);
        QFETCH(QString, given);
        QFETCH(int, firstOwn);
        for (const Problem &p : {Problem{147, 32}, Problem{100, 11}, Problem{123, 68}}) {
            const Steps steps = WorkOut(p);
            const std::vector<int> numbers = Fading::Given(stage, steps);
            QCOMPARE(Numbers(numbers), given);
            QCOMPARE(Fading::FirstOwnStep(stage, steps), firstOwn);
            // What is given is everything before the learner's first step, so the drill goes
            // on from there by its usual rules.
            for (int n = 1; n < firstOwn; ++n)
                QVERIFY(std::find(numbers.begin(), numbers.end(), n) != numbers.end());
        }
    }

    // The stages follow the rows as the method's steps place them, not fixed step numbers:
    // a method that worked the answer's ones first would give the rows after it.
    void givenFollowsTheSteps() {
        Steps steps = WorkOut({147, 32});
        std::rotate(steps.begin(), steps.begin() + 6, steps.begin() + 7);
        for (std::size_t i = 0; i < steps.size(); ++i)
            steps[i].number = int(i) + 1;
        QCOMPARE(Numbers(Fading::Given(Stage::RowsGiven, steps)), QStringLiteral("2 3 4 5 6 7"));
        QCOMPARE(Fading::FirstOwnStep(Stage::RowsGiven, steps), 1);
        QCOMPARE(Demonstration(steps).Shows(1)->box, 15);
    }

    // The stage of each new problem, as demonstrations (D), wrong digits (W) and new problems
    // (N) follow one another.
    void schedule_data() {
        QTest::addColumn<QString>("events");
        QTest::addColumn<QString>("stages"); // one per N
        QTest::newRow("no demonstration: whole problems") << "N N N"
                                                          << "whole, whole, whole";
        QTest::newRow("after a demonstration: rows, first row, then whole")
            << "D N N N N"
            << "rows, first row, whole, whole";
        QTest::newRow("one wrong digit is not enough to repeat") << "D N W N W N"
                                                                 << "rows, first row, whole";
        QTest::newRow("two wrong digits repeat the rows") << "D N W W N N N"
                                                          << "rows, rows, first row, whole";
        QTest::newRow("two wrong digits repeat the first row")
            << "D N N W W W N N"
            << "rows, first row, first row, whole";
        QTest::newRow("a stage repeats once, however many wrong digits")
            << "D N W W N W W N N"
            << "rows, rows, first row, whole";
        QTest::newRow("wrong digits in a whole problem repeat nothing")
            << "D N N N W W N"
            << "rows, first row, whole, whole";
        QTest::newRow("a new demonstration starts again with the rows")
            << "D N N D N N"
            << "rows, first row, rows, first row";
        QTest::newRow("a demonstration during a repeat starts again")
            << "D N W W N D N N"
            << "rows, rows, rows, first row";
    }
    void schedule() {
        QFETCH(QString, events);
        QFETCH(QString, stages);
        Fading fading;
        QCOMPARE(fading.Current(), Stage::Whole);
        QStringList seen;
        for (const QString &e : events.split(QLatin1Char(' '))) {
            if (e == QLatin1String("D"))
                fading.Demonstrated();
            else if (e == QLatin1String("W"))
                fading.WrongDigit();
            else {
                seen << Name(fading.NextProblem());
                QCOMPARE(Name(fading.Current()), seen.last());
            }
        }
        QCOMPARE(seen.join(QStringLiteral(", ")), stages);
    }
};

QTEST_APPLESS_MAIN(TstTeaching)
#include "tst_teaching.moc"
