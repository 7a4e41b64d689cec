#include "mistakes.h"

#include <cstddef>
#include <string>

namespace PaperMethod {

namespace {

int ValueOr0(int digit) {
    return digit == NoDigit ? 0 : digit;
}

// Collects a step's slips in the order they are added, leaving out any that would write the
// right digit: that is no slip.
class SlipList {
public:
    SlipList(const Step &s, std::vector<Slip> &slips) : m_step(s), m_slips(slips) {}

    // A slip whose worked-out number is `result`: its ones written, its tens carried.
    void Worked(Diagnosis reading, int result) { Add({reading, result % 10, result / 10}); }

    void Add(const Slip &slip) {
        if (slip.digit != m_step.digit)
            m_slips.push_back(slip);
    }

private:
    const Step &m_step;
    std::vector<Slip> &m_slips;
};

// Forgetting the carry that came in, or writing the carry where the digit goes, happens at any
// step that has one.
void CarrySlips(const Step &s, SlipList &slips) {
    if (s.carryIn > 0)
        slips.Worked({Mistake::CarryLeftOut}, s.result - s.carryIn);
    // The two digits of the result swap places: the tens go in the box, the ones are carried.
    if (s.result >= 10)
        slips.Add({{Mistake::CarryWrittenInstead}, s.carryOut, s.digit});
}

// A basic fact next to the one due: one factor one more or one less, staying a fact of the
// tables from 2 to 9. Facts with 0 or 1 are not learnt by heart, so they have no neighbours.
void FactSlips(const Step &s, SlipList &slips) {
    if (s.a < 2 || s.b < 2)
        return;
    const auto fact = [&](int x, int y) {
        if (x >= 2 && x <= 9 && y >= 2 && y <= 9)
            slips.Worked({Mistake::FactSlip}, x * y + s.carryIn);
    };
    fact(s.a, s.b - 1);
    fact(s.a, s.b + 1);
    fact(s.a - 1, s.b);
    fact(s.a + 1, s.b);
}

void ProductSlips(const Problem &problem, const Step &s, const WorksheetLayout &layout,
                  SlipList &slips) {
    if (s.carryIn > 0)
        slips.Worked({Mistake::CarryAddedBeforeMultiplying}, (s.a + s.carryIn) * s.b);
    const Row otherRow = s.row == Row::First ? Row::Second : Row::First;
    const int other = problem.MultiplierDigit(otherRow, layout);
    if (other != s.b) {
        slips.Worked({Mistake::OtherMultiplierDigit, other}, s.a * other + s.carryIn);
        if (s.carryIn > 0)
            slips.Worked({Mistake::OtherMultiplierDigit, other}, s.a * other);
    }
    FactSlips(s, slips);
}

// A sum column of two digits of which only one is written: with the carry that came in, or
// as it stands, the carry forgotten too. Seeing a digit in the column and writing it down is
// likelier than reaching into the next column for one.
void OneRowSlips(const Step &s, SlipList &slips) {
    if (s.a == NoDigit || s.b == NoDigit)
        return;
    const auto written = [&](int carry) {
        for (Row row : {Row::First, Row::Second}) {
            const int digit = row == Row::First ? s.a : s.b;
            slips.Worked({Mistake::OneRowOnly, digit, row, s.column, carry > 0}, digit + carry);
        }
    };
    written(s.carryIn);
    if (s.carryIn > 0)
        written(0);
}

// A sum column whose upper-row or lower-row digit is taken from the column next to it, the
// likeliest first: the lower row's digit from the side it is shifted to, as when it is written
// without its shift. A 0 taken that way adds nothing, so the entry is the column's other digit
// (and carry) alone: no reading of the next column. An empty place next to the column holds no
// digit to take.
void WrongColumnSlips(const Problem &problem, const Step &s, const WorksheetLayout &layout,
                      SlipList &slips) {
    const int place = int(s.column);
    const int shift = layout.LowerRowShift() == Shift::Left ? 1 : -1;
    for (int neighbour : {place + shift, place - shift}) {
        if (neighbour < 0 || neighbour > 3)
            continue;
        const Column other = Column(neighbour);
        for (Row swapped : {Row::Second, Row::First}) {
            const int used = problem.RowDigit(swapped, other, layout);
            if (used == NoDigit || used == 0)
                continue;
            const int kept = swapped == Row::Second ? s.a : s.b;
            slips.Worked({Mistake::WrongColumn, used, swapped, other},
                         ValueOr0(kept) + used + s.carryIn);
        }
    }
}

} // namespace

std::vector<Slip> Slips(const Problem &problem, int number, const WorksheetLayout &layout) {
    std::vector<Slip> slips;
    if (!IsStep(number))
        return slips;
    const Step s = WorkOut(problem, layout)[std::size_t(number - 1)];
    SlipList list(s, slips);
    CarrySlips(s, list);
    if (s.work == Work::Product) {
        ProductSlips(problem, s, layout, list);
    } else {
        OneRowSlips(s, list);
        WrongColumnSlips(problem, s, layout, list);
    }
    return slips;
}

bool LowerRowNotShifted(const Step &s, const Diagnosis &d, const WorksheetLayout &layout) {
    const int shift = layout.LowerRowShift() == Shift::Left ? 1 : -1;
    return s.work == Work::Sum && d.mistake == Mistake::WrongColumn && d.usedRow == Row::Second &&
           int(d.usedColumn) == int(s.column) + shift;
}

Diagnosis Diagnose(const Problem &problem, int number, std::string_view entry,
                   const WorksheetLayout &layout) {
    if (!IsStep(number) || entry.empty())
        return {};
    if (entry.size() > 1) {
        const Step s = WorkOut(problem, layout)[std::size_t(number - 1)];
        if (s.result >= 10 && entry == std::to_string(s.result))
            return {Mistake::WholeResult};
        return entry.find(char('0' + s.digit)) != std::string_view::npos
                   ? Diagnosis{Mistake::RightDigitWithMore}
                   : Diagnosis{};
    }
    if (entry[0] < '0' || entry[0] > '9')
        return {};
    const int entered = entry[0] - '0';
    for (const Slip &slip : Slips(problem, number, layout))
        if (slip.digit == entered)
            return slip.reading;
    return {};
}

} // namespace PaperMethod
