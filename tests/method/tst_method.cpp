// The paper method without a window: what each step works out on each worksheet layout and on
// every size of problem of the ladder, the slips a child makes at a step, and which slip a wrong
// entry is.

#include "mistakes.h"
#include "papersteps.h"
#include "problemsize.h"

#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <set>
#include <string>

using namespace PaperMethod;

// Checks the worked steps of written multiplication against expected tables and against arithmetic
// done a second way. Two models are tested: the ten-step worksheet for three digits by two, and
// sheets for the other sizes of the ladder. WorkOut makes the steps of either. Diagnose names the
// slip behind a wrong entry, and Slips lists the slips a step can have; a late test ties the two
// together. The helpers turn steps, places and slips into short strings, so that a table row can
// hold a whole expected result and a failure shows where it differs. Table tests are backed by
// loops over thousands of problems.
Q_DECLARE_METATYPE(PaperMethod::Mistake)
Q_DECLARE_METATYPE(const PaperMethod::WorksheetLayout *)

namespace {

// "result/digit/carry" for each of the ten steps.
QString Worked(const Steps &steps) {
    // The result already holds the carry that came in. In 147 x 32 the fifth step is 4 x 3 + 2 =
    // 14, so it prints as "14/4/1": result 14, digit 4 written, 1 carried on.
    QStringList parts;
    for (const Step &s : steps)
        parts << QStringLiteral("%1/%2/%3").arg(s.result).arg(s.digit).arg(s.carryOut);
    return parts.join(QLatin1Char(' '));
}

// The row of each step: F, S, A for the upper row, the lower row and the answer.
QString Rows(const Steps &steps) {
    QStringList parts;
    // The row's enum value is the index into the letters, so this text depends on the order First,
    // Second, Answer. A reordered enum would print wrong letters without a compile error.
    for (const Step &s : steps)
        parts << QString(QLatin1Char("FSA"[int(s.row)]));
    return parts.join(QLatin1Char(' '));
}

// The column of each step: O, T, H, M for the ones, tens, hundreds and thousands.
QString Columns(const Steps &steps) {
    QStringList parts;
    // Indexed by the enum value as well, counted from the right: Ones is 0 and Thousands is 3.
    // Other tests subtract columns as numbers and need the same order.
    for (const Step &s : steps)
        parts << QString(QLatin1Char("OTHM"[int(s.column)]));
    return parts.join(QLatin1Char(' '));
}

// "row.column" of each step of a sheet of any size, and its digits, in the order of work.
QString SheetPlaces(const std::vector<SheetStep> &steps) {
    QStringList parts;
    // Rows count from 0 at the top and columns from 0 at the ones, so "1.2" is the hundreds place
    // of the second row.
    for (const SheetStep &s : steps)
        parts << QStringLiteral("%1.%2").arg(s.place.row).arg(s.place.column);
    return parts.join(QLatin1Char(' '));
}
QString SheetDigits(const std::vector<SheetStep> &steps) {
    // The digits are joined with no space, in the order they are written, from right to left
    // within a row. The product 2082 therefore reads "2802". Carries are not part of this text.
    QString digits;
    for (const SheetStep &s : steps)
        digits += QString::number(s.digit);
    return digits;
}

// The number the digits written in a row make, by the columns they stand in.
long long RowFromSteps(const std::vector<SheetStep> &steps, int row, int lastColumn) {
    // The value is rebuilt from the places alone, without the order of the steps. In the German
    // layout the top row of 147 x 32 has 1, 4, 4 in columns 1, 2, 3; with lastColumn 1 that makes
    // 1 + 40 + 400 = 441.
    long long value = 0;
    for (const SheetStep &s : steps) {
        if (s.place.row != row)
            continue;
        // The power of ten counts from the row's own last column, not from the ones. A shifted row
        // thus gives its plain partial product, 441 and not 4410.
        long long tens = 1;
        for (int i = lastColumn; i < s.place.column; ++i)
            tens *= 10;
        value += s.digit * tens;
    }
    return value;
}

// "first tens": the row and column a reading names.
QString PlaceName(const Diagnosis &d) {
    // Both tables are indexed by enum value. A reading that names no place still gives a text,
    // "first ones", so callers must look at the kind of mistake before they trust it.
    static const char *const rows[] = {"first", "second", "answer"};
    static const char *const columns[] = {"ones", "tens", "hundreds", "thousands"};
    return QStringLiteral("%1 %2").arg(QLatin1String(rows[int(d.usedRow)]),
                                       QLatin1String(columns[int(d.usedColumn)]));
}

// What is wrong with the reading `d` of `entered` at step `s`, or nothing.
QString Misread(const Problem &problem, const Step &s, int entered, const Diagnosis &d,
                const WorksheetLayout &layout) {
    // The right digit must read as no mistake and must name no used digit either. An empty string
    // means that the reading holds; any other text says what is wrong with it.
    if (entered == s.digit)
        return d.mistake == Mistake::None && d.used == NoDigit ? QString()
                                                               : QStringLiteral("the right digit");
    const bool product = s.work == Work::Product;
    switch (d.mistake) {
    case Mistake::WrongColumn: {
        // Columns are mixed up only when rows are added. A product step works with one
        // multiplicand digit and one multiplier digit, so it has no neighbouring column to read
        // from.
        if (product)
            return QStringLiteral("a column read at a product");
        // A 0 or an empty place adds nothing to the sum. Naming it would blame a digit that cannot
        // have changed the entry.
        if (d.used == 0 || d.used == NoDigit)
            return QStringLiteral("a next column's %1").arg(d.used);
        // Enum distance stands for distance on paper: tens (1) and hundreds (2) are neighbours,
        // tens (1) and thousands (3) are not.
        if (std::abs(int(d.usedColumn) - int(s.column)) != 1)
            return QStringLiteral("a column not next to this one");
        // The named digit is looked up again through the layout, because the same row digit stands
        // in another column when the row is shifted.
        if (problem.RowDigit(d.usedRow, d.usedColumn, layout) != d.used)
            return QStringLiteral("a digit not in its place");
        return {};
    }
    case Mistake::OneRowOnly: {
        // Writing one row only is a slip just where two digits meet. In the thousands of 123 x 68
        // the 7 stands alone, so 7 + 1 written as 7 is a carry left out instead.
        if (product || s.a == NoDigit || s.b == NoDigit)
            return QStringLiteral("one row only where the column has no two rows");
        // -2 is no digit, so a reading that names the answer row as its source fails the
        // comparison that follows.
        const int digit = d.usedRow == Row::First ? s.a : d.usedRow == Row::Second ? s.b : -2;
        if (d.used != digit || d.usedColumn != s.column)
            return QStringLiteral("a row's digit not in this column");
        // Told with or without the carry, the entry must be what the slip says it is.
        if (d.withCarry && s.carryIn == 0)
            return QStringLiteral("one row with a carry where none came");
        // In 9 + 3 + 1 = 13 an entry of 4 is 3 + 1 with the carry, and an entry of 0 is 9 + 1 =
        // 10, of which only the ones digit is written. The remainder by ten covers that second
        // case.
        if ((digit + (d.withCarry ? s.carryIn : 0)) % 10 != entered)
            return QStringLiteral("one row's digit that is not the entry");
        return {};
    }
    case Mistake::FactSlip:
        // Facts with a 0 or a 1 are not taken as confused with a neighbour. The entry itself is
        // not worked out again here; after the break only the unused digit is checked.
        if (!product || s.a < 2 || s.b < 2)
            return QStringLiteral("a fact slip where no fact has neighbours");
        break;
    case Mistake::OtherMultiplierDigit:
        // The digit named must differ from the one the step really multiplies by. This case
        // returns at once because it names a digit without a place, which the last check of the
        // function would reject.
        if (!product || d.used == s.b || d.used == NoDigit)
            return QStringLiteral("another multiplier digit that is none");
        return {};
    case Mistake::CarryAddedBeforeMultiplying:
        // Without a carry (a + 0) x b is just a x b, the right product, so this slip needs a carry
        // that came in.
        if (!product || s.carryIn == 0)
            return QStringLiteral("a carry multiplied where none came");
        break;
    case Mistake::CarryLeftOut:
        // Leaving out a carry of 0 changes nothing, so such a reading could not explain a wrong
        // digit.
        if (s.carryIn == 0)
            return QStringLiteral("a carry left out where none came");
        break;
    case Mistake::CarryWrittenInstead:
        // A result below ten passes nothing on, so there is no tens digit that could have been
        // written in place of the ones.
        if (s.result < 10)
            return QStringLiteral("a carry written where none goes on");
        break;
    case Mistake::WholeResult:
    // The caller enters one character at a time, and these two kinds need at least two digits in
    // the box.
    case Mistake::RightDigitWithMore:
        return QStringLiteral("a reading of more than one digit");
    case Mistake::None:
        break;
    }
    // The kinds that reach this point explain themselves without a digit from elsewhere on the
    // sheet, so `used` has to stay empty.
    return d.used == NoDigit ? QString() : QStringLiteral("a used digit with no place");
}

// Puts a whole list into one line, so that a single comparison covers the kinds, their order, the
// digits and the carries. "one row 9 first hundreds +c 0>1" is 9 + 1 = 10: 0 written, 1 carried
// on.
QString SlipsText(const std::vector<Slip> &slips) {
    QStringList parts;
    for (const Slip &slip : slips) {
        const Diagnosis &d = slip.reading;
        QString kind;
        switch (d.mistake) {
        case Mistake::CarryLeftOut:
            kind = QStringLiteral("left out");
            break;
        case Mistake::CarryWrittenInstead:
            kind = QStringLiteral("written");
            break;
        case Mistake::CarryAddedBeforeMultiplying:
            kind = QStringLiteral("before");
            break;
        case Mistake::OtherMultiplierDigit:
            kind = QStringLiteral("other %1").arg(d.used);
            break;
        case Mistake::FactSlip:
            kind = QStringLiteral("fact");
            break;
        case Mistake::OneRowOnly:
            // The "+c" keeps two slips of the same digit apart: with a carry of 1 the 9 writes 0
            // and passes on 1, alone it writes 9 and passes on nothing.
            kind = QStringLiteral("one row %1 %2%3")
                       .arg(d.used)
                       .arg(PlaceName(d), d.withCarry ? QStringLiteral(" +c") : QString());
            break;
        case Mistake::WrongColumn:
            kind = QStringLiteral("column %1 %2").arg(d.used).arg(PlaceName(d));
            break;
        default:
            // No expected text holds a question mark, so a kind that does not belong in a list of
            // slips makes the comparison fail.
            kind = QStringLiteral("?");
        }
        // The kind is filled in first and the numbers after it. Its text must therefore never hold
        // a place marker such as %2, or a later number would land inside it.
        parts << QStringLiteral("%1 %2>%3").arg(kind).arg(slip.digit).arg(slip.carryOut);
    }
    return parts.join(QStringLiteral(", "));
}

} // namespace

