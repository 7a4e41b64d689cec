#pragma once

// Problems of every size a school teaches, from two digits times one to four digits times
// three, on the school's worksheet: a size is a value, and with a school's layout it gives the
// rows, which multiplier digit each row takes and where it ends, the order of work, the steps
// and the place of every digit. A row has as many digits as its number, as on paper: a carry
// out of a row's last product or out of the answer's last column is written as a new digit.
// The three-digit by two-digit size is the worksheet of papersteps.h, step for step.

#include "papersteps.h"
#include "worksheetlayout.h"

#include <array>
#include <vector>

namespace PaperMethod {

struct ProblemSize {
    int multiplicandDigits = 3;
    int multiplierDigits = 2;
    constexpr bool operator==(const ProblemSize &) const = default;
};

// The rungs of the ladder, smallest first.
inline constexpr std::array<ProblemSize, 8> Ladder{
    {{2, 1}, {3, 1}, {4, 1}, {2, 2}, {3, 2}, {4, 2}, {3, 3}, {4, 3}}};

// The rung every run starts on: the worksheet of papersteps.h.
inline constexpr ProblemSize StartSize{3, 2};

// A size's place on the ladder, 0 the smallest; -1 for a size that is no rung.
constexpr int RungOf(ProblemSize size) {
    for (std::size_t i = 0; i < Ladder.size(); ++i)
        if (Ladder[i] == size)
            return int(i);
    return -1;
}

// A place on a sheet of any size: its row, counted from the top (the answer is the last row),
// and its column by place value (0 the ones).
struct SheetPlace {
    int row = 0;
    int column = 0;
    constexpr bool operator==(const SheetPlace &) const = default;
};

// A school's worksheet for one size of problem. With two multiplier digits or more there is a
// row of products for each and the answer under them; with one, its row of products is the
// answer. Each row of products ends in the column of its multiplier digit, whatever the school;
// schools differ in the order the rows stand in from the top and in what they write in the
// places a shift leaves empty.
struct SheetLayout {
    ProblemSize size;
    // The row of the highest multiplier digit on top (German schools), or of the ones.
    bool highestDigitFirst = false;
    ShiftMark shiftMark = ShiftMark::None;

    constexpr int ProductRows() const {
        return size.multiplierDigits >= 2 ? size.multiplierDigits : 0;
    }
    constexpr int RowCount() const { return ProductRows() + 1; }
    constexpr int AnswerRow() const { return ProductRows(); }
    constexpr bool IsAnswer(int row) const { return row == AnswerRow(); }

    // The place of the multiplier digit a row multiplies by (0 the ones); the answer of a
    // one-digit multiplier multiplies by its ones; -1 for the answer of a sum.
    constexpr int MultiplierPlace(int row) const {
        if (ProductRows() == 0)
            return row == 0 ? 0 : -1;
        if (row < 0 || row >= ProductRows())
            return -1;
        return highestDigitFirst ? ProductRows() - 1 - row : row;
    }
    // Whether the row's digits are products or the column sums of the rows above.
    constexpr bool IsProductRow(int row) const { return MultiplierPlace(row) >= 0; }
    // The column of a row's last digit: under its multiplier digit; the sum ends in the ones.
    constexpr int LastColumn(int row) const { return IsProductRow(row) ? MultiplierPlace(row) : 0; }
    // The places a row's shift leaves empty hold a written 0, a digit of the row without a box.
    constexpr bool HoldsShiftZero(int row, int column) const {
        return shiftMark == ShiftMark::Zero && IsProductRow(row) && column >= 0 &&
               column < LastColumn(row);
    }
    // The rows in the order they are worked: from the top, the answer last.
    std::vector<int> Order() const;
};

// The school's worksheet, as its three-digit by two-digit layout sets it out, for a size.
SheetLayout LayoutFor(ProblemSize size, const WorksheetLayout &school);

// The row of a sheet of the three-digit by two-digit size that a row of papersteps.h stands in.
constexpr int SheetRow(Row row) {
    return row == Row::First ? 0 : row == Row::Second ? 1 : 2;
}

// One step of a sheet of any size: a product of a multiplicand digit and a multiplier digit,
// or the sum of a column, with the carry it takes and passes on. A step past the multiplicand's
// highest digit, or past every row's digits in a column, writes the carry alone (its digits are
// NoDigit).
struct SheetStep {
    int number = 0; // 1.., in the order of work
    SheetPlace place;
    Work work = Work::Product;
    // A product: the multiplicand's digit (NoDigit past its highest) and the multiplier's.
    int a = 0;
    int b = 0;
    int multiplicandColumn = 0;
    int multiplierPlace = 0;
    // A sum: each row of products' digit in the column, from the top, NoDigit where it has
    // none (a written shift 0 is the digit 0).
    std::vector<int> addends;
    int carryIn = 0;
    int result = 0; // everything worked out, the carry included
    int digit = 0;  // what is written: the ones of the result
    int carryOut = 0;
};

struct SizedProblem {
    ProblemSize size;
    int multiplicand = 0;
    int multiplier = 0;

    // The problem has the size's digits, with no leading 0.
    bool HasSize() const;
    int MultiplicandDigit(int column) const; // NoDigit past its highest
    int MultiplierDigit(int place) const;
    // The number a row holds: a partial product, or the answer.
    int RowValue(int row, const SheetLayout &layout) const;
    // How many digits a row has, and so how many of its places are worked.
    int RowDigits(int row, const SheetLayout &layout) const;
    // A row's digit in a column, a written shift 0 included; NoDigit where it has none.
    int RowDigit(int row, int column, const SheetLayout &layout) const;
};

// Every step of the problem, in the layout's order of work: each row of products from its last
// digit to the left, then the answer column by column from the ones.
std::vector<SheetStep> WorkOut(const SizedProblem &problem, const SheetLayout &layout);

// Where every digit written in a box stands: the places of the steps, in their order.
std::vector<SheetPlace> StepPlaces(const SizedProblem &problem, const SheetLayout &layout);

} // namespace PaperMethod
