#pragma once

// What a wrong entry in a step's box most likely comes from, read the way a teacher reads a
// slip on paper: the arithmetic is redone the wrong way, and the entry compared with it.

#include "papersteps.h"

#include <string_view>

namespace PaperMethod {

enum class Mistake {
    None,                        // no likely slip fits: only the step's work can be recalled
    CarryLeftOut,                // the ones of the product or sum without the carry
    CarryWrittenInstead,         // the tens of the result: the carry, not the digit
    CarryAddedBeforeMultiplying, // (multiplicand's digit + carry) × multiplier's digit
    OtherMultiplierDigit,        // multiplied by the digit that belongs to the other row
    WrongColumn,                 // a digit of a neighbouring column added into this one
    RightDigitWithMore,          // the right digit, but something else in the box as well
    WholeResult,                 // the step's whole result of two digits in the box
    OneRowOnly,                  // a sum column holding two digits: only one row's digit written
    FactSlip,                    // a product step: the entry fits a neighbouring basic fact
};

struct Diagnosis {
    Mistake mistake = Mistake::None;
    // The digit taken from the wrong place: the other multiplier digit, or the neighbouring
    // column's digit; NoDigit for the other mistakes.
    int used = NoDigit;
    Row usedRow = Row::First;         // WrongColumn, OneRowOnly: the row `used` belongs to
    Column usedColumn = Column::Ones; // WrongColumn: the column `used` stands in
};

// The mistake that a box's text for step `number` (1..10) looks like. The text is what the
// box holds, as typed; the right digit alone is no mistake.
Diagnosis Diagnose(const Problem &problem, int number, std::string_view entry);

} // namespace PaperMethod
