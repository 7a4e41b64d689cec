#include "papersteps.h"

#include <cstddef>

namespace PaperMethod {

namespace {

int DigitOf(int number, int place) {
    for (int i = 0; i < place; ++i)
        number /= 10;
    return number % 10;
}

Step Finish(Step s, int box, Row row, Column column) {
    s.box = box;
    s.row = row;
    s.column = column;
    s.digit = s.result % 10;
    s.carryOut = s.result / 10;
    return s;
}

} // namespace

int Problem::MultiplicandDigit(Column column) const {
    return column == Column::Thousands ? NoDigit : DigitOf(multiplicand, int(column));
}

int Problem::MultiplierDigit(Row row) const {
    return DigitOf(multiplier, row == Row::First ? 0 : 1);
}

int Problem::RowDigit(Row row, Column column) const {
    if (row == Row::Answer)
        return DigitOf(multiplicand * multiplier, int(column));
    const int product = multiplicand * MultiplierDigit(row);
    // The second row is written one column to the left: its ones stand in the tens column.
    const int place = int(column) - (row == Row::Second ? 1 : 0);
    if (place < 0 || place > 2)
        return NoDigit;
    return DigitOf(product, place);
}

Steps WorkOut(const Problem &problem) {
    Steps steps;
    int n = 0;
    const auto add = [&](Step s) {
        s.number = n + 1;
        steps[std::size_t(n++)] = s;
    };

    // Each row of products from the ones to the left, the carry moving with it.
    const std::array<int, 3> firstRowBoxes{8, 7, 6}, secondRowBoxes{11, 10, 9};
    for (Row row : {Row::First, Row::Second}) {
        const auto &boxes = row == Row::First ? firstRowBoxes : secondRowBoxes;
        int carry = 0;
        for (int place = 0; place < 3; ++place) {
            Step s;
            s.work = Work::Product;
            s.a = problem.MultiplicandDigit(Column(place));
            s.b = problem.MultiplierDigit(row);
            s.multiplier = problem.multiplier;
            s.carryIn = carry;
            s.result = s.a * s.b + carry;
            const Column column = Column(row == Row::First ? place : place + 1);
            s = Finish(s, boxes[std::size_t(place)], row, column);
            carry = s.carryOut;
            add(s);
        }
    }

    // Then the answer, column by column from the ones.
    const std::array<int, 4> answerBoxes{15, 14, 13, 12};
    int carry = 0;
    for (int place = 0; place < 4; ++place) {
        const Column column = Column(place);
        Step s;
        s.work = Work::Sum;
        s.a = problem.RowDigit(Row::First, column);
        s.b = problem.RowDigit(Row::Second, column);
        s.carryIn = carry;
        s.result = (s.a == NoDigit ? 0 : s.a) + (s.b == NoDigit ? 0 : s.b) + carry;
        s = Finish(s, answerBoxes[std::size_t(place)], Row::Answer, column);
        carry = s.carryOut;
        add(s);
    }
    return steps;
}

} // namespace PaperMethod
