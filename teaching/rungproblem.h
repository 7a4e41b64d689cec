#pragma once

// The problems of a rung of the ladder other than the first worksheet's, whose generator keeps
// its own staged rules: any factors of the rung's digits with no leading 0, the multiplier's
// digits 1 to 9 (a row of zeros belongs to a later rung), every carry allowed, into a new digit
// too, and neither factor the same as the last problem's.

#include "draw.h"
#include "problemsize.h"

namespace Teaching {

// A problem of `size` drawn alike over all that qualify; `last` is the problem before it (any
// problem of another size, or none, holds nothing back).
PaperMethod::SizedProblem DrawRungProblem(PaperMethod::ProblemSize size,
                                          const PaperMethod::SizedProblem &last,
                                          const DrawFunction &draw);

} // namespace Teaching