// Qt Test runs each private slot as a test and first calls the slot of the same name ending in
// _data, if there is one, to fill its table. The class has no fields: a test builds its own
// problems and steps, so the tests do not depend on the order they run in. Two of the tables are
// used again by later tests, so a layout added there widens those tests too.
class TstMethod : public QObject {
    Q_OBJECT

private slots:
    // The ten steps on each worksheet: the German upper row multiplies by the tens and ends in
    // the tens column, the lower row by the ones; the answer is the same. Each step keeps its box.
    void steps_data() {
        // The layout travels as a pointer to one of the shared layout objects. That keeps its
        // identity, which the test needs when it compares the address with that of GermanLayout.
        QTest::addColumn<const WorksheetLayout *>("layout");
        QTest::addColumn<int>("multiplicand");
        QTest::addColumn<int>("multiplier");
        QTest::addColumn<QString>("worked");
        // Read the ten entries as three, three and four: 7 x 2 = 14, 4 x 2 + 1 = 9, 1 x 2 = 2;
        // then 7 x 3 = 21, 4 x 3 + 2 = 14, 1 x 3 + 1 = 4; then the sums 4, 9 + 1 = 10, 2 + 4 + 1 =
        // 7 and 4.
        QTest::newRow("147 x 32: carries in both rows and in the tens of the sum")
            << &EnglishLayout << 147 << 32
            << "14/4/1 9/9/0 2/2/0 21/1/2 14/4/1 4/4/0 4/4/0 10/0/1 7/7/0 4/4/0";
        QTest::newRow("111 x 11 carries nothing")
            << &EnglishLayout << 111 << 11
            << "1/1/0 1/1/0 1/1/0 1/1/0 1/1/0 1/1/0 1/1/0 2/2/0 2/2/0 1/1/0";
        QTest::newRow("123 x 68 carries wherever a step can, into the thousands too")
            << &EnglishLayout << 123 << 68
            << "24/4/2 18/8/1 9/9/0 18/8/1 13/3/1 7/7/0 4/4/0 16/6/1 13/3/1 8/8/0";
        QTest::newRow("100 x 11: zeros are digits like any other")
            << &EnglishLayout << 100 << 11
            << "0/0/0 0/0/0 1/1/0 0/0/0 0/0/0 1/1/0 0/0/0 0/0/0 1/1/0 1/1/0";
        // 5 x 4 = 20 writes a 0 and carries 2. A written 0 must not be taken for a step without a
        // result.
        QTest::newRow("245 x 34: a product and a sum of exactly ten")
            << &EnglishLayout << 245 << 34
            << "20/0/2 18/8/1 9/9/0 15/5/1 13/3/1 7/7/0 0/0/0 13/3/1 13/3/1 8/8/0";
        // The partial products are the same as in the first row of the table but change places: 7
        // x 3 = 21 now comes first. Only the last four entries match the English ones.
        QTest::newRow("German, 147 x 32: 441 over 294, the sum's tens carry")
            << &GermanLayout << 147 << 32
            << "21/1/2 14/4/1 4/4/0 14/4/1 9/9/0 2/2/0 4/4/0 10/0/1 7/7/0 4/4/0";
        QTest::newRow("German, 111 x 11 carries nothing")
            << &GermanLayout << 111 << 11
            << "1/1/0 1/1/0 1/1/0 1/1/0 1/1/0 1/1/0 1/1/0 2/2/0 2/2/0 1/1/0";
        QTest::newRow("German, 123 x 68: 738 over 984")
            << &GermanLayout << 123 << 68
            << "18/8/1 13/3/1 7/7/0 24/4/2 18/8/1 9/9/0 4/4/0 16/6/1 13/3/1 8/8/0";
        QTest::newRow("German, 100 x 11: zeros are digits like any other")
            << &GermanLayout << 100 << 11
            << "0/0/0 0/0/0 1/1/0 0/0/0 0/0/0 1/1/0 0/0/0 0/0/0 1/1/0 1/1/0";
        QTest::newRow(
            "German, 245 x 34: 735 over 980, a product of exactly twenty in the lower row")
            << &GermanLayout << 245 << 34
            << "15/5/1 13/3/1 7/7/0 20/0/2 18/8/1 9/9/0 0/0/0 13/3/1 13/3/1 8/8/0";
    }
    void steps() {
        QFETCH(const WorksheetLayout *, layout);
        QFETCH(int, multiplicand);
        QFETCH(int, multiplier);
        QFETCH(QString, worked);
        const Problem problem{multiplicand, multiplier};
        const Steps steps = WorkOut(problem, *layout);
        QCOMPARE(Worked(steps), worked);
        QCOMPARE(Rows(steps), QStringLiteral("F F F S S S A A A A"));
        // The upper German row starts under the tens and the lower under the ones, the reverse of
        // the other layouts. The address decides, so a copy of the German layout would be held to
        // the wrong columns.
        QCOMPARE(Columns(steps), layout == &GermanLayout ? QStringLiteral("T H M O T H O T H M")
                                                         : QStringLiteral("O T H T H M O T H M"));
        // Each carry is the next step's, within a row and along the answer.
        for (int i : {0, 1, 3, 4, 6, 7, 8})
            QCOMPARE(steps[std::size_t(i + 1)].carryIn, steps[std::size_t(i)].carryOut);
        // Steps 0, 3 and 6 start the two product rows and the answer. A carry left from the row
        // above must not leak into them.
        for (int i : {0, 3, 6})
            QCOMPARE(steps[std::size_t(i)].carryIn, 0);
        // The same answer, digit for digit, on every worksheet.
        const Steps english = WorkOut(problem);
        // Only the answer can be compared across layouts. The first six steps hold the two partial
        // products, which swap rows on the German sheet.
        for (std::size_t i = 6; i < steps.size(); ++i)
            QCOMPARE(steps[i].digit, english[i].digit);
    }

