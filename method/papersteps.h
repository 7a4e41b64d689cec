#pragma once

// The paper method of long multiplication, step by step, for a three-digit number times a
// two-digit number: what each of the ten steps works out, which digit it writes and which
// carry it passes on, on a worksheet of a given layout. No widgets and no state: the window
// asks, the method answers.

#include "worksheetlayout.h"

#include <array>

namespace PaperMethod {

// A step multiplies a digit of the multiplicand by a digit of the multiplier, or adds up a
// column of the two rows.
enum class Work { Product, Sum };

// Stands for a row that has no digit in a column.
inline constexpr int NoDigit = -1;

// The digit of `number` at place value `place` (0 the ones).
int DigitOf(int number, int place);

struct Step {
    int number = 0; // 1..10, in the order of work
    Row row = Row::First;
    Column column = Column::Ones; // where it stands on the worksheet
    Work work = Work::Product;
    // A product: the multiplicand's digit and the multiplier's digit. A sum: the upper row's
    // and the lower row's digit in this column, either of them NoDigit (a written shift 0 is
    // the digit 0).
    int a = 0;
    int b = 0;
    // A product: where its two digits stand in the problem, the multiplicand's and the
    // multiplier's column (a row's column is where its result is written, shifted).
    Column multiplicandColumn = Column::Ones;
    Column multiplierColumn = Column::Ones;
    int carryIn = 0;
    // A product: the whole multiplier that b is a digit of, and b's place in it (0 the ones,
    // 1 the tens), to say what that digit stands for.
    int multiplier = 0;
    int multiplierPlace = 0;
    // What the worksheet writes in the place its shifted row leaves empty, to say why it is
    // there where that row starts.
    ShiftMark shiftMark = ShiftMark::None;
    int result = 0; // everything worked out, the carry included
    int digit = 0;  // what is written in the box: the ones of the result
    int carryOut = 0;
};

// The problem's digits as the worksheet holds them: the multiplicand's hundreds, tens and ones,
// the multiplier's tens and ones, and the worked rows below them.
struct Problem {
    int multiplicand = 0; // 100..999
    int multiplier = 0;   // 10..99

    int MultiplicandDigit(Column column) const;
    // The multiplier digit a row of products multiplies by, as the layout gives it.
    int MultiplierDigit(Row row, const WorksheetLayout &layout = EnglishLayout) const;
    // The number a row holds: a partial product, or the answer.
    int RowValue(Row row, const WorksheetLayout &layout = EnglishLayout) const;
    // A row's digit standing in a column of the worksheet, or NoDigit; a 0 the worksheet
    // writes in the shifted row's empty place is one of its digits.
    int RowDigit(Row row, Column column, const WorksheetLayout &layout = EnglishLayout) const;
    // Both rows of products have three digits and the answer four, as the boxes take them.
    bool FitsWorksheet() const;
};

using Steps = std::array<Step, StepCount>;

// The ten steps of a problem that fits the worksheet, in the layout's order of work.
Steps WorkOut(const Problem &problem, const WorksheetLayout &layout = EnglishLayout);

} // namespace PaperMethod
