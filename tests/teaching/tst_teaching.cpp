// The teaching rules without a window: which steps a worked example shows, which steps a
// part-done problem comes with, the schedule by which the part done shrinks, and the slip a
// find-the-slip problem gets, the digits worked from it, and when such a problem comes; the
// problems of the ladder's other rungs, and when the learner is offered another rung.

#include "demonstration.h"
#include "fading.h"
#include "findtheslip.h"
#include "mastery.h"
#include "moverecord.h"
#include "rungproblem.h"

#include <QTest>

#include <algorithm>
#include <deque>
#include <random>
#include <set>
#include <string>

using namespace PaperMethod;
using namespace Teaching;

Q_DECLARE_METATYPE(Teaching::Stage)
Q_DECLARE_METATYPE(PaperMethod::Mistake)
Q_DECLARE_METATYPE(const PaperMethod::WorksheetLayout *)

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

// The digits a paper holds, by step number.
QString Digits(const SlipProblem &paper) {
    QStringList parts;
    for (int n = 1; n <= StepCount; ++n)
        parts << QString::number(paper.digits[std::size_t(n)]);
    return parts.join(QLatin1Char(' '));
}

bool Has(const std::vector<int> &numbers, int n) {
    return std::find(numbers.begin(), numbers.end(), n) != numbers.end();
}

// The number a row of the paper holds, its digits taken from the steps written in its places.
int RowOnPaper(const SlipProblem &paper, Row row, const WorksheetLayout &layout) {
    int value = 0;
    for (int place = WorksheetLayout::RowLength(row) - 1; place >= 0; --place) {
        const Column column = Column(int(layout.LastColumn(row)) + place);
        value = 10 * value + paper.digits[std::size_t(layout.StepAt({row, column}))];
    }
    return value;
}

// A step's place on the paper, "first ones" to "answer thousands".
QString PlaceName(const Step &s) {
    static const char *const rows[] = {"first", "second", "answer"};
    static const char *const columns[] = {"ones", "tens", "hundreds", "thousands"};
    return QStringLiteral("%1 %2").arg(QLatin1String(rows[int(s.row)]),
                                       QLatin1String(columns[int(s.column)]));
}

// A scripted random source: answers its queue, and remembers what it was asked.
struct ScriptedDraw {
    std::deque<int> answers;
    QList<int> asked;
    int operator()(int n) {
        asked << n;
        const int answer = answers.empty() ? 0 : answers.front();
        if (!answers.empty())
            answers.pop_front();
        return answer;
    }
};

// A learner's moves on one problem as the window tells them to the record, each with the drill's
// state after it.
class Learner {
public:
    Learner() { NewProblem(); }

    const MoveRecord &Record() const { return m_record; }

    // A new problem, `given` its first steps done when it comes, `slipStep` the step of its slip
    // when it is a find-the-slip problem.
    void NewProblem(const std::vector<int> &given = {}, int slipStep = 0) {
        m_state = DrillState();
        m_state.step = int(given.size()) + 1;
        m_record.Start({123, 45}, m_state, given, slipStep);
    }
    // The step's box clicked, if it is still to be chosen.
    void ChooseBox() {
        if (m_state.chosen || m_state.done)
            return;
        m_state.chosen = true;
        m_record.Clicked(m_layout.PlaceOfStep(m_state.step), m_state);
    }
    void WrongBox() { m_record.Clicked(m_layout.PlaceOfStep(10), m_state); }
    // Typed into the chosen box; `wrong` leaves the step open.
    void Type(const std::string &text, bool wrong) {
        const Place place = m_layout.PlaceOfStep(m_state.step);
        if (!wrong && m_state.chosen) {
            m_state.chosen = false;
            if (++m_state.step > StepCount)
                m_state.done = true;
        }
        m_record.Changed(place, text, false, {}, m_state);
        m_record.Edited();
    }
    void WrongDigit() {
        ChooseBox();
        Type("5", true);
    }
    // The program empties the step's box, as a new problem clears the old one's boxes.
    void ProgramClears() {
        m_record.Changed(m_layout.PlaceOfStep(m_state.step), "", false, {}, m_state);
    }
    void Hint(const HintAnswer &answer = {HintStage::Work, false, false}) {
        m_record.Hinted(answer, m_state);
    }
    // F2 works the step the learner is on.
    void ShowStep() {
        const int step = m_state.step;
        m_state.chosen = false;
        if (++m_state.step > StepCount)
            m_state.done = true;
        m_record.Shown(step, m_state);
    }
    // F2 to the end of the problem: a worked example.
    void Demonstrate() {
        while (!m_state.done)
            ShowStep();
    }
    // The rest of the problem worked right.
    void Finish() {
        while (!m_state.done) {
            ChooseBox();
            Type("7", false);
        }
    }

private:
    const WorksheetLayout &m_layout = EnglishLayout;
    MoveRecord m_record;
    DrillState m_state;
};

} // namespace

