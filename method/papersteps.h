#pragma once

// The paper method of long multiplication, step by step, for a three-digit number times a
// two-digit number: what each of the ten steps works out, which digit it writes and which
// carry it passes on. No widgets and no state: the window asks, the method answers.

#include <array>

namespace PaperMethod {

enum class Row { First, Second, Answer };
enum class Column { Ones, Tens, Hundreds, Thousands };

// A step multiplies a digit of the multiplicand by a digit of the multiplier, or adds up a
// column of the two rows.
enum class Work { Product, Sum };

// Stands for a row that has no digit in a column.
inline constexpr int NoDigit = -1;

struct Step {
    int number = 0; // 1..10, in the order of work
    int box = 0;    // the answer box it is written in, 6..15
    Row row = Row::First;
    Column column = Column::Ones;
    Work work = Work::Product;
    // A product: the multiplicand's digit and the multiplier's digit. A sum: the first row's
    // and the second row's digit in this column, either of them NoDigit.
    int a = 0;
    int b = 0;
    int carryIn = 0;
    // A product: the whole multiplier that b is a digit of, to say what that digit stands for.
    int multiplier = 0;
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
    int MultiplierDigit(Row row) const; // the ones for the first row, the tens for the second
    // A partial product's digit standing in a column of the worksheet, or NoDigit.
    int RowDigit(Row row, Column column) const;
};

using Steps = std::array<Step, 10>;

// The ten steps of a problem whose rows and answer have the sizes the worksheet's boxes give
// (a three-digit first and second row, a four-digit answer).
Steps WorkOut(const Problem &problem);

} // namespace PaperMethod
