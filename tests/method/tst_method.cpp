// The paper method without a window: what each step works out, and which slip a wrong entry is.

#include "mistakes.h"
#include "papersteps.h"

#include <QTest>

#include <cstdlib>
#include <set>
#include <string>

using namespace PaperMethod;

Q_DECLARE_METATYPE(PaperMethod::Mistake)

namespace {

// "result/digit/carry" for each of the ten steps.
QString Worked(const Steps &steps) {
    QStringList parts;
    for (const Step &s : steps)
        parts << QStringLiteral("%1/%2/%3").arg(s.result).arg(s.digit).arg(s.carryOut);
    return parts.join(QLatin1Char(' '));
}

// "first tens": the row and column a reading names, and "+ carry" where one row's digit was
// written with the carry that came in.
QString Place(const Diagnosis &d) {
    static const char *const rows[] = {"first", "second", "answer"};
    static const char *const columns[] = {"ones", "tens", "hundreds", "thousands"};
    return QStringLiteral("%1 %2%3").arg(QLatin1String(rows[int(d.usedRow)]),
                                         QLatin1String(columns[int(d.usedColumn)]),
                                         d.withCarry ? QStringLiteral(" + carry") : QString());
}

// What is wrong with the reading `d` of `entered` at step `s`, or nothing.
QString Misread(const Problem &problem, const Step &s, int entered, const Diagnosis &d) {
    if (entered == s.digit)
        return d.mistake == Mistake::None && d.used == NoDigit ? QString()
                                                               : QStringLiteral("the right digit");
    const bool product = s.work == Work::Product;
    switch (d.mistake) {
    case Mistake::WrongColumn: {
        if (product)
            return QStringLiteral("a column read at a product");
        if (d.used == 0 || d.used == NoDigit)
            return QStringLiteral("a next column's %1").arg(d.used);
        if (std::abs(int(d.usedColumn) - int(s.column)) != 1)
            return QStringLiteral("a column not next to this one");
        if (problem.RowDigit(d.usedRow, d.usedColumn) != d.used)
            return QStringLiteral("a digit not in its place");
        return {};
    }
    case Mistake::OneRowOnly: {
        if (product || s.a == NoDigit || s.b == NoDigit)
            return QStringLiteral("one row only where the column has no two rows");
        const int digit = d.usedRow == Row::First ? s.a : d.usedRow == Row::Second ? s.b : -2;
        if (d.used != digit || d.usedColumn != s.column)
            return QStringLiteral("a row's digit not in this column");
        // Told with or without the carry, the entry must be what the slip says it is.
        if (d.withCarry && s.carryIn == 0)
            return QStringLiteral("one row with a carry where none came");
        if ((digit + (d.withCarry ? s.carryIn : 0)) % 10 != entered)
            return QStringLiteral("one row's digit that is not the entry");
        return {};
    }
    case Mistake::FactSlip:
        if (!product || s.a < 2 || s.b < 2)
            return QStringLiteral("a fact slip where no fact has neighbours");
        break;
    case Mistake::OtherMultiplierDigit:
        if (!product || d.used == s.b || d.used == NoDigit)
            return QStringLiteral("another multiplier digit that is none");
        return {};
    case Mistake::CarryAddedBeforeMultiplying:
        if (!product || s.carryIn == 0)
            return QStringLiteral("a carry multiplied where none came");
        break;
    case Mistake::CarryLeftOut:
        if (s.carryIn == 0)
            return QStringLiteral("a carry left out where none came");
        break;
    case Mistake::CarryWrittenInstead:
        if (s.result < 10)
            return QStringLiteral("a carry written where none goes on");
        break;
    case Mistake::WholeResult:
    case Mistake::RightDigitWithMore:
        return QStringLiteral("a reading of more than one digit");
    case Mistake::None:
        break;
    }
    if (d.withCarry)
        return QStringLiteral("a carry added where only one row's digit has it");
    return d.used == NoDigit ? QString() : QStringLiteral("a used digit with no place");
}

} // namespace