    // Where each step of 147 x 32 stands on each worksheet and what it works with.
    void places_data() {
        QTest::addColumn<const WorksheetLayout *>("layout");
        QTest::addColumn<int>("number");
        QTest::addColumn<Row>("row");
        QTest::addColumn<Column>("column");
        QTest::addColumn<Work>("work");
        QTest::addColumn<int>("a");
        // In a product `a` is the multiplicand's digit and `b` the multiplier's; in a sum `a`
        // comes from the upper row and `b` from the lower. NoDigit marks an empty place, which is
        // not the same as a 0.
        QTest::addColumn<int>("b");
        QTest::newRow("1: 7 x 2") << &EnglishLayout << 1 << Row::First << Column::Ones
                                  << Work::Product << 7 << 2;
        QTest::newRow("2: 4 x 2") << &EnglishLayout << 2 << Row::First << Column::Tens
                                  << Work::Product << 4 << 2;
        QTest::newRow("3: 1 x 2") << &EnglishLayout << 3 << Row::First << Column::Hundreds
                                  << Work::Product << 1 << 2;
        QTest::newRow("4: 7 x 3 in the tens column")
            << &EnglishLayout << 4 << Row::Second << Column::Tens << Work::Product << 7 << 3;
        QTest::newRow("5: 4 x 3") << &EnglishLayout << 5 << Row::Second << Column::Hundreds
                                  << Work::Product << 4 << 3;
        QTest::newRow("6: 1 x 3") << &EnglishLayout << 6 << Row::Second << Column::Thousands
                                  << Work::Product << 1 << 3;
        QTest::newRow("7: the 4 alone")
            << &EnglishLayout << 7 << Row::Answer << Column::Ones << Work::Sum << 4 << NoDigit;
        QTest::newRow("8: 9 + 1") << &EnglishLayout << 8 << Row::Answer << Column::Tens << Work::Sum
                                  << 9 << 1;
        QTest::newRow("9: 2 + 4") << &EnglishLayout << 9 << Row::Answer << Column::Hundreds
                                  << Work::Sum << 2 << 4;
        QTest::newRow("10: the 4 and the carry") << &EnglishLayout << 10 << Row::Answer
                                                 << Column::Thousands << Work::Sum << NoDigit << 4;
        // Same place and same result as the English step 7, but `b` is 0 here because the zero
        // really stands on the sheet. Code that tells a digit from an empty place sees two
        // different steps.
        QTest::newRow("French 7: the 4 and the 0 written in the shift")
            << &ZeroShiftLayout << 7 << Row::Answer << Column::Ones << Work::Sum << 4 << 0;
        QTest::newRow("French 8: 9 + 1, the 0 no digit of the tens")
            << &ZeroShiftLayout << 8 << Row::Answer << Column::Tens << Work::Sum << 9 << 1;
        QTest::newRow("Spanish 7: the dot in the shift adds nothing")
            << &DotShiftLayout << 7 << Row::Answer << Column::Ones << Work::Sum << 4 << NoDigit;
        QTest::newRow("German 1: 7 x 3 under the 3")
            << &GermanLayout << 1 << Row::First << Column::Tens << Work::Product << 7 << 3;
        QTest::newRow("German 2: 4 x 3")
            << &GermanLayout << 2 << Row::First << Column::Hundreds << Work::Product << 4 << 3;
        QTest::newRow("German 3: 1 x 3")
            << &GermanLayout << 3 << Row::First << Column::Thousands << Work::Product << 1 << 3;
        QTest::newRow("German 4: 7 x 2 under the 2, one column further right")
            << &GermanLayout << 4 << Row::Second << Column::Ones << Work::Product << 7 << 2;
        QTest::newRow("German 5: 4 x 2")
            << &GermanLayout << 5 << Row::Second << Column::Tens << Work::Product << 4 << 2;
        QTest::newRow("German 6: 1 x 2")
            << &GermanLayout << 6 << Row::Second << Column::Hundreds << Work::Product << 1 << 2;
        // On the German sheet it is the upper row that is empty in the ones, so NoDigit moves from
        // `b` to `a`. In the thousands it is the lower row.
        QTest::newRow("German 7: the lower row's 4 alone")
            << &GermanLayout << 7 << Row::Answer << Column::Ones << Work::Sum << NoDigit << 4;
        QTest::newRow("German 8: 1 + 9")
            << &GermanLayout << 8 << Row::Answer << Column::Tens << Work::Sum << 1 << 9;
        QTest::newRow("German 9: 4 + 2")
            << &GermanLayout << 9 << Row::Answer << Column::Hundreds << Work::Sum << 4 << 2;
        QTest::newRow("German 10: the upper row's 4 and the carry")
            << &GermanLayout << 10 << Row::Answer << Column::Thousands << Work::Sum << 4 << NoDigit;
    }
    void places() {
        QFETCH(const WorksheetLayout *, layout);
        QFETCH(int, number);
        QFETCH(Row, row);
        QFETCH(Column, column);
        QFETCH(Work, work);
        QFETCH(int, a);
        QFETCH(int, b);
        // Step numbers count from 1 and the array from 0.
        const Step s = WorkOut({147, 32}, *layout)[std::size_t(number - 1)];
        QCOMPARE(s.number, number);
        QCOMPARE(s.row, row);
        QCOMPARE(s.column, column);
        QCOMPARE(s.work, work);
        QCOMPARE(s.a, a);
        QCOMPARE(s.b, b);
        // A product's digits are found where the problem shows them (147 and 32 repeat no digit).
        if (work == Work::Product) {
            const Problem problem{147, 32};
            QCOMPARE(problem.MultiplicandDigit(s.multiplicandColumn), a);
            // The multiplier is 32, so its ones column must give 2 and the other column 3.
            QCOMPARE(s.multiplierColumn == Column::Ones ? 2 : 3, b);
        }
        // The layout answers the window's questions the same way the step does.
        QCOMPARE(layout->PlaceOfStep(number), (Place{row, column}));
        // StepAt undoes PlaceOfStep, so a box on the sheet and its step number can be turned into
        // each other without loss.
        QCOMPARE(layout->StepAt({row, column}), number);
        // The place in a row counts from that row's right end. The English lower row ends in the
        // tens (1), so its thousands digit (3) is at place 2.
        QCOMPARE(layout->PlaceInRow({row, column}), int(column) - int(layout->LastColumn(row)));
    }

