#include "rungproblem.h"

#include <algorithm>

namespace Teaching {

using PaperMethod::ProblemSize;
using PaperMethod::SizedProblem;

namespace {

int Power(int base, int exponent) {
    int p = 1;
    for (int i = 0; i < exponent; ++i)
        p *= base;
    return p;
}

// A scripted or real draw, held to its range whatever it answers.
int DrawBelow(const DrawFunction &draw, int n) {
    return std::clamp(draw(n), 0, n - 1);
}

// One of `count` values by index, skipping the index `skip` (-1 to skip none): a single draw,
// so a script that answers the same twice cannot keep it from ending.
int DrawSkipping(const DrawFunction &draw, int count, int skip) {
    if (skip < 0 || skip >= count || count < 2)
        return DrawBelow(draw, count);
    const int index = DrawBelow(draw, count - 1);
    return index >= skip ? index + 1 : index;
}

// The multipliers of `digits` digits, none of them 0, by index: the index's digits in base 9.
int MultiplierAt(int index, int digits) {
    int multiplier = 0;
    for (int place = 0, tens = 1; place < digits; ++place, tens *= 10) {
        multiplier += (index % 9 + 1) * tens;
        index /= 9;
    }
    return multiplier;
}

int IndexOfMultiplier(int multiplier, int digits) {
    int index = 0;
    for (int place = 0, nines = 1; place < digits; ++place, nines *= 9) {
        const int digit = multiplier % 10;
        if (digit == 0)
            return -1;
        index += (digit - 1) * nines;
        multiplier /= 10;
    }
    return multiplier == 0 ? index : -1;
}

} // namespace

SizedProblem DrawRungProblem(ProblemSize size, const SizedProblem &last, const DrawFunction &draw) {
    const int lowest = Power(10, size.multiplicandDigits - 1);
    const int count = 9 * lowest;
    const int lastIndex = last.multiplicand >= lowest && last.multiplicand < lowest + count
                              ? last.multiplicand - lowest
                              : -1;
    SizedProblem problem;
    problem.size = size;
    problem.multiplicand = lowest + DrawSkipping(draw, count, lastIndex);
    problem.multiplier =
        MultiplierAt(DrawSkipping(draw, Power(9, size.multiplierDigits),
                                  IndexOfMultiplier(last.multiplier, size.multiplierDigits)),
                     size.multiplierDigits);
    return problem;
}

} // namespace Teaching
