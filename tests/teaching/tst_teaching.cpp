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
        QTest::newRow("a demonstration during a repeat leaves the next stage its own repeat")
            << "D N W W N D N W W N N"
            << "rows, rows, rows, rows, first row";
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