    // Most rows: 123 x 68, whose rows are 984 and 738 (written from the tens), 8364. Others:
    // 207 x 13 = 621 + 2070 = 2691; 139 x 27 = 973 + 2780 = 3753; 147 x 32 = 294 + 4410 = 4704;
    // 117 x 38 = 936 + 3510 = 4446. `place` is the row and column of the digit a reading names.
    void mistakes_data() {
        // An entry often fits more than one slip, so many of these rows fix which reading wins.
        // The order is the one the slips test spells out: carry slips come before slips in the
        // work itself. Changing that order changes expected values here.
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
        // 3 x 6 = 18 ends in 8. None of the neighbours of 3 x 8, which are 16, 32, 21 and 27,
        // does, so the other multiplier digit is the only explanation.
        QTest::newRow("3 x 6 = 18: the other multiplier digit")
            << 123 << 68 << 1 << "8" << Mistake::OtherMultiplierDigit << 6 << nowhere;
        QTest::newRow("3 x 8 = 24, all of 24 in the box: the whole result")
            << 123 << 68 << 1 << "24" << Mistake::WholeResult << none << nowhere;
        QTest::newRow("3 x 8 = 24 written 7: 3 x 9 = 27, a fact slip")
            << 123 << 68 << 1 << "7" << Mistake::FactSlip << none << nowhere;
        QTest::newRow("3 x 8 = 24 written 5: no slip fits")
            << 123 << 68 << 1 << "5" << Mistake::None << none << nowhere;
        // 6 also ends 3 x 8 + 2 = 26, a neighbouring fact. The carry slip is likelier and wins.
        QTest::newRow("2 x 8 + 2 = 18, written 6: the carry left out")
            << 123 << 68 << 2 << "6" << Mistake::CarryLeftOut << none << nowhere;
        // Two readings give a 2: (2 + 2) x 8 = 32, and 2 x 6 = 12 with the other digit and no
        // carry. The carry slip comes first.
        QTest::newRow("(2 + 2) x 8 = 32: carried before multiplying")
            << 123 << 68 << 2 << "2" << Mistake::CarryAddedBeforeMultiplying << none << nowhere;
        QTest::newRow("2 x 6 + 2 = 14: the other multiplier digit, with the carry")
            << 123 << 68 << 2 << "4" << Mistake::OtherMultiplierDigit << 6 << nowhere;
        // With more than one digit in the box the right digit may stand anywhere in it; "09"
        // further down ends with it.
        QTest::newRow("8 before the 8")
            << 123 << 68 << 2 << "88" << Mistake::RightDigitWithMore << none << nowhere;
        QTest::newRow("two wrong digits")
            << 123 << 68 << 2 << "57" << Mistake::None << none << nowhere;
        QTest::newRow("a letter") << 123 << 68 << 2 << "x" << Mistake::None << none << nowhere;
        QTest::newRow("an empty box") << 123 << 68 << 2 << "" << Mistake::None << none << nowhere;
        // The step is 2 x 6 + 1 = 13. The 6 comes from 2 x 8 = 16 with the carry left out as well;
        // with the carry it would be 17 and the entry 7. Both count as the other multiplier digit.
        QTest::newRow("2 x 8 = 16 in the second row: multiplied by the first row's 8")
            << 123 << 68 << 5 << "6" << Mistake::OtherMultiplierDigit << 8 << nowhere;
        // The second row, 738, starts in the tens column. Its 8 is therefore named by where it
        // stands, "second tens", though a child who forgot the shift saw it in the ones.
        QTest::newRow("ones of the answer: 4 + 8 from the unshifted second row")
            << 123 << 68 << 7 << "2" << Mistake::WrongColumn << 8 << "second tens";
        QTest::newRow("ones of the answer: 8, the first row's tens digit in the ones")
            << 123 << 68 << 7 << "8" << Mistake::WrongColumn << 8 << "first tens";
        // 8 + 3 = 11 with the second row's hundreds digit would also write a 1. The carry of 16
        // explains it first.
        QTest::newRow("8 + 8 = 16: the carry written")
            << 123 << 68 << 8 << "1" << Mistake::CarryWrittenInstead << none << nowhere;
        QTest::newRow("9 + 8: the first row's hundreds digit")
            << 123 << 68 << 8 << "7" << Mistake::WrongColumn << 9 << "first hundreds";
        // The first row's tens digit gives 8 + 3 + 1 = 12 and so a 2 as well. The left-out carry
        // is preferred to a wrong column.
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
        // Only the 7 stands in this column, so a 7 cannot be "one row only"; what was left out is
        // the carry.
        QTest::newRow("7 + 1 = 8, written 7: the carry left out")
            << 123 << 68 << 10 << "7" << Mistake::CarryLeftOut << none << nowhere;
        QTest::newRow("3 + 1: the second row's hundreds digit")
            << 123 << 68 << 10 << "4" << Mistake::WrongColumn << 3 << "second hundreds";
        // The right digit gives no mistake even where some slip would happen to produce it.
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

        // Both rows have a 9 in the hundreds, so 9 + 1 = 10 fits either of them. The first row is
        // named because it is tried first. An entry of 9 would be the right digit of 19.
        QTest::newRow("199 x 35, 9 + 9 + 1 = 19 written 0: the first row's 9 with the carry, "
                      "not the 9 alone")
            << 199 << 35 << 9 << "0" << Mistake::OneRowOnly << 9 << "first hundreds + carry";
        QTest::newRow("132 x 21, the ones of the answer: 3 from the first row's tens, a column "
                      "of one digit")
            << 132 << 21 << 7 << "3" << Mistake::WrongColumn << 3 << "first tens";

        // The second row's 1 alone would write the same digit. The carry of 10 takes precedence.
        QTest::newRow("147 x 32, 9 + 1 = 10 written 1: the carry written")
            << 147 << 32 << 8 << "1" << Mistake::CarryWrittenInstead << none << nowhere;
        // The result 7 passes on no carry, so "carry written" is out. With the carry the rows
        // would give 3 or 5; only the bare 4 matches.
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
        // No layout is passed, so this table tests the default one; layoutMistakes covers readings
        // that change with the layout. The entry goes in as raw text, so letters and an empty box
        // reach Diagnose too.
        const Diagnosis d = Diagnose({multiplicand, multiplier}, number, entry.toStdString());
        QCOMPARE(d.mistake, mistake);
        QCOMPARE(d.used, used);
        // "+ carry" where one row's digit was written with the carry that came in.
        if (d.mistake == Mistake::WrongColumn || d.mistake == Mistake::OneRowOnly)
            QCOMPARE(PlaceName(d) + (d.withCarry ? QStringLiteral(" + carry") : QString()), place);
        else
            QVERIFY(place.isEmpty());
    }

    // Every single-digit entry at every step of every problem the worksheet takes with a
    // multiplicand from 100 to 299, in each layout: each reading names only what is on the
    // worksheet.
    void readingsFitTheWorksheet_data() {
        QTest::addColumn<const WorksheetLayout *>("layout");
        QTest::newRow("English") << &EnglishLayout;
        QTest::newRow("German") << &GermanLayout;
        QTest::newRow("a 0 in the shift") << &ZeroShiftLayout;
        QTest::newRow("a dot in the shift") << &DotShiftLayout;
    }
    void readingsFitTheWorksheet() {
        QFETCH(const WorksheetLayout *, layout);
        // Collects the kinds that really occur. Without it the checks in Misread could pass simply
        // because a kind was never produced.
        std::set<Mistake> seen;
        int problems = 0;
        for (int m = 100; m <= 299; ++m) {
            for (int n = 10; n <= 99; ++n) {
                // The range is worked out with plain arithmetic and not asked of the code under
                // test. A multiplier digit of 0 makes a row of 0 and drops out, and 299 x 34 drops
                // out because 299 x 4 = 1196 needs four places.
                const int first = m * (n % 10), second = m * (n / 10), answer = m * n;
                if (first < 100 || first > 999 || second < 100 || second > 999 || answer > 9999)
                    continue;
                ++problems;
                const Problem problem{m, n};
                const Steps steps = WorkOut(problem, *layout);
                for (const Step &s : steps) {
                    for (int entered = 0; entered <= 9; ++entered) {
                        const Diagnosis d = Diagnose(problem, s.number,
                                                     std::string(1, char('0' + entered)), *layout);
                        const QString wrong = Misread(problem, s, entered, d, *layout);
                        if (!wrong.isEmpty())
                            QFAIL(qPrintable(QStringLiteral("%1 x %2, step %3, entry %4: %5")
                                                 .arg(m)
                                                 .arg(n)
                                                 .arg(s.number)
                                                 .arg(entered)
                                                 .arg(wrong)));
                        seen.insert(d.mistake);
                    }
                    // The result typed out in full must read as the whole result when it has two
                    // digits, as 24 does. A result such as 9 is its own right digit and so no
                    // mistake.
                    const Diagnosis whole =
                        Diagnose(problem, s.number, std::to_string(s.result), *layout);
                    QCOMPARE(whole.mistake, s.result >= 10 ? Mistake::WholeResult : Mistake::None);
                }
            }
        }
        // Guards against an empty run: if the filter let hardly anything through, the loops would
        // pass without testing much.
        QVERIFY(problems > 1000);
        // Each single-digit reading occurs somewhere, so none of the checks above is idle.
        for (Mistake kind : {Mistake::None, Mistake::CarryLeftOut, Mistake::CarryWrittenInstead,
                             Mistake::CarryAddedBeforeMultiplying, Mistake::OtherMultiplierDigit,
                             Mistake::WrongColumn, Mistake::OneRowOnly, Mistake::FactSlip})
            QVERIFY2(seen.count(kind), QByteArray::number(int(kind)));
    }

