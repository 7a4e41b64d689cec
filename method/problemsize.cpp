#include "problemsize.h"

#include <cstddef>

namespace PaperMethod {

namespace {

int DigitCount(int number) {
    int count = 1;
    while (number >= 10) {
        number /= 10;
        ++count;
    }
    return count;
}

int Power10(int exponent) {
    int p = 1;
    for (int i = 0; i < exponent; ++i)
        p *= 10;
    return p;
}

} // namespace

std::vector<int> SheetLayout::Order() const {
    std::vector<int> rows;
    for (int row = 0; row < RowCount(); ++row)
        rows.push_back(row);
    return rows;
}

// Every school that stacks the factors works the rows from the top; German schools put the
// highest digit's row there.
SheetLayout LayoutFor(ProblemSize size, const WorksheetLayout &school) {
    SheetLayout layout;
    layout.size = size;
    layout.highestDigitFirst =
        school.MultiplierPlace(Row::First) > school.MultiplierPlace(Row::Second);
    layout.shiftMark = school.shiftMark;
    return layout;
}

bool SizedProblem::HasSize() const {
    if (multiplicand < Power10(size.multiplicandDigits - 1) ||
        multiplicand >= Power10(size.multiplicandDigits))
        return false;
    if (multiplier < Power10(size.multiplierDigits - 1) ||
        multiplier >= Power10(size.multiplierDigits))
        return false;
    return true;
}

int SizedProblem::MultiplicandDigit(int column) const {
    return column < 0 || column >= size.multiplicandDigits ? NoDigit
                                                           : DigitOf(multiplicand, column);
}

int SizedProblem::MultiplierDigit(int place) const {
    return place < 0 || place >= size.multiplierDigits ? NoDigit : DigitOf(multiplier, place);
}

int SizedProblem::RowValue(int row, const SheetLayout &layout) const {
    return layout.IsProductRow(row) ? multiplicand * MultiplierDigit(layout.MultiplierPlace(row))
                                    : multiplicand * multiplier;
}

int SizedProblem::RowDigits(int row, const SheetLayout &layout) const {
    return DigitCount(RowValue(row, layout));
}

int SizedProblem::RowDigit(int row, int column, const SheetLayout &layout) const {
    if (layout.HoldsShiftZero(row, column))
        return 0;
    const int place = column - layout.LastColumn(row);
    if (place < 0 || place >= RowDigits(row, layout))
        return NoDigit;
    return DigitOf(RowValue(row, layout), place);
}

std::vector<SheetStep> WorkOut(const SizedProblem &problem, const SheetLayout &layout) {
    std::vector<SheetStep> steps;
    for (int row : layout.Order()) {
        // Each row from its last digit to the left, the carry moving with it.
        int carry = 0;
        const int digits = problem.RowDigits(row, layout);
        for (int place = 0; place < digits; ++place) {
            SheetStep s;
            s.number = int(steps.size()) + 1;
            s.place = {row, layout.LastColumn(row) + place};
            if (layout.IsProductRow(row)) {
                s.work = Work::Product;
                s.multiplicandColumn = place;
                s.multiplierPlace = layout.MultiplierPlace(row);
                s.a = problem.MultiplicandDigit(place);
                s.b = problem.MultiplierDigit(s.multiplierPlace);
                s.result = (s.a == NoDigit ? 0 : s.a * s.b) + carry;
            } else {
                s.work = Work::Sum;
                s.result = carry;
                for (int upper = 0; upper < layout.ProductRows(); ++upper) {
                    const int d = problem.RowDigit(upper, s.place.column, layout);
                    s.addends.push_back(d);
                    s.result += d == NoDigit ? 0 : d;
                }
            }
            s.carryIn = carry;
            s.digit = s.result % 10;
            s.carryOut = s.result / 10;
            carry = s.carryOut;
            steps.push_back(s);
        }
    }
    return steps;
}

std::vector<SheetPlace> StepPlaces(const SizedProblem &problem, const SheetLayout &layout) {
    std::vector<SheetPlace> places;
    for (const SheetStep &s : WorkOut(problem, layout))
        places.push_back(s.place);
    return places;
}

} // namespace PaperMethod
