#pragma once

// What a wrong entry in a step's box most likely comes from, read the way a teacher reads a
// slip on paper: the slips a child makes at a step are listed, each with the digit it writes,
// and the entry is the first of them that writes it.

#include "papersteps.h"

#include <string_view>
#include <vector>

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
    // OneRowOnly: the carry that came in was added to the row's digit ("the first row's 9 plus
    // the 1 you carried"); false where it was left out too, or none came.
    bool withCarry = false;
};

// A slip a child makes at a step: what it is, as a reading of the entry names it, the digit it
// writes in the step's box, and the carry it passes on to the next column of its row, as the
// child worked it out.
struct Slip {
    Diagnosis reading;
    int digit = 0;
    int carryOut = 0;
};

// The slips of step `number` (1..10) that write a wrong digit, the likeliest first: the carry
// slips, then those of the step's work (a product's carry multiplied too, the other multiplier
// digit, a neighbouring fact; a sum's one row alone, a digit from the next column). Several may
// write the same digit; the first of them is the one that digit is read as. An entry of more than
// one digit is no slip of this list: a box holds one digit.
std::vector<Slip> Slips(const Problem &problem, int number,
                        const WorksheetLayout &layout = EnglishLayout);

// A wrong-column reading of sum step `s` that is the lower row written without its shift: its
// digit taken from the next column on the side the row should have moved towards.
bool LowerRowNotShifted(const Step &s, const Diagnosis &d,
                        const WorksheetLayout &layout = EnglishLayout);

// The mistake that a box's text for step `number` (1..10) looks like. The text is what the
// box holds, as typed; the right digit alone is no mistake. A single digit is read as the first
// slip of the step that writes it, so the carry slips come first.
Diagnosis Diagnose(const Problem &problem, int number, std::string_view entry,
                   const WorksheetLayout &layout = EnglishLayout);

} // namespace PaperMethod