    // Each rung in each school: where every step is written and its digit, from the top row down
    // (German: the highest digit's row on top), carries into a new digit included.
    void sizedSteps_data() {
        QTest::addColumn<const WorksheetLayout *>("layout");
        QTest::addColumn<int>("m");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("places");
        QTest::addColumn<QString>("digits");
        // The digits show how a last carry gets a step of its own. For 347 x 6: 42 writes 2, 24 +
        // 4 = 28 writes 8, 18 + 2 = 20 writes 0, and the carried 2 fills place 0.3, which gives
        // "2802". With a one-digit multiplier there is a single row, so both schools expect the
        // same.
        const struct {
            const char *name;
            int m, n;
            const char *english, *englishDigits, *german, *germanDigits;
        } rungs[] = {
            {"2x1 47 x 6, a carry into the hundreds", 47, 6, "0.0 0.1 0.2", "282", "0.0 0.1 0.2",
             "282"},
            {"3x1 347 x 6 is a row of four, 2082", 347, 6, "0.0 0.1 0.2 0.3", "2802",
             "0.0 0.1 0.2 0.3", "2802"},
            {"4x1 9999 x 9, a carry in every step", 9999, 9, "0.0 0.1 0.2 0.3 0.4", "19998",
             "0.0 0.1 0.2 0.3 0.4", "19998"},
            {"2x2 99 x 99, both rows and the sum carry out", 99, 99,
             "0.0 0.1 0.2 1.1 1.2 1.3 2.0 2.1 2.2 2.3", "1981981089",
             "0.1 0.2 0.3 1.0 1.1 1.2 2.0 2.1 2.2 2.3", "1981981089"},
            {"3x2 147 x 32 as the first worksheet", 147, 32,
             "0.0 0.1 0.2 1.1 1.2 1.3 2.0 2.1 2.2 2.3", "4921444074",
             "0.1 0.2 0.3 1.0 1.1 1.2 2.0 2.1 2.2 2.3", "1444924074"},
            {"4x2 3476 x 25", 3476, 25, "0.0 0.1 0.2 0.3 0.4 1.1 1.2 1.3 1.4 2.0 2.1 2.2 2.3 2.4",
             "08371259600968", "0.1 0.2 0.3 0.4 1.0 1.1 1.2 1.3 1.4 2.0 2.1 2.2 2.3 2.4",
             "25960837100968"},
            {"3x3 347 x 325, three rows", 347, 325,
             "0.0 0.1 0.2 0.3 1.1 1.2 1.3 2.2 2.3 2.4 2.5 3.0 3.1 3.2 3.3 3.4 3.5",
             "53714961401577211",
             "0.2 0.3 0.4 0.5 1.1 1.2 1.3 2.0 2.1 2.2 2.3 3.0 3.1 3.2 3.3 3.4 3.5",
             "14014965371577211"},
            {"4x3 3476 x 325", 3476, 325,
             "0.0 0.1 0.2 0.3 0.4 1.1 1.2 1.3 1.4 2.2 2.3 2.4 2.5 2.6 3.0 3.1 3.2 3.3 3.4 3.5 3.6",
             "083712596824010079211",
             "0.2 0.3 0.4 0.5 0.6 1.1 1.2 1.3 1.4 2.0 2.1 2.2 2.3 2.4 3.0 3.1 3.2 3.3 3.4 3.5 3.6",
             "824012596083710079211"},
        };
        for (const auto &r : rungs) {
            QTest::addRow("English %s", r.name)
                << &EnglishLayout << r.m << r.n << r.english << r.englishDigits;
            // A written 0 in the shift is a digit without a box: no step writes it.
            QTest::addRow("a 0 in the shift %s", r.name)
                << &ZeroShiftLayout << r.m << r.n << r.english << r.englishDigits;
            // The German sheet needs its own expectations because the row of the highest
            // multiplier digit comes first. For 147 x 32 the digits start with 144, which is 441,
            // and not with 492, which is 294.
            QTest::addRow("German %s", r.name)
                << &GermanLayout << r.m << r.n << r.german << r.germanDigits;
        }
    }
    void sizedSteps() {
        QFETCH(const WorksheetLayout *, layout);
        QFETCH(int, m);
        QFETCH(int, n);
        QFETCH(QString, places);
        QFETCH(QString, digits);
        // The size is taken from the length of the decimal text: 147 and 32 give three by two.
        const ProblemSize size{int(QString::number(m).size()), int(QString::number(n).size())};
        // RungOf answers -1 for a size that is not on the ladder, so this catches a table row with
        // a mistyped number before its steps are compared.
        QVERIFY(RungOf(size) >= 0);
        const SizedProblem problem{size, m, n};
        QVERIFY(problem.HasSize());
        const std::vector<SheetStep> steps = WorkOut(problem, LayoutFor(size, *layout));
        QCOMPARE(SheetPlaces(steps), places);
        QCOMPARE(SheetDigits(steps), digits);
        // The places are also worked out without the steps. Their number must agree, or the sheet
        // would have a box no step fills, or a step without a box.
        QCOMPARE(StepPlaces(problem, LayoutFor(size, *layout)).size(), steps.size());
    }

    // The rows of each size: how many, which multiplier digit each takes and where it ends,
    // and the written zeros a school puts in each shifted place, two for a row shifted by two.
    void sizedRows() {
        // With a one-digit multiplier there is nothing to add up. Row 0 is then a product row and
        // the answer at the same time, so the two tests must not be treated as opposites.
        const SheetLayout one = LayoutFor({3, 1}, EnglishLayout);
        QCOMPARE(one.RowCount(), 1);
        QVERIFY(one.IsAnswer(0) && one.IsProductRow(0));
        QCOMPARE(one.MultiplierPlace(0), 0);
        const SheetLayout english = LayoutFor({3, 3}, EnglishLayout);
        const SheetLayout german = LayoutFor({3, 3}, GermanLayout);
        const SheetLayout zeros = LayoutFor({3, 3}, ZeroShiftLayout);
        QCOMPARE(english.RowCount(), 4);
        QCOMPARE(english.AnswerRow(), 3);
        QVERIFY(!english.IsProductRow(3));
        // Rows are numbered from the top in either school, so the order of work is the same. What
        // changes is which multiplier digit a row takes.
        QCOMPARE(english.Order(), (std::vector<int>{0, 1, 2, 3}));
        QCOMPARE(german.Order(), (std::vector<int>{0, 1, 2, 3}));
        // In the English layout row and multiplier place rise together; in the German one they run
        // against each other. In both a row ends under the digit it multiplies by, so row 0 of a
        // German 3 x 3 sheet takes the hundreds and ends in column 2.
        for (int row = 0; row < 3; ++row) {
            QCOMPARE(english.MultiplierPlace(row), row);
            QCOMPARE(english.LastColumn(row), row);
            QCOMPARE(german.MultiplierPlace(row), 2 - row);
            QCOMPARE(german.LastColumn(row), 2 - row);
        }
        // The partial products are 347 x 3 = 1041, 347 x 2 = 694 and 347 x 5 = 1735. The German
        // top row is 1041 and its bottom product row 1735.
        const SizedProblem p{{3, 3}, 347, 325};
        QCOMPARE(p.RowValue(0, german), 1041);
        QCOMPARE(p.RowValue(2, german), 1735);
        QCOMPARE(p.RowValue(3, german), 112775);
        QCOMPARE(p.RowDigit(2, 0, zeros), 0);
        QCOMPARE(p.RowDigit(2, 1, zeros), 0);
        QCOMPARE(p.RowDigit(1, 0, zeros), 0);
        QCOMPARE(p.RowDigit(1, 1, zeros), 4);
        QCOMPARE(p.RowDigit(0, 0, zeros), 5);
        // Row 2 holds 1041 in columns 2 to 5. Column 5 has its leading 1, while the places on
        // either side of the row are empty and not 0.
        QCOMPARE(p.RowDigit(2, 0, english), NoDigit);
        QCOMPARE(p.RowDigit(2, 1, english), NoDigit);
        QCOMPARE(p.RowDigit(2, 5, english), 1);
        QCOMPARE(p.RowDigit(2, 6, english), NoDigit);
        // The sum adds the written zeros like any digit; they change no result.
        const std::vector<SheetStep> zeroSteps = WorkOut(p, zeros);
        // The answer 112775 has six digits and its steps come last, so the fifth from the end is
        // the tens. The written zeros have no steps, which is why the same index fits the English
        // sheet below.
        const SheetStep &tens = zeroSteps[std::size_t(zeroSteps.size() - 5)];
        QCOMPARE(tens.place, (SheetPlace{3, 1}));
        QCOMPARE(tens.addends, (std::vector<int>{3, 4, 0}));
        // The only difference from the sheet with zeros is NoDigit in place of the 0. Code that
        // adds these up must skip it and not add its value.
        QCOMPARE(WorkOut(p, english)[std::size_t(zeroSteps.size() - 5)].addends,
                 (std::vector<int>{3, 4, NoDigit}));
        QCOMPARE(RungOf({5, 1}), -1);
        QCOMPARE(RungOf(StartSize), 4);
        // 47 is one digit short for three by two, and in the next check the multiplier 132 is one
        // digit too long.
        QVERIFY(!SizedProblem({{3, 2}, 47, 32}).HasSize());
        QVERIFY(!SizedProblem({{3, 2}, 147, 132}).HasSize());
    }

