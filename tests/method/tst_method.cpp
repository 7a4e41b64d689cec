// The paper method without a window: what each step works out, and which slip a wrong entry is.

#include "mistakes.h"
#include "papersteps.h"

#include <QTest>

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

    // 123 x 68: 984 and 738 (written from the tens), 8364.
    void mistakes_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<Mistake>("mistake");
        QTest::addColumn<int>("used");
        const int none = NoDigit;
        QTest::newRow("3 x 8 = 24: the carry written")
            << 1 << "2" << Mistake::CarryWrittenInstead << none;
        QTest::newRow("3 x 6 = 18: the other multiplier digit")
            << 1 << "8" << Mistake::OtherMultiplierDigit << 6;
        QTest::newRow("24 in the box") << 1 << "24" << Mistake::RightDigitWithMore << none;
        QTest::newRow("7: no slip fits") << 1 << "7" << Mistake::None << none;
        QTest::newRow("2 x 8 + 2 = 18, written 6: the carry left out")
            << 2 << "6" << Mistake::CarryLeftOut << none;
        QTest::newRow("(2 + 2) x 8 = 32: carried before multiplying")
            << 2 << "2" << Mistake::CarryAddedBeforeMultiplying << none;
        QTest::newRow("2 x 6 + 2 = 14: the other multiplier digit, with the carry")
            << 2 << "4" << Mistake::OtherMultiplierDigit << 6;
        QTest::newRow("8 before the 8") << 2 << "88" << Mistake::RightDigitWithMore << none;
        QTest::newRow("two wrong digits") << 2 << "57" << Mistake::None << none;
        QTest::newRow("a letter") << 2 << "x" << Mistake::None << none;
        QTest::newRow("an empty box") << 2 << "" << Mistake::None << none;
        QTest::newRow("2 x 8 = 16 in the second row: multiplied by the first row's 8")
            << 5 << "6" << Mistake::OtherMultiplierDigit << 8;
        QTest::newRow("ones of the answer: 4 + 8 from the unshifted second row")
            << 7 << "2" << Mistake::WrongColumn << 8;
        QTest::newRow("ones of the answer: the 8 of the tens brought down")
            << 7 << "8" << Mistake::WrongColumn << 8;
        QTest::newRow("8 + 8 = 16: the carry written")
            << 8 << "1" << Mistake::CarryWrittenInstead << none;
        QTest::newRow("9 + 8: the first row's hundreds digit")
            << 8 << "7" << Mistake::WrongColumn << 9;
        QTest::newRow("9 + 3 + 1 = 13, written 2: the carry left out")
            << 9 << "2" << Mistake::CarryLeftOut << none;
        QTest::newRow("9 + 7 + 1: the thousands digit of the second row")
            << 9 << "7" << Mistake::WrongColumn << 7;
        QTest::newRow("7 + 1 = 8, written 7: the carry left out")
            << 10 << "7" << Mistake::CarryLeftOut << none;
        QTest::newRow("3 + 1: the second row's hundreds digit")
            << 10 << "4" << Mistake::WrongColumn << 3;
        QTest::newRow("the right digit is no mistake") << 10 << "8" << Mistake::None << none;
    }
    void mistakes() {
        QFETCH(int, number);
        QFETCH(QString, entry);
        QFETCH(Mistake, mistake);
        QFETCH(int, used);
        const Diagnosis d = Diagnose({123, 68}, number, entry.toStdString());
        QCOMPARE(d.mistake, mistake);
        QCOMPARE(d.used, used);
    }
};

QTEST_APPLESS_MAIN(TstMethod)
#include "tst_method.moc"
