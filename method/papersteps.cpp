#include "papersteps.h"

#include <cstddef>

namespace PaperMethod {

int DigitOf(int number, int place) {
    for (int i = 0; i < place; ++i)
        number /= 10;
    return number % 10;
}

int Problem::MultiplicandDigit(Column column) const {
    return column == Column::Thousands ? NoDigit : DigitOf(multiplicand, int(column));
}

int Problem::MultiplierDigit(Row row, const WorksheetLayout &layout) const {
    return DigitOf(multiplier, layout.MultiplierPlace(row));
}

int Problem::RowValue(Row row, const WorksheetLayout &layout) const {
    return row == Row::Answer ? multiplicand * multiplier
                              : multiplicand * MultiplierDigit(row, layout);
}

int Problem::RowDigit(Row row, Column column, const WorksheetLayout &layout) const {
    if (layout.HoldsShiftZero(row, column))
        return 0;
    const int place = int(column) - int(layout.LastColumn(row));
    if (place < 0 || place >= WorksheetLayout::RowLength(row))
        return NoDigit;
    return DigitOf(RowValue(row, layout), place);
}

bool Problem::FitsWorksheet() const {
    const int ones = multiplicand * (multiplier % 10), tens = multiplicand * (multiplier / 10);
    const int product = multiplicand * multiplier;
    return ones >= 100 && ones <= 999 && tens >= 100 && tens <= 999 && product >= 1000 &&
           product <= 9999;
}

Steps WorkOut(const Problem &problem, const WorksheetLayout &layout) {
    Steps steps;
    int n = 0;
    for (Row row : layout.order) {
        // Each row from its last digit to the left, the carry moving with it.
        int carry = 0;
        for (int place = 0; place < WorksheetLayout::RowLength(row); ++place) {
            Step s;
            s.number = n + 1;
            s.row = row;
            s.column = Column(int(layout.LastColumn(row)) + place);
            s.shiftMark = layout.shiftMark;
            if (row == Row::Answer) {
                s.work = Work::Sum;
                s.a = problem.RowDigit(Row::First, s.column, layout);
                s.b = problem.RowDigit(Row::Second, s.column, layout);
                s.result = (s.a == NoDigit ? 0 : s.a) + (s.b == NoDigit ? 0 : s.b) + carry;
            } else {
                s.work = Work::Product;
                s.multiplicandColumn = Column(place);
                s.multiplierColumn = Column(layout.MultiplierPlace(row));
                s.a = problem.MultiplicandDigit(s.multiplicandColumn);
                s.b = problem.MultiplierDigit(row, layout);
                s.multiplier = problem.multiplier;
                s.multiplierPlace = layout.MultiplierPlace(row);
                s.result = s.a * s.b + carry;
            }
            s.carryIn = carry;
            s.digit = s.result % 10;
            s.carryOut = s.result / 10;
            carry = s.carryOut;
            steps[std::size_t(n++)] = s;
        }
    }
    return steps;
}

} // namespace PaperMethod