    // The three-digit by two-digit rung is the first worksheet, step for step, in every school
    // and for every problem that worksheet takes.
    void threeByTwoIsTheWorksheet_data() {
        // This table also feeds sizedProperties, so a layout added here is tested over the whole
        // ladder as well.
        QTest::addColumn<const WorksheetLayout *>("layout");
        QTest::newRow("English") << &EnglishLayout;
        QTest::newRow("German") << &GermanLayout;
        QTest::newRow("a 0 in the shift") << &ZeroShiftLayout;
        QTest::newRow("a dot in the shift") << &DotShiftLayout;
    }
    void threeByTwoIsTheWorksheet() {
        QFETCH(const WorksheetLayout *, layout);
        const SheetLayout sheet = LayoutFor(StartSize, *layout);
        QCOMPARE(sheet.RowCount(), 3);
        int problems = 0;
        for (int m = 100; m <= 999; ++m) {
            for (int n = 10; n <= 99; ++n) {
                const Problem today{m, n};
                // The ladder takes problems this worksheet has no room for, such as 347 x 6 with
                // its row of four digits. Only problems both models can show are compared.
                if (!today.FitsWorksheet())
                    continue;
                ++problems;
                const Steps expected = WorkOut(today, *layout);
                const std::vector<SheetStep> steps = WorkOut({StartSize, m, n}, sheet);
                QCOMPARE(steps.size(), expected.size());
                for (std::size_t i = 0; i < steps.size(); ++i) {
                    const Step &e = expected[i];
                    const SheetStep &s = steps[i];
                    // The two models keep rows and columns in different types, so both sides are
                    // brought to plain numbers first. The kind of work is compared before the last
                    // part picks product fields or addends by it. The addends must be in row
                    // order, upper then lower, to equal {a, b}.
                    const bool same =
                        s.number == e.number && s.place.row == SheetRow(e.row) &&
                        s.place.column == int(e.column) &&
                        SheetPlace{SheetRow(layout->PlaceOfStep(e.number).row),
                                   int(layout->PlaceOfStep(e.number).column)} == s.place &&
                        s.work == e.work && s.carryIn == e.carryIn && s.result == e.result &&
                        s.digit == e.digit && s.carryOut == e.carryOut &&
                        (e.work == Work::Product
                             ? s.a == e.a && s.b == e.b &&
                                   s.multiplicandColumn == int(e.multiplicandColumn) &&
                                   s.multiplierPlace == e.multiplierPlace &&
                                   s.multiplierPlace == int(e.multiplierColumn)
                             : s.addends == std::vector<int>{e.a, e.b});
                    // The fields are gathered into one result so that a failure names the problem
                    // and the step; a single field's value would not help to find it among
                    // thousands.
                    if (!same)
                        QFAIL(
                            qPrintable(QStringLiteral("%1 x %2 step %3").arg(m).arg(n).arg(i + 1)));
                }
                // All twelve places are compared, the empty ones too, so the models must also
                // agree on where no digit stands.
                for (Row row : {Row::First, Row::Second, Row::Answer})
                    for (Column column :
                         {Column::Ones, Column::Tens, Column::Hundreds, Column::Thousands})
                        QCOMPARE(SizedProblem({StartSize, m, n})
                                     .RowDigit(SheetRow(row), int(column), sheet),
                                 today.RowDigit(row, column, *layout));
            }
        }
        QVERIFY(problems > 5000);
    }

    // Over many problems of every rung in every school: the steps' digits make the product, each
    // row's digits its partial product; every step stands in its row's columns, the rows in the
    // school's order; each step works out what it says, and no carry is left over.
    void sizedProperties_data() { threeByTwoIsTheWorksheet_data(); }
    void sizedProperties() {
        QFETCH(const WorksheetLayout *, layout);
        const bool german = layout == &GermanLayout;
        // A fixed seed keeps the run repeatable. The generator's numbers are set by the C++
        // standard but the way a distribution maps them is not, so another standard library may
        // draw other problems.
        std::mt19937 random(39);
        for (const ProblemSize size : Ladder) {
            const SheetLayout sheet = LayoutFor(size, *layout);
            int lowest = 1, highest = 1;
            // For three digits `highest` grows to 1000 and `lowest` becomes 100, so the numbers
            // drawn run from 100 to 999 and have no leading zero.
            for (int i = 0; i < size.multiplicandDigits; ++i)
                highest *= 10;
            lowest = highest / 10;
            std::uniform_int_distribution<int> multiplicand(lowest, highest - 1);
            // Multiplier digits are drawn from 1 to 9. Rows that multiply by 0 are not covered by
            // this test.
            std::uniform_int_distribution<int> digit(1, 9);
            for (int i = 0; i < 500; ++i) {
                // Built from the left: 3, then 32, then 325.
                int n = 0;
                for (int d = 0; d < size.multiplierDigits; ++d)
                    n = n * 10 + digit(random);
                const SizedProblem p{size, multiplicand(random), n};
                QVERIFY(p.HasSize());
                const std::vector<SheetStep> steps = WorkOut(p, sheet);
                // The drawn problem goes into the message of each check below, since a failure
                // could not be traced to its numbers otherwise.
                const QByteArray what = QByteArray::number(p.multiplicand) + " x " +
                                        QByteArray::number(n) + " " +
                                        QByteArray::number(int(steps.size())) + " steps";
                const int answer = sheet.AnswerRow();
                // The cast comes before the multiplication so that the product is worked out in
                // the wider type. With a one-digit multiplier the answer row is the product row
                // itself.
                QVERIFY2(RowFromSteps(steps, answer, 0) == (long long)p.multiplicand * n, what);
                std::size_t count = 0;
                // `lastPlace` starts one step outside the range so that the first row needs no
                // special case. For three digits the German rows must go 3, then 2, 1, 0, and the
                // others -1, then 0, 1, 2.
                int lastRow = -1, lastPlace = german ? size.multiplierDigits : -1;
                for (int row = 0; row < sheet.RowCount(); ++row) {
                    count += std::size_t(p.RowDigits(row, sheet));
                    // The row of sums has no multiplier digit to ask for. Its digits are still
                    // counted above, because the answer's steps belong to the total.
                    if (!sheet.IsProductRow(row))
                        continue;
                    const int place = sheet.MultiplierPlace(row);
                    QVERIFY2(german ? place == lastPlace - 1 : place == lastPlace + 1, what);
                    lastPlace = place;
                    QVERIFY2(RowFromSteps(steps, row, sheet.LastColumn(row)) ==
                                 p.multiplicand * p.MultiplierDigit(place),
                             what);
                }
                // One step for each digit of each row. Zeros written in the shift have no step, so
                // they must not be in a row's digit count either.
                QVERIFY2(steps.size() == count, what);
                int carry = 0;
                for (std::size_t k = 0; k < steps.size(); ++k) {
                    const SheetStep &s = steps[k];
                    QVERIFY2(s.number == int(k) + 1, what);
                    // Rows are worked whole, one after the other, from the top.
                    QVERIFY2(s.place.row >= lastRow, what);
                    // A new row starts without a carry. That is right only because the check at
                    // the end of the loop makes sure the row before left none behind.
                    if (s.place.row != lastRow)
                        carry = 0;
                    lastRow = s.place.row;
                    const int first = sheet.LastColumn(s.place.row);
                    // A row fills its columns from its last column leftwards without going past
                    // its own length. Row 2 of an English 347 x 325 may use columns 2 to 5.
                    QVERIFY2(s.place.column >= first &&
                                 s.place.column < first + p.RowDigits(s.place.row, sheet),
                             what);
                    QVERIFY2(s.carryIn == carry, what);
                    // The result is worked out anew from the carry and the digits of the step, so
                    // a wrong result cannot hide behind a digit and a carry that agree with it.
                    int worked = s.carryIn;
                    if (s.work == Work::Product) {
                        QVERIFY2(sheet.IsProductRow(s.place.row), what);
                        QVERIFY2(s.b == p.MultiplierDigit(sheet.MultiplierPlace(s.place.row)),
                                 what);
                        // A step without a multiplicand digit writes down the last carry, like the
                        // fourth step of 347 x 6. It still names the row's multiplier digit, but
                        // nothing is multiplied.
                        worked += s.a == NoDigit ? 0 : s.a * s.b;
                    } else {
                        // There is one addend for each product row, even where the row is empty in
                        // this column, so the index into the addends is the row number.
                        QVERIFY2(int(s.addends.size()) == sheet.ProductRows(), what);
                        for (int row = 0; row < sheet.ProductRows(); ++row) {
                            QVERIFY2(s.addends[std::size_t(row)] ==
                                         p.RowDigit(row, s.place.column, sheet),
                                     what);
                            // NoDigit is below zero, and max turns it into 0 so that an empty
                            // place adds nothing.
                            worked += std::max(0, s.addends[std::size_t(row)]);
                        }
                    }
                    QVERIFY2(s.result == worked && s.digit == worked % 10 &&
                                 s.carryOut == worked / 10,
                             what);
                    carry = s.carryOut;
                    // The last step has no successor, so the end of the list must be tested before
                    // the next step is read.
                    const bool rowEnds =
                        k + 1 == steps.size() || steps[k + 1].place.row != s.place.row;
                    // A carry left at the end of a row would be a digit nobody wrote. The row has
                    // to go on until the carry is used up.
                    QVERIFY2(!rowEnds || s.carryOut == 0, what);
                }
            }
        }
    }