class TstMethod : public QObject {
    Q_OBJECT

private slots:
    void steps_data() {
        QTest::addColumn<int>("multiplicand");
        QTest::addColumn<int>("multiplier");
        QTest::addColumn<QString>("worked");
        QTest::newRow("147 x 32: carries in both rows and in the tens of the sum")
            << 147 << 32 << "14/4/1 9/9/0 2/2/0 21/1/2 14/4/1 4/4/0 4/4/0 10/0/1 7/7/0 4/4/0";
        QTest::newRow("111 x 11 carries nothing")
            << 111 << 11 << "1/1/0 1/1/0 1/1/0 1/1/0 1/1/0 1/1/0 1/1/0 2/2/0 2/2/0 1/1/0";
        QTest::newRow("123 x 68 carries wherever a step can, into the thousands too")
            << 123 << 68 << "24/4/2 18/8/1 9/9/0 18/8/1 13/3/1 7/7/0 4/4/0 16/6/1 13/3/1 8/8/0";
        QTest::newRow("100 x 11: zeros are digits like any other")
            << 100 << 11 << "0/0/0 0/0/0 1/1/0 0/0/0 0/0/0 1/1/0 0/0/0 0/0/0 1/1/0 1/1/0";
        QTest::newRow("245 x 34: a product and a sum of exactly ten")
            << 245 << 34 << "20/0/2 18/8/1 9/9/0 15/5/1 13/3/1 7/7/0 0/0/0 13/3/1 13/3/1 8/8/0";
    }
    void steps() {
        QFETCH(int, multiplicand);
        QFETCH(int, multiplier);
        QFETCH(QString, worked);
        const Steps steps = WorkOut({multiplicand, multiplier});
        QCOMPARE(Worked(steps), worked);
        // Each carry is the next step's, within a row and along the answer.
        for (int i : {0, 1, 3, 4, 6, 7, 8})
            QCOMPARE(steps[std::size_t(i + 1)].carryIn, steps[std::size_t(i)].carryOut);
        for (int i : {0, 3, 6})
            QCOMPARE(steps[std::size_t(i)].carryIn, 0);
    }