class TstTeaching : public QObject {
    Q_OBJECT

private slots:
    // From the step the learner is on, each press works the next step, to the end.
    void demonstration_data() {
        QTest::addColumn<int>("current");
        QTest::addColumn<QString>("rest");
        QTest::addColumn<QString>("place"); // where the first press writes, "" for nowhere
        QTest::addColumn<int>("digit");
        QTest::newRow("from the start: the whole problem") << 1 << "1 2 3 4 5 6 7 8 9 10"
                                                           << "first ones" << 4;
        QTest::newRow("from the second row") << 4 << "4 5 6 7 8 9 10"
                                             << "second tens" << 1;
        QTest::newRow("from the tens of the answer") << 8 << "8 9 10"
                                                     << "answer tens" << 0;
        QTest::newRow("the last step alone") << 10 << "10"
                                             << "answer thousands" << 4;
        QTest::newRow("a finished problem shows nothing") << 11 << ""
                                                          << "" << 0;
    }
    void demonstration() {
        QFETCH(int, current);
        QFETCH(QString, rest);
        QFETCH(QString, place);
        QFETCH(int, digit);
        const Demonstration d(WorkOut({147, 32})); // 294, 441, 4704
        QCOMPARE(Numbers(d.Rest(current)), rest);
        const Step *s = d.Shows(current);
        QCOMPARE(s != nullptr, !place.isEmpty());
        if (s) {
            QCOMPARE(s->number, current);
            QCOMPARE(PlaceName(*s), place);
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
            // On the German worksheet the same steps are given: the first row given is the
            // upper row, the one of the multiplier's tens.
            const Steps german = WorkOut(p, GermanLayout);
            QCOMPARE(Numbers(Fading::Given(stage, german)), given);
            if (stage == Stage::FirstRowGiven)
                for (int n : Fading::Given(stage, german))
                    QCOMPARE(german[std::size_t(n - 1)].b, p.multiplier / 10);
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
        QCOMPARE(PlaceName(*Demonstration(steps).Shows(1)), QStringLiteral("answer ones"));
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
        Learner learner;
        QCOMPARE(fading.Current(), Stage::Whole);
        QStringList seen;
        for (const QString &e : events.split(QLatin1Char(' '))) {
            if (e == QLatin1String("D")) {
                learner.Demonstrate();
                fading.Demonstrated();
            } else if (e == QLatin1String("W")) {
                learner.WrongDigit();
            } else {
                seen << Name(fading.NextProblem(learner.Record()));
                learner.NewProblem();
                QCOMPARE(Name(fading.Current()), seen.last());
            }
        }
        QCOMPARE(seen.join(QStringLiteral(", ")), stages);
    }

    // When a find-the-slip problem comes, as demonstrations (D), wrong digits (W), F1 or F2 (H),
    // finishing the problem (F), new problems (N) and problems asked for with F3 (S) follow one
    // another. The stages come from the fading, fed the same events.
    void slipSchedule_data() {
        QTest::addColumn<QString>("events");
        QTest::addColumn<QString>("problems"); // one per N or S
        QTest::newRow("no demonstration: never unasked") << "N F N F N F N F N"
                                                         << "whole, whole, whole, whole, whole";
        QTest::newRow("after the part-done problems, two clean whole ones, then a slip, once")
            << "D N F N F N F N F N F N F N F N"
            << "rows, first row, whole, whole, slip, whole, whole, whole";
        QTest::newRow("a wrong digit starts the count again")
            << "D N F N F N F N W F N F N F N"
            << "rows, first row, whole, whole, whole, whole, slip";
        QTest::newRow("F1 or F2 starts the count again")
            << "D N F N F N F N H F N F N F N"
            << "rows, first row, whole, whole, whole, whole, slip";
        QTest::newRow("a whole problem left unfinished does not count")
            << "D N F N F N F N N F N F N"
            << "rows, first row, whole, whole, whole, whole, slip";
        QTest::newRow("clean part-done problems do not count") << "D N F N F N F N"
                                                               << "rows, first row, whole, whole";
        QTest::newRow("a new demonstration starts the sequence again, after the slip too")
            << "D N F N F N F N F N F D N F N F N F N F N"
            << "rows, first row, whole, whole, slip, rows, first row, whole, whole, slip";
        QTest::newRow("a demonstration before the two whole problems starts the count again")
            << "D N F N F N F D N F N F N F N F N"
            << "rows, first row, whole, rows, first row, whole, whole, slip";
        QTest::newRow("F3 brings one at any time, and the scheduled one is still due")
            << "S F N F D N F N F N F S F N F N F N"
            << "slip, whole, rows, first row, whole, slip, whole, whole, slip";
        QTest::newRow("F3 just when the slip is due: that is the sequence's slip, none after it")
            << "D N F N F N F N F S F N F N F N"
            << "rows, first row, whole, whole, slip, whole, whole, whole";
    }
    void slipSchedule() {
        QFETCH(QString, events);
        QFETCH(QString, problems);
        Fading fading;
        FindTheSlip schedule;
        Learner learner;
        QStringList seen;
        for (const QString &e : events.split(QLatin1Char(' '))) {
            if (e == QLatin1String("D")) {
                learner.Demonstrate();
                fading.Demonstrated();
                schedule.Demonstrated();
            } else if (e == QLatin1String("W")) {
                learner.WrongDigit();
            } else if (e == QLatin1String("H")) {
                learner.Hint();
            } else if (e == QLatin1String("F")) {
                learner.Finish();
            } else {
                const Stage stage = fading.NextProblem(learner.Record());
                const bool slip =
                    schedule.NextProblem(stage, e == QLatin1String("S"), learner.Record());
                learner.NewProblem();
                seen << (slip ? QStringLiteral("slip") : Name(stage));
            }
        }
        QCOMPARE(seen.join(QStringLiteral(", ")), problems);
    }

    // Over a long run of learner events in any order, without F3: a find-the-slip problem never
    // follows another, and each needs a demonstration since the last.
    void slipNeverTwiceInARow() {
        std::minstd_rand random(29);
        Fading fading;
        FindTheSlip schedule;
        Learner learner;
        bool previousSlip = false, demonstrated = false;
        int slips = 0;
        for (int i = 0; i < 20000; ++i) {
            switch (random() % 8) {
            case 0:
                if (random() % 20 == 0) {
                    learner.Demonstrate();
                    fading.Demonstrated();
                    schedule.Demonstrated();
                    demonstrated = true;
                }
                break;
            case 1:
                learner.WrongDigit();
                break;
            case 2:
                if (random() % 4 == 0)
                    learner.Hint();
                break;
            case 3:
            case 4:
            case 5:
                learner.Finish();
                break;
            default: {
                const Stage stage = fading.NextProblem(learner.Record());
                const bool slip = schedule.NextProblem(stage, false, learner.Record());
                learner.NewProblem();
                QVERIFY(!(slip && previousSlip));
                QVERIFY(!slip || demonstrated);
                if (slip) {
                    demonstrated = false;
                    ++slips;
                }
                previousSlip = slip;
            }
            }
        }
        QVERIFY(slips > 10);
    }

    // A slip written into a worked problem, and the digits worked from it as on a child's
    // paper: a wrong digit in a row is added in the answer as it stands, a wrong carry goes on.
    // One problem's moves and what the record reads from them: the drill's wrong digits (every
    // change it judged wrong), the fading's (text the learner left while the digit was still to
    // come), the help asked, and step 1 as it went. Events: B the step's box, b a wrong box,
    // x a wrong digit, e the box emptied, c the box cleared by the program, o a digit typed
    // before choosing, r the right digit, 1 F1 naming the box, w F1's working, 2 F2, F the rest
    // of the problem worked right.
    void moveRecord_data() {
        QTest::addColumn<QString>("events");
        QTest::addColumn<int>("drillWrong");
        QTest::addColumn<int>("learnerWrong");
        QTest::addColumn<bool>("helpAsked");
        QTest::addColumn<bool>("clean");
        QTest::addColumn<QString>("step1"); // its entries, then how it went
        QTest::newRow("worked right throughout")
            << "F" << 0 << 0 << false << true << "7 right; box first, digit first";
        QTest::newRow("a wrong digit, then the right one")
            << "B x r F" << 1 << 1 << false << false << "5 wrong, 7 right; box first";
        QTest::newRow("emptied to type again: a wrong digit to the drill only")
            << "B x e r F" << 2 << 1 << false << false << "5 wrong,  wrong, 7 right; box first";
        QTest::newRow("cleared by the program: the drill's, not the learner's")
            << "B c" << 1 << 0 << false << false << " wrong; box first";
        QTest::newRow("typed before choosing is not judged")
            << "o B r F" << 0 << 0 << false << true
            << "5 not judged, 7 right; box first, digit first";
        QTest::newRow("a wrong box costs the first try at the box only")
            << "b B r F" << 0 << 0 << false << true << "7 right; digit first, wrong boxes 1";
        QTest::newRow("F1 named the box") << "1 B r F" << 0 << 0 << true << false
                                          << "7 right; box first, digit first, asked, named box";
        QTest::newRow("F1's working gave the digit")
            << "B w r F" << 0 << 0 << true << false
            << "7 right; box first, digit first, asked, gave digit";
        QTest::newRow("F2 worked it") << "2 F" << 0 << 0 << true << false << "; asked, shown";
        QTest::newRow("F1 once the problem is done is no help")
            << "F 1" << 0 << 0 << false << true << "7 right; box first, digit first";
        QTest::newRow("unfinished is not clean")
            << "B r" << 0 << 0 << false << false << "7 right; box first, digit first";
    }
    void moveRecord() {
        QFETCH(QString, events);
        QFETCH(int, drillWrong);
        QFETCH(int, learnerWrong);
        QFETCH(bool, helpAsked);
        QFETCH(bool, clean);
        QFETCH(QString, step1);
        Learner learner;
        for (const QString &e : events.split(QLatin1Char(' '))) {
            if (e == QLatin1String("B"))
                learner.ChooseBox();
            else if (e == QLatin1String("b"))
                learner.WrongBox();
            else if (e == QLatin1String("x") || e == QLatin1String("o"))
                learner.Type("5", true);
            else if (e == QLatin1String("e"))
                learner.Type("", true);
            else if (e == QLatin1String("c"))
                learner.ProgramClears();
            else if (e == QLatin1String("r"))
                learner.Type("7", false);
            else if (e == QLatin1String("1"))
                learner.Hint({HintStage::Box, true, false});
            else if (e == QLatin1String("w"))
                learner.Hint({HintStage::Working, false, true});
            else if (e == QLatin1String("2"))
                learner.ShowStep();
            else
                learner.Finish();
        }
        const MoveRecord &r = learner.Record();
        QCOMPARE(r.WrongDigits(), drillWrong);
        QCOMPARE(r.WrongEntriesLeft(), learnerWrong);
        QCOMPARE(r.HelpAsked(), helpAsked);
        QCOMPARE(r.Clean(), clean);

        const StepRecord &s = r.Step(1);
        QStringList entries;
        for (std::size_t i : s.entries) {
            const Entry &entry = r.Entries()[i];
            QCOMPARE(entry.step, 1);
            QCOMPARE(entry.place, EnglishLayout.PlaceOfStep(1));
            const char *judged = entry.judged == Judged::Right   ? "right"
                                 : entry.judged == Judged::Wrong ? "wrong"
                                                                 : "not judged";
            entries << QStringLiteral("%1 %2").arg(QString::fromStdString(entry.text),
                                                   QLatin1String(judged));
        }
        QStringList went;
        if (s.BoxRightFirstTime())
            went << QStringLiteral("box first");
        if (s.DigitRightFirstTime())
            went << QStringLiteral("digit first");
        if (!s.wrongBoxes.empty())
            went << QStringLiteral("wrong boxes %1").arg(s.wrongBoxes.size());
        if (s.asked)
            went << QStringLiteral("asked");
        if (s.namedBox)
            went << QStringLiteral("named box");
        if (s.gaveDigit)
            went << QStringLiteral("gave digit");
        if (s.shown)
            went << QStringLiteral("shown");
        QCOMPARE(entries.join(QStringLiteral(", ")) + QStringLiteral("; ") +
                     went.join(QStringLiteral(", ")),
                 step1);
        QCOMPARE(int(s.wrongDigits.size()),
                 int(std::count_if(s.entries.begin(), s.entries.end(), [&](std::size_t i) {
                     return r.Entries()[i].judged == Judged::Wrong;
                 })));
    }

    // A new problem starts the record again, with the steps it comes with given and its slip's
    // step, whose right digit mends the slip.
    void moveRecordStartsAgain() {
        MoveRecord r;
        r.Start({147, 32}, {}, {1, 2, 3}, 0);
        QVERIFY(r.IsOf({147, 32}));
        QVERIFY(!r.IsOf({147, 33}));
        QVERIFY(r.Step(1).given && r.Step(3).given && !r.Step(4).given);
        r.Start({123, 45}, {4, false, false}, {}, 4);
        QVERIFY(!r.Step(1).given);
        QVERIFY(r.Entries().empty());
        r.Clicked(EnglishLayout.PlaceOfStep(4), {4, true, false});
        r.Changed(EnglishLayout.PlaceOfStep(4), "3", false, {}, {5, false, false});
        QVERIFY(r.Step(4).mended);
        QVERIFY(r.Step(4).DigitRightFirstTime());
        QVERIFY(!r.Finished());
    }

    void slipPaper_data() {
        QTest::addColumn<const WorksheetLayout *>("layout");
        QTest::addColumn<int>("multiplicand");
        QTest::addColumn<int>("multiplier");
        QTest::addColumn<int>("step");
        QTest::addColumn<Mistake>("mistake");
        QTest::addColumn<QString>("digits"); // by step; empty where the paper does not fit
        QTest::addColumn<QString>("follows");
        QTest::addColumn<QString>("cleared");
        // 123 x 68: 984 and 738, 4 8 9 8 3 7 4 6 3 8 when right.
        QTest::newRow("2 x 8 + 2 without the carry: 16, the same 1 carried, the 6 added in")
            << &EnglishLayout << 123 << 68 << 2 << Mistake::CarryLeftOut << "4 6 9 8 3 7 4 4 3 8"
            << "8"
            << "8";
        QTest::newRow("a 0 in the shift, 2 x 8 + 2 without the carry: the ones of the answer, "
                      "4 + 0, stand as they are")
            << &ZeroShiftLayout << 123 << 68 << 2 << Mistake::CarryLeftOut << "4 6 9 8 3 7 4 4 3 8"
            << "8"
            << "8";
        QTest::newRow("8 + 8 = 16 with the carry written: the 6 carried into the hundreds")
            << &EnglishLayout << 123 << 68 << 8 << Mistake::CarryWrittenInstead
            << "4 8 9 8 3 7 4 1 8 8"
            << "9"
            << "9";
        QTest::newRow("3 x 8 = 24 with the carry written: 4 carried, 1 x 8 + 2 = 10 has no box")
            << &EnglishLayout << 123 << 68 << 1 << Mistake::CarryWrittenInstead << ""
            << ""
            << "";
        // 103 x 34: 412 and 309, 2 1 4 9 0 3 2 0 5 3 when right.
        QTest::newRow("103 x 34, 3 x 4 in the second row: the hundreds come out right, worked "
                      "from the slip all the same")
            << &EnglishLayout << 103 << 34 << 4 << Mistake::OtherMultiplierDigit
            << "2 1 4 2 1 3 2 3 5 3"
            << "5 8"
            << "5 8 9";
        // German 123 x 68: 738 over 984, 8 3 7 4 8 9 4 6 3 8 when right.
        QTest::newRow("German, 3 x 6 in the lower row: its carry and its digits in the answer")
            << &GermanLayout << 123 << 68 << 4 << Mistake::OtherMultiplierDigit
            << "8 3 7 8 7 9 8 5 3 8"
            << "5 7 8"
            << "5 7 8";
        QTest::newRow("German, the last step: nothing follows")
            << &GermanLayout << 123 << 68 << 10 << Mistake::CarryLeftOut << "8 3 7 4 8 9 4 6 3 7"
            << ""
            << "";
    }
    void slipPaper() {
        QFETCH(const WorksheetLayout *, layout);
        QFETCH(int, multiplicand);
        QFETCH(int, multiplier);
        QFETCH(int, step);
        QFETCH(Mistake, mistake);
        QFETCH(QString, digits);
        QFETCH(QString, follows);
        QFETCH(QString, cleared);
        const Problem problem{multiplicand, multiplier};
        const std::vector<Slip> slips = Slips(problem, step, *layout);
        const auto slip = std::find_if(slips.begin(), slips.end(),
                                       [&](const Slip &s) { return s.reading.mistake == mistake; });
        QVERIFY(slip != slips.end());
        const std::optional<SlipProblem> paper = FindTheSlip::Write(problem, step, *slip, *layout);
        QCOMPARE(paper.has_value(), !digits.isEmpty());
        const std::vector<Slip> plantable = FindTheSlip::Plantable(problem, step, *layout);
        QCOMPARE(std::any_of(plantable.begin(), plantable.end(),
                             [&](const Slip &s) { return s.reading.mistake == mistake; }),
                 paper.has_value());
        if (!paper)
            return;
        QCOMPARE(Digits(*paper), digits);
        QCOMPARE(Numbers(paper->follows), follows);
        QCOMPARE(Numbers(paper->cleared), cleared);
        QCOMPARE(paper->step, step);
    }

    // Every slip that can be planted at every step of every problem in both layouts: the digit
    // differs from the right one and reads back as the slip; everything before it is right; the
    // digits after it that are wrong all follow from it and are cleared; and the paper adds up
    // as a child's would, its answer the sum of its rows as they stand when the slip is in a row.
    void plantedSlips_data() {
        QTest::addColumn<const WorksheetLayout *>("layout");
        QTest::newRow("English") << &EnglishLayout;
        QTest::newRow("German") << &GermanLayout;
        QTest::newRow("a 0 in the shift") << &ZeroShiftLayout;
        QTest::newRow("a dot in the shift") << &DotShiftLayout;
    }
    void plantedSlips() {
        QFETCH(const WorksheetLayout *, layout);
        std::set<Mistake> kinds;
        int planted = 0;
        for (int m = 100; m <= 299; ++m) {
            for (int n = 10; n <= 99; ++n) {
                const Problem problem{m, n};
                if (!problem.FitsWorksheet())
                    continue;
                const Steps right = WorkOut(problem, *layout);
                bool any = false;
                for (const Step &s : right) {
                    for (const Slip &slip : FindTheSlip::Plantable(problem, s.number, *layout)) {
                        const auto where = QStringLiteral("%1 x %2, step %3, digit %4")
                                               .arg(m)
                                               .arg(n)
                                               .arg(s.number)
                                               .arg(slip.digit);
                        const std::optional<SlipProblem> paper =
                            FindTheSlip::Write(problem, s.number, slip, *layout);
                        QVERIFY2(paper, qPrintable(where));
                        const int digit = paper->digits[std::size_t(s.number)];
                        const Diagnosis read =
                            Diagnose(problem, s.number, std::string(1, char('0' + digit)), *layout);
                        QVERIFY2(digit != s.digit && read.mistake == slip.reading.mistake &&
                                     read.used == slip.reading.used,
                                 qPrintable(where));
                        for (const Step &t : right) {
                            const int written = paper->digits[std::size_t(t.number)];
                            const bool wrong = written != t.digit;
                            if (t.number < s.number)
                                QVERIFY2(!wrong, qPrintable(where));
                            if (t.number > s.number)
                                QVERIFY2(wrong == Has(paper->follows, t.number), qPrintable(where));
                            if (Has(paper->follows, t.number) || Has(paper->cleared, t.number))
                                QVERIFY2(t.number > s.number, qPrintable(where));
                            if (Has(paper->follows, t.number))
                                QVERIFY2(Has(paper->cleared, t.number), qPrintable(where));
                        }
                        const int upper = RowOnPaper(*paper, Row::First, *layout);
                        const int lower = RowOnPaper(*paper, Row::Second, *layout);
                        const int answer = RowOnPaper(*paper, Row::Answer, *layout);
                        const int sum = upper * (layout->MultiplierPlace(Row::First) ? 10 : 1) +
                                        lower * (layout->MultiplierPlace(Row::Second) ? 10 : 1);
                        QVERIFY2((answer == sum) == (s.row != Row::Answer), qPrintable(where));
                        kinds.insert(slip.reading.mistake);
                        any = true;
                        ++planted;
                    }
                }
                // Every problem the generator can draw has a slip to plant.
                QVERIFY2(any, qPrintable(QStringLiteral("%1 x %2").arg(m).arg(n)));
            }
        }
        QVERIFY(planted > 10000);
        for (Mistake kind : {Mistake::CarryLeftOut, Mistake::CarryWrittenInstead,
                             Mistake::CarryAddedBeforeMultiplying, Mistake::OtherMultiplierDigit,
                             Mistake::WrongColumn, Mistake::OneRowOnly, Mistake::FactSlip})
            QVERIFY2(kinds.count(kind), QByteArray::number(int(kind)));
    }

    // The kind is drawn by its weight among the kinds the problem can take, then one of its
    // slips, alike, over all steps, a fact slip by its fact's weight. 123 x 68 can take every
    // kind: the weights add up to 75, and the fact slips of its facts of 2 and 3 by 6 and 8
    // weigh 4.
    void drawSlip_data() {
        QTest::addColumn<int>("first");  // the first draw: the kind
        QTest::addColumn<int>("second"); // the second: which slip of the kind
        QTest::addColumn<Mistake>("mistake");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("digit");
        QTest::newRow("0: the carry left out, the first one: 2 x 8 without the 2")
            << 0 << 0 << Mistake::CarryLeftOut << 2 << 6;
        QTest::newRow("29: still the carry left out") << 29 << 0 << Mistake::CarryLeftOut << 2 << 6;
        QTest::newRow("30: the carry written, first where its carry fits: 3 x 6 = 18 written 1")
            << 30 << 0 << Mistake::CarryWrittenInstead << 4 << 1;
        QTest::newRow("40: the carry multiplied too, first where it fits: (2 + 1) x 6")
            << 40 << 0 << Mistake::CarryAddedBeforeMultiplying << 5 << 8;
        QTest::newRow("55: the other multiplier digit, 3 x 6")
            << 55 << 0 << Mistake::OtherMultiplierDigit << 1 << 8;
        QTest::newRow("63: a digit from the next column")
            << 63 << 0 << Mistake::WrongColumn << 7 << 2;
        QTest::newRow("69: one row only, the second slip of that kind: the first row's 9 and the "
                      "carry")
            << 69 << 1 << Mistake::OneRowOnly << 9 << 0;
        QTest::newRow("78: a fact slip") << 78 << 0 << Mistake::FactSlip << 1 << 1;
        QTest::newRow("a draw out of range is held to it")
            << 250 << -3 << Mistake::FactSlip << 1 << 1;
    }
    void drawSlip() {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(Mistake, mistake);
        QFETCH(int, step);
        QFETCH(int, digit);
        ScriptedDraw script{{first, second}, {}};
        const Problem problem{123, 68};
        const std::optional<SlipProblem> paper =
            FindTheSlip::Draw(problem, EnglishLayout, [&script](int n) { return script(n); });
        QVERIFY(paper);
        // A fact slip takes one draw more: the fact, then the slip in it.
        const bool fact = mistake == Mistake::FactSlip;
        QCOMPARE(script.asked.size(), fact ? 3 : 2);
        QCOMPARE(script.asked[0], 79);
        QCOMPARE(paper->slip.reading.mistake, mistake);
        QCOMPARE(paper->step, step);
        QCOMPARE(paper->digits[std::size_t(step)], digit);
        // The second draw chooses among that kind's slips over all steps; for a fact slip, the
        // fact by its weight among the steps that have one, and the third a slip in it.
        const Steps steps = WorkOut(problem);
        int ofKind = 0, factWeights = 0, atStep = 0;
        for (int n = 1; n <= StepCount; ++n) {
            bool hasFact = false;
            for (const Slip &s : FindTheSlip::Plantable(problem, n, EnglishLayout)) {
                ofKind += s.reading.mistake == mistake;
                hasFact = hasFact || s.reading.mistake == Mistake::FactSlip;
                atStep += fact && n == step && s.reading.mistake == mistake;
            }
            if (hasFact)
                factWeights += FindTheSlip::FactWeight(steps[std::size_t(n - 1)].a,
                                                       steps[std::size_t(n - 1)].b);
        }
        QCOMPARE(script.asked[1], fact ? factWeights : ofKind);
        if (fact)
            QCOMPARE(script.asked[2], atStep);
    }

    // The times facts children miss most are 6 to 9 by 6 to 9; those of 2 and 3 seldom, those
    // of 1 (and 0) never.
    void factWeights() {
        const auto w = &FindTheSlip::FactWeight;
        int lowestHard = 1 << 30, highestEasy = 0;
        for (int a = 0; a <= 9; ++a) {
            QCOMPARE(w(a, 0), 0);
            QCOMPARE(w(a, 1), 0);
            for (int b = 0; b <= 9; ++b) {
                QCOMPARE(w(a, b), w(b, a));
                if (a >= 6 && b >= 6)
                    lowestHard = std::min(lowestHard, w(a, b));
                else if (a <= 3 || b <= 3)
                    highestEasy = std::max(highestEasy, w(a, b));
            }
        }
        QVERIFY(w(2, 2) > 0);
        QVERIFY2(lowestHard > 2 * highestEasy,
                 qPrintable(QStringLiteral("%1 against %2").arg(lowestHard).arg(highestEasy)));
        QCOMPARE(std::max({w(6, 7), w(7, 8), w(8, 9), w(7, 7)}), w(7, 8));
    }

    // Over many draws on the paper the generator gives, whose multiplier digits are 1 to 3 (or,
    // under 200, a ones digit up to 9), at most one planted slip in ten is a fact slip, and the
    // fact slips fall on the harder facts: on 166 x 26, 6 x 6 far more often than 6 x 2.
    void factSlipsAreRare() {
        std::mt19937 random(20121114);
        const DrawFunction draw = [&](int n) {
            return int(std::uniform_int_distribution<int>(0, n - 1)(random));
        };
        int planted = 0, facts = 0;
        for (int m = 100; m <= 299; ++m) {
            for (int n = 11; n <= 39; ++n) {
                const Problem problem{m, n};
                if (n % 10 == 0 || (m >= 200 && n % 10 > 3) || !problem.FitsWorksheet())
                    continue;
                for (int i = 0; i < 10; ++i) {
                    const std::optional<SlipProblem> paper =
                        FindTheSlip::Draw(problem, EnglishLayout, draw);
                    QVERIFY(paper);
                    ++planted;
                    facts += paper->slip.reading.mistake == Mistake::FactSlip;
                }
            }
        }
        QVERIFY(planted > 10000);
        QVERIFY(facts > 0);
        QVERIFY2(facts * 10 <= planted,
                 qPrintable(QStringLiteral("%1 fact slips of %2").arg(facts).arg(planted)));

        const Problem hard{166, 26};
        const Steps steps = WorkOut(hard);
        int bySix = 0, byTwo = 0;
        for (int i = 0; i < 4000; ++i) {
            const std::optional<SlipProblem> paper = FindTheSlip::Draw(hard, EnglishLayout, draw);
            QVERIFY(paper);
            if (paper->slip.reading.mistake != Mistake::FactSlip)
                continue;
            const Step &s = steps[std::size_t(paper->step - 1)];
            QVERIFY(s.a >= 2 && s.b >= 2);
            (s.b == 6 ? bySix : byTwo) += 1;
        }
        // 6 x 6 weighs 36, each of the two 6 x 2 facts 6: about three to one.
        QVERIFY2(bySix > 2 * byTwo && byTwo > 0,
                 qPrintable(QStringLiteral("6 x 6 %1 times, 6 x 2 %2").arg(bySix).arg(byTwo)));
    }

    // Problems of every rung, over many draws: the rung's digits with no leading 0, the
    // multiplier's digits 1 to 9, neither factor the last problem's, and every digit and every
    // carry into a new digit turning up.
    void rungProblems() {
        std::mt19937 random(39);
        const DrawFunction draw = [&](int n) {
            return int(std::uniform_int_distribution<int>(0, n - 1)(random));
        };
        for (const ProblemSize size : Ladder) {
            SizedProblem last;
            std::set<int> leading, multiplierDigits, multiplicands;
            int newDigitRows = 0;
            for (int i = 0; i < 3000; ++i) {
                const SizedProblem p = DrawRungProblem(size, last, draw);
                const QByteArray what =
                    QByteArray::number(p.multiplicand) + " x " + QByteArray::number(p.multiplier);
                QVERIFY2(p.size == size && p.HasSize(), what);
                QVERIFY2(p.multiplicand != last.multiplicand, what);
                QVERIFY2(p.multiplier != last.multiplier, what);
                for (int place = 0; place < size.multiplierDigits; ++place) {
                    const int d = p.MultiplierDigit(place);
                    QVERIFY2(d >= 1 && d <= 9, what);
                    multiplierDigits.insert(place * 10 + d);
                }
                leading.insert(p.MultiplicandDigit(size.multiplicandDigits - 1));
                multiplicands.insert(p.multiplicand);
                const SheetLayout sheet = LayoutFor(size, EnglishLayout);
                for (int row = 0; row < sheet.RowCount(); ++row)
                    newDigitRows += sheet.IsProductRow(row) &&
                                    p.RowDigits(row, sheet) > size.multiplicandDigits;
                last = p;
            }
            QCOMPARE(int(leading.size()), 9);
            QVERIFY(!leading.count(0));
            QCOMPARE(int(multiplierDigits.size()), 9 * size.multiplierDigits);
            QVERIFY(int(multiplicands.size()) > std::min(80, 9 * size.multiplicandDigits) / 2);
            QVERIFY(newDigitRows > 100);
        }
    }

    // The ends of the range, and a script that answers the same every time still gives
    // factors other than the last problem's.
    void rungProblemsScripted() {
        const ProblemSize size{3, 2};
        const SizedProblem lowest = DrawRungProblem(size, {}, [](int) { return 0; });
        QCOMPARE(lowest.multiplicand, 100);
        QCOMPARE(lowest.multiplier, 11);
        const SizedProblem highest = DrawRungProblem(size, {}, [](int n) { return n + 5; });
        QCOMPARE(highest.multiplicand, 999);
        QCOMPARE(highest.multiplier, 99);
        const SizedProblem next = DrawRungProblem(size, lowest, [](int) { return 0; });
        QCOMPARE(next.multiplicand, 101);
        QCOMPARE(next.multiplier, 12);
        const SizedProblem below = DrawRungProblem(size, highest, [](int n) { return n; });
        QCOMPARE(below.multiplicand, 998);
        QCOMPARE(below.multiplier, 98);
        // A last problem of another size holds nothing back.
        QCOMPARE(DrawRungProblem({4, 1}, lowest, [](int) { return 0; }).multiplier, 1);
    }

    // The offers read from the moves of problem after problem, one letter each: c done without
    // a slip; w one wrong digit; s three wrong digits; f Show me worked a step; h a hint asked;
    // b a wrong box clicked; p it came part done; u left unfinished; U left unfinished after
    // Show me worked a step; t a find-the-slip problem
    // done clean; r the learner changes to the same rung again. The offers: . none, + the next
    // rung, - the rung below.
    void mastery_data() {
        QTest::addColumn<int>("rung");
        QTest::addColumn<QString>("problems");
        QTest::addColumn<QString>("offers");
        const int start = RungOf(StartSize);
        QTest::newRow("three in a row offer the next rung") << start << "ccc"
                                                            << "..+";
        QTest::newRow("once per rung") << start << "cccccc"
                                       << "..+...";
        QTest::newRow("a wrong digit breaks the row") << start << "ccwccc"
                                                      << ".....+";
        QTest::newRow("a hint breaks the row") << start << "cchccc"
                                               << ".....+";
        QTest::newRow("Show me breaks the row") << start << "ccfccc"
                                                << ".....+";
        QTest::newRow("a wrong box breaks the row") << start << "ccbccc"
                                                    << ".....+";
        QTest::newRow("a part-done start breaks the row") << start << "ccpccc"
                                                          << ".....+";
        QTest::newRow("a problem left unfinished breaks the row") << start << "ccuccc"
                                                                  << ".....+";
        QTest::newRow("find the slip neither counts nor breaks") << start << "cctc"
                                                                 << "...+";
        QTest::newRow("find the slip alone never offers") << start << "ttt"
                                                          << "...";
        QTest::newRow("a rung change starts the row afresh") << start << "ccrccc"
                                                             << "....+";
        QTest::newRow("a rung change offers the next rung again") << start << "cccrccc"
                                                                  << "..+..+";
        QTest::newRow("none above the top") << int(Ladder.size()) - 1 << "cccc"
                                            << "....";
        QTest::newRow("two needing Show me offer the rung below") << start << "ff"
                                                                  << ".-";
        QTest::newRow("two with three wrong digits offer the rung below") << start << "ss"
                                                                          << ".-";
        QTest::newRow("Show me then three wrong digits") << start << "fs"
                                                         << ".-";
        QTest::newRow("two more offer it again") << start << "ffff"
                                                 << ".-.-";
        QTest::newRow("one wrong digit is no struggle") << start << "fwf"
                                                        << "...";
        QTest::newRow("a clean problem between") << start << "fcf"
                                                 << "...";
        QTest::newRow("left unfinished between") << start << "fuf"
                                                 << "...";
        QTest::newRow("left unfinished after Show me breaks it too") << start << "fUf"
                                                                     << "...";
        QTest::newRow("find the slip between") << start << "ftf"
                                               << "..-";
        QTest::newRow("a rung change between") << start << "frf"
                                               << "..";
        QTest::newRow("none below the bottom") << 0 << "ffff"
                                               << "....";
        QTest::newRow("the bottom still offers the next rung") << 0 << "ffccc"
                                                               << "....+";
    }
    void mastery() {
        QFETCH(int, rung);
        QFETCH(QString, problems);
        QFETCH(QString, offers);
        Mastery mastery(Ladder[std::size_t(rung)]);
        QString said;
        for (const QChar kind : problems) {
            if (kind == QLatin1Char('r')) {
                mastery.RungChanged(Ladder[std::size_t(rung)]);
                continue;
            }
            Learner learner;
            if (kind == QLatin1Char('p'))
                learner.NewProblem({1, 2, 3});
            if (kind == QLatin1Char('t'))
                learner.NewProblem({}, 4);
            if (kind == QLatin1Char('w'))
                learner.WrongDigit();
            if (kind == QLatin1Char('s'))
                for (int i = 0; i < 3; ++i)
                    learner.WrongDigit();
            if (kind == QLatin1Char('h'))
                learner.Hint();
            if (kind == QLatin1Char('b'))
                learner.WrongBox();
            if (kind == QLatin1Char('f') || kind == QLatin1Char('U'))
                learner.ShowStep();
            if (kind == QLatin1Char('u') || kind == QLatin1Char('U')) {
                learner.ChooseBox();
                learner.Type("7", false);
            } else {
                learner.Finish();
            }
            const RungOffer offer = mastery.ProblemEnded(learner.Record());
            said += offer == RungOffer::NextRung    ? QLatin1Char('+')
                    : offer == RungOffer::RungBelow ? QLatin1Char('-')
                                                    : QLatin1Char('.');
        }
        QCOMPARE(said, offers);
    }

    // Carry slips and fact slips are drawn most often.
    void slipWeights() {
        const auto w = &FindTheSlip::Weight;
        const int carry = w(Mistake::CarryLeftOut) + w(Mistake::CarryWrittenInstead) +
                          w(Mistake::CarryAddedBeforeMultiplying);
        const int others =
            w(Mistake::OtherMultiplierDigit) + w(Mistake::WrongColumn) + w(Mistake::OneRowOnly);
        QVERIFY(carry > w(Mistake::FactSlip));
        QVERIFY(w(Mistake::FactSlip) > others);
        for (Mistake kind :
             {Mistake::OtherMultiplierDigit, Mistake::WrongColumn, Mistake::OneRowOnly})
            QVERIFY(w(kind) > 0 && w(kind) < w(Mistake::FactSlip) &&
                    w(kind) < w(Mistake::CarryWrittenInstead));
        // A box holds one digit: what cannot be written in one is never planted.
        for (Mistake kind : {Mistake::None, Mistake::WholeResult, Mistake::RightDigitWithMore})
            QCOMPARE(w(kind), 0);
    }
};

QTEST_APPLESS_MAIN(TstTeaching)
#include "tst_teaching.moc"