    // What each layout says of itself, for the window to ask instead of keeping its own tables.
    void layouts() {
        // Both work the rows in the same order, each step in its row's place.
        for (int number = 1; number <= StepCount; ++number) {
            // Step numbers mean the same row and the same place within the row in both schools;
            // only the column on the sheet differs. Code that works by place in the row therefore
            // needs no case for the school.
            QCOMPARE(EnglishLayout.RowOfStep(number), GermanLayout.RowOfStep(number));
            QCOMPARE(EnglishLayout.PlaceInRow(EnglishLayout.PlaceOfStep(number)),
                     GermanLayout.PlaceInRow(GermanLayout.PlaceOfStep(number)));
        }
        QCOMPARE(EnglishLayout.LowerRowShift(), Shift::Left);
        QCOMPARE(GermanLayout.LowerRowShift(), Shift::Right);
        // 347 x 6 = 2082 and 347 x 2 = 694. The problem is too wide for this worksheet, but rows
        // and digits can still be asked for; fitting is a separate question.
        const Problem problem{347, 26};
        QCOMPARE(problem.MultiplierDigit(Row::First), 6);
        QCOMPARE(problem.MultiplierDigit(Row::First, GermanLayout), 2);
        QCOMPARE(problem.RowValue(Row::First, GermanLayout), 694);
        QCOMPARE(problem.RowValue(Row::Second, GermanLayout), 2082);
        // The upper row ends under the tens; nothing of it stands in the ones.
        QCOMPARE(problem.RowDigit(Row::First, Column::Ones, GermanLayout), NoDigit);
        // The 4 of 694 stands in the tens column because the German upper row ends there. The
        // digit is found by its column on the sheet, not by its place in the number.
        QCOMPARE(problem.RowDigit(Row::First, Column::Tens, GermanLayout), 4);
        QCOMPARE(problem.RowDigit(Row::Second, Column::Ones, GermanLayout), 2);
        // Step numbers start at 1, so 0 can mean that no step writes here. A place in a row starts
        // at 0, so there -1 has to say the same.
        QCOMPARE(EnglishLayout.StepAt({Row::Second, Column::Ones}), 0);
        QCOMPARE(EnglishLayout.PlaceInRow({Row::Second, Column::Ones}), -1);
        QCOMPARE(GermanLayout.StepAt({Row::First, Column::Ones}), 0);
        QCOMPARE(GermanLayout.PlaceInRow({Row::First, Column::Ones}), -1);
        // The German upper row fills tens, hundreds and thousands, and its third step is in the
        // thousands. The English one fills ones to hundreds, and its third step is in the
        // hundreds.
        QCOMPARE(GermanLayout.StepAt({Row::First, Column::Thousands}), 3);
        QCOMPARE(EnglishLayout.StepAt({Row::First, Column::Hundreds}), 3);
        QCOMPARE(EnglishLayout.StepAt({Row::Answer, Column::Thousands}), 10);
        QCOMPARE(EnglishLayout.StepAt({Row::First, Column::Thousands}), 0);
        QVERIFY(!problem.FitsWorksheet()); // 347 x 6 = 2082 takes four places
        // 294 and 441 have three digits each and the answer 4704 has four, which is just what the
        // sheet holds.
        QVERIFY(Problem({147, 32}).FitsWorksheet());
        QVERIFY(Problem({101, 11}).FitsWorksheet());
        QVERIFY(!Problem({111, 90}).FitsWorksheet()); // 111 x 0 is no three-digit row
        QVERIFY(!Problem({333, 33}).FitsWorksheet()); // 999 + 9990 takes five places
    }

    // The readings that follow the layout: the other multiplier digit is the other row's, and a
    // row written without its shift takes its digits from the side it should have moved to.
    // 123 x 68 on the German worksheet: 738 (x 6) over 984 (x 8), 8364.
    void layoutMistakes_data() {
        QTest::addColumn<const WorksheetLayout *>("layout");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<Mistake>("mistake");
        QTest::addColumn<int>("used");
        QTest::addColumn<QString>("place");
        QTest::addColumn<bool>("unshifted"); // the lower row written without its shift
        const int none = NoDigit;
        const QString nowhere;
        QTest::newRow("German, 3 x 6 = 18 written 4: 3 x 8, the lower row's digit")
            << &GermanLayout << 1 << "4" << Mistake::OtherMultiplierDigit << 8 << nowhere << false;
        QTest::newRow("English, 3 x 8 = 24 written 8: 3 x 6, the lower row's digit")
            << &EnglishLayout << 1 << "8" << Mistake::OtherMultiplierDigit << 6 << nowhere << false;
        QTest::newRow("German, 3 x 8 = 24 written 8: 3 x 6, the upper row's digit")
            << &GermanLayout << 4 << "8" << Mistake::OtherMultiplierDigit << 6 << nowhere << false;
        // The step adds 8 and 8. Taking the 4 from the ones gives 8 + 4 = 12: had 984 been written
        // without its move to the right, the 4 would stand in this column.
        QTest::newRow("German, 8 + 8 = 16 written 2: the lower row's 4 not moved right")
            << &GermanLayout << 8 << "2" << Mistake::WrongColumn << 4 << "second ones" << true;
        // The mirror case: 738 not moved left would have its 8 in the ones, and 4 + 8 = 12 writes
        // the 2.
        QTest::newRow("English, the ones of the answer: 4 + 8, the second row not moved left")
            << &EnglishLayout << 7 << "2" << Mistake::WrongColumn << 8 << "second tens" << true;
        // The same wrong entry and the same kind of slip, but the digit comes from the first row.
        // That row is not shifted, so this is a plain wrong column.
        QTest::newRow("English, 8 + 8 = 16 written 2: the first row's 4 from the ones")
            << &EnglishLayout << 8 << "2" << Mistake::WrongColumn << 4 << "first ones" << false;
        // The lower row is involved, but the 9 comes from the left. A German row that was not
        // moved right would bring in its digit from the right, so the side decides as well as the
        // row.
        QTest::newRow("German, 8 + 8 = 16 written 7: the lower row's 9 from the hundreds")
            << &GermanLayout << 8 << "7" << Mistake::WrongColumn << 9 << "second hundreds" << false;
        QTest::newRow("German, 3 + 9 + 1 = 13 written 4: the upper row's 3 and the carry")
            << &GermanLayout << 9 << "4" << Mistake::OneRowOnly << 3 << "first hundreds" << false;
        QTest::newRow("German, 3 + 9 + 1 = 13 written 0: the lower row's 9 and the carry")
            << &GermanLayout << 9 << "0" << Mistake::OneRowOnly << 9 << "second hundreds" << false;
        QTest::newRow("German, 3 + 9 + 1 = 13 written 2: the carry left out")
            << &GermanLayout << 9 << "2" << Mistake::CarryLeftOut << none << nowhere << false;
        QTest::newRow("German, the ones of the answer: 4 + 8, the upper row's 8 moved a column")
            << &GermanLayout << 7 << "2" << Mistake::WrongColumn << 8 << "first tens" << false;
    }
    void layoutMistakes() {
        QFETCH(const WorksheetLayout *, layout);
        QFETCH(int, number);
        QFETCH(QString, entry);
        QFETCH(Mistake, mistake);
        QFETCH(int, used);
        QFETCH(QString, place);
        QFETCH(bool, unshifted);
        const Diagnosis d = Diagnose({123, 68}, number, entry.toStdString(), *layout);
        QCOMPARE(d.mistake, mistake);
        QCOMPARE(d.used, used);
        // A reading without a place keeps the first value of both enums, which PlaceName prints as
        // "first ones". The empty table entry stands for that.
        QCOMPARE(PlaceName(d), place.isEmpty() ? QStringLiteral("first ones") : place);
        const Step s = WorkOut({123, 68}, *layout)[std::size_t(number - 1)];
        // The question is asked for each row of the table, also for slips that have nothing to do
        // with columns, where the answer must be no.
        QCOMPARE(LowerRowNotShifted(s, d, *layout), unshifted);
    }