    // Where each step stands on the worksheet and what it works with, for 147 x 32.
    void places_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("box");
        QTest::addColumn<Row>("row");
        QTest::addColumn<Column>("column");
        QTest::addColumn<Work>("work");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::newRow("1: 7 x 2") << 1 << 8 << Row::First << Column::Ones << Work::Product << 7
                                  << 2;
        QTest::newRow("2: 4 x 2") << 2 << 7 << Row::First << Column::Tens << Work::Product << 4
                                  << 2;
        QTest::newRow("3: 1 x 2") << 3 << 6 << Row::First << Column::Hundreds << Work::Product << 1
                                  << 2;
        QTest::newRow("4: 7 x 3 in the tens column")
            << 4 << 11 << Row::Second << Column::Tens << Work::Product << 7 << 3;
        QTest::newRow("5: 4 x 3") << 5 << 10 << Row::Second << Column::Hundreds << Work::Product
                                  << 4 << 3;
        QTest::newRow("6: 1 x 3") << 6 << 9 << Row::Second << Column::Thousands << Work::Product
                                  << 1 << 3;
        QTest::newRow("7: the 4 alone")
            << 7 << 15 << Row::Answer << Column::Ones << Work::Sum << 4 << NoDigit;
        QTest::newRow("8: 9 + 1") << 8 << 14 << Row::Answer << Column::Tens << Work::Sum << 9 << 1;
        QTest::newRow("9: 2 + 4") << 9 << 13 << Row::Answer << Column::Hundreds << Work::Sum << 2
                                  << 4;
        QTest::newRow("10: the 4 and the carry")
            << 10 << 12 << Row::Answer << Column::Thousands << Work::Sum << NoDigit << 4;
    }
    void places() {
        QFETCH(int, number);
        QFETCH(int, box);
        QFETCH(Row, row);
        QFETCH(Column, column);
        QFETCH(Work, work);
        QFETCH(int, a);
        QFETCH(int, b);
        const Step s = WorkOut({147, 32})[std::size_t(number - 1)];
        QCOMPARE(s.number, number);
        QCOMPARE(s.box, box);
        QCOMPARE(s.row, row);
        QCOMPARE(s.column, column);
        QCOMPARE(s.work, work);
        QCOMPARE(s.a, a);
        QCOMPARE(s.b, b);
    }

    // Most rows: 123 x 68, whose rows are 984 and 738 (written from the tens), 8364. Others:
    // 207 x 13 = 621 + 2070 = 2691; 139 x 27 = 973 + 2780 = 3753; 147 x 32 = 294 + 4410 = 4704;
    // 117 x 38 = 936 + 3510 = 4446. `place` is the row and column of the digit a reading names.
    void mistakes_data() {
        QTest::addColumn<int>("multiplicand");
        QTest::addColumn<int>("multiplier");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<Mistake>("mistake");
        QTest::addColumn<int>("used");
        QTest::addColumn<QString>("place");
        const int none = NoDigit;
        const QString nowhere;
        QTest::newRow("3 x 8 = 24: the carry written")
            << 123 << 68 << 1 << "2" << Mistake::CarryWrittenInstead << none << nowhere;
        QTest::newRow("3 x 6 = 18: the other multiplier digit")
            << 123 << 68 << 1 << "8" << Mistake::OtherMultiplierDigit << 6 << nowhere;
        QTest::newRow("3 x 8 = 24, all of 24 in the box: the whole result")
            << 123 << 68 << 1 << "24" << Mistake::WholeResult << none << nowhere;
        QTest::newRow("3 x 8 = 24 written 7: 3 x 9 = 27, a fact slip")
            << 123 << 68 << 1 << "7" << Mistake::FactSlip << none << nowhere;
        QTest::newRow("3 x 8 = 24 written 5: no slip fits")
            << 123 << 68 << 1 << "5" << Mistake::None << none << nowhere;
        QTest::newRow("2 x 8 + 2 = 18, written 6: the carry left out")
            << 123 << 68 << 2 << "6" << Mistake::CarryLeftOut << none << nowhere;
        QTest::newRow("(2 + 2) x 8 = 32: carried before multiplying")
            << 123 << 68 << 2 << "2" << Mistake::CarryAddedBeforeMultiplying << none << nowhere;
        QTest::newRow("2 x 6 + 2 = 14: the other multiplier digit, with the carry")
            << 123 << 68 << 2 << "4" << Mistake::OtherMultiplierDigit << 6 << nowhere;
        QTest::newRow("8 before the 8")
            << 123 << 68 << 2 << "88" << Mistake::RightDigitWithMore << none << nowhere;
        QTest::newRow("two wrong digits")
            << 123 << 68 << 2 << "57" << Mistake::None << none << nowhere;
        QTest::newRow("a letter") << 123 << 68 << 2 << "x" << Mistake::None << none << nowhere;
        QTest::newRow("an empty box") << 123 << 68 << 2 << "" << Mistake::None << none << nowhere;
        QTest::newRow("2 x 8 = 16 in the second row: multiplied by the first row's 8")
            << 123 << 68 << 5 << "6" << Mistake::OtherMultiplierDigit << 8 << nowhere;
        QTest::newRow("ones of the answer: 4 + 8 from the unshifted second row")
            << 123 << 68 << 7 << "2" << Mistake::WrongColumn << 8 << "second tens";
        QTest::newRow("ones of the answer: 8, the first row's tens digit in the ones")
            << 123 << 68 << 7 << "8" << Mistake::WrongColumn << 8 << "first tens";
        QTest::newRow("8 + 8 = 16: the carry written")
            << 123 << 68 << 8 << "1" << Mistake::CarryWrittenInstead << none << nowhere;
        QTest::newRow("9 + 8: the first row's hundreds digit")
            << 123 << 68 << 8 << "7" << Mistake::WrongColumn << 9 << "first hundreds";
        QTest::newRow("9 + 3 + 1 = 13, written 2: the carry left out")
            << 123 << 68 << 9 << "2" << Mistake::CarryLeftOut << none << nowhere;
        QTest::newRow("9 + 7 + 1: the thousands digit of the second row")
            << 123 << 68 << 9 << "7" << Mistake::WrongColumn << 7 << "second thousands";
        QTest::newRow("9 + 3 + 1 = 13 written 4: only the second row's 3 plus the carry")
            << 123 << 68 << 9 << "4" << Mistake::OneRowOnly << 3 << "second hundreds + carry";
        QTest::newRow("9 + 3 + 1 = 13 written 0: only the first row's 9 plus the carry")
            << 123 << 68 << 9 << "0" << Mistake::OneRowOnly << 9 << "first hundreds + carry";
        QTest::newRow("9 + 3 + 1 = 13 written 9: the first row's 9 alone, the carry left out too")
            << 123 << 68 << 9 << "9" << Mistake::OneRowOnly << 9 << "first hundreds";
        QTest::newRow("7 + 1 = 8, written 7: the carry left out")
            << 123 << 68 << 10 << "7" << Mistake::CarryLeftOut << none << nowhere;
        QTest::newRow("3 + 1: the second row's hundreds digit")
            << 123 << 68 << 10 << "4" << Mistake::WrongColumn << 3 << "second hundreds";
        QTest::newRow("the right digit is no mistake")
            << 123 << 68 << 10 << "8" << Mistake::None << none << nowhere;

        QTest::newRow("207 x 13, tens of the answer: 2 is the first row alone, not the next "
                      "column's 0 added to it")
            << 207 << 13 << 8 << "2" << Mistake::OneRowOnly << 2 << "first tens";
        QTest::newRow("207 x 13, tens of the answer: 7 is the second row alone")
            << 207 << 13 << 8 << "7" << Mistake::OneRowOnly << 7 << "second tens";
        QTest::newRow("207 x 13, tens of the answer: 1 is no 2 + (-1) from the empty ones of the "
                      "second row, nothing fits")
            << 207 << 13 << 8 << "1" << Mistake::None << none << nowhere;
        QTest::newRow("207 x 13, ones of the answer: 1 + 7 = 8, the second row not shifted")
            << 207 << 13 << 7 << "8" << Mistake::WrongColumn << 7 << "second tens";
        QTest::newRow("207 x 13, thousands of the answer: 2 + 6 = 8 with the first row's hundreds")
            << 207 << 13 << 10 << "8" << Mistake::WrongColumn << 6 << "first hundreds";
        QTest::newRow("207 x 13, thousands of the answer: 0 is no 0 taken from the hundreds of "
                      "the second row, nothing fits")
            << 207 << 13 << 10 << "0" << Mistake::None << none << nowhere;

        QTest::newRow("139 x 27, 3 x 7 + 6 = 27 written 3: (3 + 6) x 7 = 63, the carry "
                      "multiplied too")
            << 139 << 27 << 2 << "3" << Mistake::CarryAddedBeforeMultiplying << none << nowhere;
        QTest::newRow("139 x 27, 3 x 7 + 6 = 27 written 4: 3 x 6 + 6 = 24, a fact slip with the "
                      "carry added")
            << 139 << 27 << 2 << "4" << Mistake::FactSlip << none << nowhere;
        QTest::newRow("139 x 27, 3 x 7 + 6 = 27 written 27: the whole result")
            << 139 << 27 << 2 << "27" << Mistake::WholeResult << none << nowhere;
        QTest::newRow("139 x 27, 3 x 7 + 6 = 27 written 74: the right 7 first, then more")
            << 139 << 27 << 2 << "74" << Mistake::RightDigitWithMore << none << nowhere;
        QTest::newRow("139 x 27, 3 x 7 + 6 = 27 written 72: the digits turned, not the result")
            << 139 << 27 << 2 << "72" << Mistake::RightDigitWithMore << none << nowhere;
        QTest::newRow("139 x 27, 9 x 7 = 63 written 0: 10 x 7 is no basic fact, nothing fits")
            << 139 << 27 << 1 << "0" << Mistake::None << none << nowhere;
        QTest::newRow("139 x 27, 9 x 7 = 63 written 2: 9 x 8 = 72, a fact slip")
            << 139 << 27 << 1 << "2" << Mistake::FactSlip << none << nowhere;

        QTest::newRow("117 x 38, 7 x 8 = 56 written 4: 8 x 8 = 64, a fact slip")
            << 117 << 38 << 1 << "4" << Mistake::FactSlip << none << nowhere;
        QTest::newRow("117 x 38, 7 x 8 = 56 written 9: 7 x 7 = 49, a fact slip")
            << 117 << 38 << 1 << "9" << Mistake::FactSlip << none << nowhere;
        QTest::newRow("117 x 38, 1 x 8 + 1 = 9 written 7: a fact of 1 has no neighbours, not "
                      "2 x 8 + 1 = 17")
            << 117 << 38 << 3 << "7" << Mistake::None << none << nowhere;

        QTest::newRow("199 x 35, 9 + 9 + 1 = 19 written 0: the first row's 9 with the carry, "
                      "not the 9 alone")
            << 199 << 35 << 9 << "0" << Mistake::OneRowOnly << 9 << "first hundreds + carry";
        QTest::newRow("132 x 21, the ones of the answer: 3 from the first row's tens, a column "
                      "of one digit")
            << 132 << 21 << 7 << "3" << Mistake::WrongColumn << 3 << "first tens";

        QTest::newRow("147 x 32, 9 + 1 = 10 written 1: the carry written")
            << 147 << 32 << 8 << "1" << Mistake::CarryWrittenInstead << none << nowhere;
        QTest::newRow("147 x 32, hundreds of the answer: 2 + 4 + 1 = 7 written 4: the second "
                      "row's 4 alone, the carry left out too")
            << 147 << 32 << 9 << "4" << Mistake::OneRowOnly << 4 << "second hundreds";
        QTest::newRow("147 x 32, 9 + 1 = 10 written 10: the whole result")
            << 147 << 32 << 8 << "10" << Mistake::WholeResult << none << nowhere;
        QTest::newRow("147 x 32, 4 x 2 + 1 = 9 written 09: a one-digit result is never whole")
            << 147 << 32 << 2 << "09" << Mistake::RightDigitWithMore << none << nowhere;
    }
    void mistakes() {
        QFETCH(int, multiplicand);
        QFETCH(int, multiplier);
        QFETCH(int, number);
        QFETCH(QString, entry);
        QFETCH(Mistake, mistake);
        QFETCH(int, used);
        QFETCH(QString, place);
        const Diagnosis d = Diagnose({multiplicand, multiplier}, number, entry.toStdString());
        QCOMPARE(d.mistake, mistake);
        QCOMPARE(d.used, used);
        if (d.mistake == Mistake::WrongColumn || d.mistake == Mistake::OneRowOnly)
            QCOMPARE(Place(d), place);
        else
            QVERIFY(place.isEmpty());
    }

    // Every single-digit entry at every step of every problem the worksheet takes with a
    // multiplicand from 100 to 299: each reading names only what is on the worksheet.
    void readingsFitTheWorksheet() {
        std::set<Mistake> seen;
        int problems = 0;
        for (int m = 100; m <= 299; ++m) {
            for (int n = 10; n <= 99; ++n) {
                const int first = m * (n % 10), second = m * (n / 10), answer = m * n;
                if (first < 100 || first > 999 || second < 100 || second > 999 || answer > 9999)
                    continue;
                ++problems;
                const Problem problem{m, n};
                const Steps steps = WorkOut(problem);
                for (const Step &s : steps) {
                    for (int entered = 0; entered <= 9; ++entered) {
                        const Diagnosis d =
                            Diagnose(problem, s.number, std::string(1, char('0' + entered)));
                        const QString wrong = Misread(problem, s, entered, d);
                        if (!wrong.isEmpty())
                            QFAIL(qPrintable(QStringLiteral("%1 x %2, step %3, entry %4: %5")
                                                 .arg(m)
                                                 .arg(n)
                                                 .arg(s.number)
                                                 .arg(entered)
                                                 .arg(wrong)));
                        seen.insert(d.mistake);
                    }
                    const Diagnosis whole = Diagnose(problem, s.number, std::to_string(s.result));
                    QCOMPARE(whole.mistake, s.result >= 10 ? Mistake::WholeResult : Mistake::None);
                }
            }
        }
        QVERIFY(problems > 1000);
        // Each single-digit reading occurs somewhere, so none of the checks above is idle.
        for (Mistake kind : {Mistake::None, Mistake::CarryLeftOut, Mistake::CarryWrittenInstead,
                             Mistake::CarryAddedBeforeMultiplying, Mistake::OtherMultiplierDigit,
                             Mistake::WrongColumn, Mistake::OneRowOnly, Mistake::FactSlip})
            QVERIFY2(seen.count(kind), QByteArray::number(int(kind)));
    }
};

QTEST_APPLESS_MAIN(TstMethod)
#include "tst_method.moc"
