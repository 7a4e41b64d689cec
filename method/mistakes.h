#pragma once

// What a wrong entry in a step's box most likely comes from, read the way a teacher reads a
// slip on paper: the arithmetic is redone the wrong way, and the entry compared with it.

#include "papersteps.h"

#include <string_view>

namespace PaperMethod {

enum class Mistake {
    None,                // no likely slip fits: only the step's work can be recalled
    CarryLeftOut,        // the ones of the product or sum without the carry
    CarryWrittenInstead, // the tens of the result: the carry, not the digit
    // (a + c) × b, which is also a × b + c × b: the carry added before multiplying, or the
    // carry multiplied too; the same number either way.
    CarryAddedBeforeMultiplying,
    OtherMultiplierDigit, // multiplied by the digit that belongs to the other row
    WrongColumn,          // a digit of a neighbouring column added into this one
    RightDigitWithMore,   // the right digit, but something else in the box as well
    // The box holds the step's whole result of two digits ("27" where 3 × 7 + 6 = 27 belongs):
    // the tens were written instead of carried.
    WholeResult,
    // A sum column holding two digits: only one row's digit written, with the carry that came
    // in or, where the entry is that digit itself, without it.
    OneRowOnly,
    // A product: the entry fits a neighbouring basic fact, one factor one more or one less
    // (7 × 8 taken as 8 × 8 = 64), with the carry added as due.
    FactSlip,
};

struct Diagnosis {
    Mistake mistake = Mistake::None;
    // OtherMultiplierDigit: the other multiplier digit; WrongColumn: the digit taken from the
    // neighbouring column; OneRowOnly: the digit of the row written. NoDigit for the others.
    int used = NoDigit;
    Row usedRow = Row::First;         // WrongColumn, OneRowOnly: the row `used` belongs to
    Column usedColumn = Column::Ones; // WrongColumn, OneRowOnly: the column `used` stands in
    // OneRowOnly: the carry that came in was added to the row's digit; without it, a carry
    // that came in was left out as well.
    bool withCarry = false;
};

// The mistake that a box's text for step `number` (1..10) looks like. The text is what the
// box holds, as typed; the right digit alone is no mistake. Where two readings fit one entry,
// the carry slips come first.
Diagnosis Diagnose(const Problem &problem, int number, std::string_view entry);

} // namespace PaperMethod