    // The slips of a step as a list, the likeliest first: "kind [used] digit>carried on".
    void slips_data() {
        QTest::addColumn<const WorksheetLayout *>("layout");
        QTest::addColumn<int>("multiplicand");
        QTest::addColumn<int>("multiplier");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("slips");
        // The work is 2 x 8 + 2 = 18. Left out gives 16, before gives (2 + 2) x 8 = 32, and the
        // digit 6 gives 14 with the carry and 12 without. The facts are 2 x 7, 2 x 9 and 3 x 8,
        // each plus 2. 1 x 8 + 2 = 10 is not listed. "written 1>8" swaps digit and carry.
        QTest::newRow("English 123 x 68, 2 x 8 + 2 = 18: the carry slips, then the work's")
            << &EnglishLayout << 123 << 68 << 2
            << "left out 6>1, written 1>8, before 2>3, other 6 4>1, other 6 2>1, fact 6>1, "
               "fact 0>2, fact 6>2";
        // The second row's 3 without the carry does not appear because it would write the right
        // digit of 13. The first row has no thousands digit, so three next columns remain out of
        // four: 9 + 7 + 1, 9 + 8 + 1 and 8 + 3 + 1.
        QTest::newRow("English 123 x 68, 9 + 3 + 1 = 13: one row with and without the carry, "
                      "then the next columns")
            << &EnglishLayout << 123 << 68 << 9
            << "left out 2>1, written 1>3, one row 9 first hundreds +c 0>1, one row 3 second "
               "hundreds +c 4>0, one row 9 first hundreds 9>0, column 7 second thousands 7>1, "
               "column 8 second tens 8>1, column 8 first tens 2>1";
        // No carry came in, so nothing is left out or added too early, and the other multiplier
        // digit gives one slip, not two. The facts change the multiplier digit first (15, 21),
        // then the multiplicand's (12, 24).
        QTest::newRow("German 123 x 68, 3 x 6 = 18: no carry came, the lower row's 8")
            << &GermanLayout << 123 << 68 << 1
            << "written 1>8, other 8 4>2, fact 5>1, fact 1>2, fact 2>1, fact 4>2";
        // For the lower row the side it was shifted towards is tried first: the ones here, the
        // thousands in the English list above. The upper row's columns follow.
        QTest::newRow("German 123 x 68, 8 + 8 = 16: the lower row's next column from the right "
                      "first")
            << &GermanLayout << 123 << 68 << 8
            << "written 1>6, one row 8 first tens 8>0, one row 8 second tens 8>0, column 4 "
               "second ones 2>1, column 9 second hundreds 7>1, column 3 first hundreds 1>1";
        QTest::newRow("207 x 13, 2 + 7 = 9: no carry, and the second row's 0 is no slip")
            << &EnglishLayout << 207 << 13 << 8
            << "one row 2 first tens 2>0, one row 7 second tens 7>0, column 6 first hundreds "
               "3>1, column 1 first ones 8>0";
        // Both rows write the same 1, yet both slips stay in the list, because each names a
        // different place.
        QTest::newRow("111 x 11, 1 + 1 = 2: each other reading writes the right 2 or the same 1")
            << &EnglishLayout << 111 << 11 << 8
            << "one row 1 first tens 1>0, one row 1 second "
               "tens 1>0";
        // A step number past the last one gives an empty list and not an error.
        QTest::newRow("no step 11") << &EnglishLayout << 123 << 68 << 11 << "";
    }
    void slips() {
        QFETCH(const WorksheetLayout *, layout);
        QFETCH(int, multiplicand);
        QFETCH(int, multiplier);
        QFETCH(int, number);
        QFETCH(QString, slips);
        // The order is part of the comparison, since the first slip that writes a digit decides
        // how that digit is read back.
        QCOMPARE(SlipsText(Slips({multiplicand, multiplier}, number, *layout)), slips);
    }

    // Over every step of every problem in both layouts: a slip writes a wrong digit and passes
    // on a carry a column can take, and each digit reads back as the first slip that writes it,
    // its kind and what it used, and as no slip where none writes it.
    void slipsReadBack_data() { readingsFitTheWorksheet_data(); }
    void slipsReadBack() {
        QFETCH(const WorksheetLayout *, layout);
        int slips = 0;
        for (int m = 100; m <= 299; ++m) {
            for (int n = 10; n <= 99; ++n) {
                const Problem problem{m, n};
                if (!problem.FitsWorksheet())
                    continue;
                for (const Step &s : WorkOut(problem, *layout)) {
                    const std::vector<Slip> list = Slips(problem, s.number, *layout);
                    slips += int(list.size());
                    for (const Slip &slip : list) {
                        // A slip that happened to write the right digit could not be seen in the
                        // box, so it must not be in the list.
                        QVERIFY(slip.digit >= 0 && slip.digit <= 9 && slip.digit != s.digit);
                        // The wrong carry goes into the next column, so it has to be a single
                        // digit that is not negative.
                        QVERIFY(slip.carryOut >= 0 && slip.carryOut <= 9);
                        QVERIFY(slip.reading.mistake != Mistake::None);
                    }
                    for (int entered = 0; entered <= 9; ++entered) {
                        // Several slips can write the same digit, such as 6 in 2 x 8 + 2 = 18 by a
                        // left-out carry or by a neighbouring fact. Only the first one counts, so
                        // reordering Slips without Diagnose fails here.
                        const auto first =
                            std::find_if(list.begin(), list.end(),
                                         [&](const Slip &slip) { return slip.digit == entered; });
                        const Diagnosis read = Diagnose(
                            problem, s.number, std::string(1, char('0' + entered)), *layout);
                        // Where no slip writes the digit, which includes the right digit, the
                        // reading must be equal to an empty one in all its fields.
                        const Diagnosis due = first == list.end() ? Diagnosis{} : first->reading;
                        // The used row, the used column and the carry mark are compared too. Two
                        // slips of the same kind with the same digit can still point to different
                        // places on the sheet.
                        if (read.mistake != due.mistake || read.used != due.used ||
                            read.usedRow != due.usedRow || read.usedColumn != due.usedColumn ||
                            read.withCarry != due.withCarry)
                            QFAIL(qPrintable(QStringLiteral("%1 x %2, step %3, entry %4")
                                                 .arg(m)
                                                 .arg(n)
                                                 .arg(s.number)
                                                 .arg(entered)));
                    }
                }
            }
        }
        // Makes sure the lists were really filled. Empty ones would pass the checks of single
        // slips without running them.
        QVERIFY(slips > 10000);
    }
};

// Supplies a main function that runs the tests without an application object, as nothing here
// needs a window or an event loop. The .moc include must stay in this source file because the
// class with Q_OBJECT is declared here and not in a header.
QTEST_APPLESS_MAIN(TstMethod)
#include "tst_method.moc"
