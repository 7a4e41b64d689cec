#include "findtheslip.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace Teaching {

using PaperMethod::Column;
using PaperMethod::Mistake;
using PaperMethod::NoDigit;
using PaperMethod::Problem;
using PaperMethod::Row;
using PaperMethod::Slip;
using PaperMethod::Step;
using PaperMethod::Steps;
using PaperMethod::Work;
using PaperMethod::WorksheetLayout;

namespace {

int ValueOr0(int digit) {
    return digit == NoDigit ? 0 : digit;
}

// A scripted or real draw, held to its range whatever it answers.
int DrawBelow(const DrawFunction &draw, int n) {
    return std::clamp(draw(n), 0, n - 1);
}

struct Candidate {
    int step = 0;
    Slip slip;
};

} // namespace

void FindTheSlip::Demonstrated() {
    m_armed = true;
    m_cleanRun = 0;
    m_clean = false; // the problem the demonstration worked is not the learner's own
}

bool FindTheSlip::NextProblem(Stage stage, bool asked) {
    m_cleanRun = m_countable && m_finished && m_clean ? m_cleanRun + 1 : 0;
    m_clean = true;
    m_finished = false;
    const bool due = m_armed && m_cleanRun >= 2;
    if (asked || due) {
        // A find-the-slip problem is no whole problem of the learner's: the next one cannot
        // follow it straight away.
        m_cleanRun = 0;
        m_countable = false;
        // Asked for when it was due, it is the sequence's one all the same.
        if (due)
            m_armed = false;
        return true;
    }
    m_countable = stage == Stage::Whole;
    return false;
}

// Carry slips and times-fact slips are the commonest in written multiplication, well ahead of
// taking the wrong multiplier digit, a digit from the wrong column, or adding one row only, as
// the error studies of the written methods report (L. S. Cox, "Analysis, Classification, and
// Frequency of Systematic Error Computational Patterns", 1974; H.-D. Gerster, "Schülerfehler
// bei schriftlichen Rechenverfahren", 1982). The figures are our own rounding of that order,
// not frequencies either of them measured: a little over half carry slips, a quarter fact
// slips, the rest shared out.
int FindTheSlip::Weight(Mistake kind) {
    switch (kind) {
    case Mistake::CarryLeftOut:
        return 30;
    case Mistake::CarryAddedBeforeMultiplying:
        return 15;
    case Mistake::CarryWrittenInstead:
        return 10;
    case Mistake::FactSlip:
        return 25;
    case Mistake::OtherMultiplierDigit:
        return 8;
    case Mistake::WrongColumn:
    case Mistake::OneRowOnly:
        return 6;
    case Mistake::None:
    case Mistake::RightDigitWithMore:
    case Mistake::WholeResult:
        break;
    }
    return 0;
}

std::optional<SlipProblem> FindTheSlip::Write(const Problem &problem, int step, const Slip &slip,
                                              const WorksheetLayout &layout) {
    if (!PaperMethod::IsStep(step) || slip.digit < 0 || slip.digit > 9)
        return std::nullopt;
    SlipProblem paper;
    paper.step = step;
    paper.slip = slip;
    // The rows' digits as the paper holds them, by row and column; a 0 the worksheet writes
    // in the shifted row's empty place stands there from the start.
    std::array<std::array<int, 4>, 2> written;
    for (Row row : {Row::First, Row::Second})
        for (int column = 0; column < 4; ++column)
            written[row == Row::First ? 0 : 1][std::size_t(column)] =
                layout.HoldsShiftZero(row, Column(column)) ? 0 : NoDigit;
    int carry = 0;
    for (const Step &s : WorkOut(problem, layout)) {
        const int place = int(s.column) - int(layout.LastColumn(s.row));
        if (place == 0)
            carry = 0;
        int digit = s.digit, carryOut = s.carryOut;
        bool dependent = false;
        if (s.number == step) {
            digit = slip.digit;
            carryOut = slip.carryOut;
        } else if (s.number > step) {
            int result = 0;
            if (s.work == Work::Product) {
                result = s.a * s.b + carry;
            } else {
                const int a = written[0][std::size_t(s.column)];
                const int b = written[1][std::size_t(s.column)];
                result = ValueOr0(a) + ValueOr0(b) + carry;
                dependent = a != s.a || b != s.b;
            }
            dependent = dependent || carry != s.carryIn;
            digit = result % 10;
            carryOut = result / 10;
        }
        paper.digits[std::size_t(s.number)] = digit;
        if (s.row != Row::Answer)
            written[s.row == Row::First ? 0 : 1][std::size_t(s.column)] = digit;
        if (dependent) {
            paper.cleared.push_back(s.number);
            if (digit != s.digit)
                paper.follows.push_back(s.number);
        }
        // A carry past a row's last box would need a box the worksheet does not have.
        if (place == WorksheetLayout::RowLength(s.row) - 1 && carryOut != 0)
            return std::nullopt;
        carry = carryOut;
    }
    return paper;
}

std::vector<Slip> FindTheSlip::Plantable(const Problem &problem, int step,
                                         const WorksheetLayout &layout) {
    std::vector<Slip> plantable;
    std::array<bool, 10> taken{};
    for (const Slip &slip : PaperMethod::Slips(problem, step, layout)) {
        // A later slip writing the same digit would be read as the first.
        if (std::exchange(taken[std::size_t(slip.digit)], true))
            continue;
        if (Write(problem, step, slip, layout))
            plantable.push_back(slip);
    }
    return plantable;
}

std::optional<SlipProblem> FindTheSlip::Draw(const Problem &problem, const WorksheetLayout &layout,
                                             const DrawFunction &draw) {
    std::vector<Candidate> candidates;
    for (int step = 1; step <= PaperMethod::StepCount; ++step)
        for (const Slip &slip : Plantable(problem, step, layout))
            candidates.push_back({step, slip});

    // The kinds in the order of the Mistake values, each weighed once if it can be planted.
    constexpr int kinds = int(Mistake::FactSlip) + 1;
    std::array<int, kinds> weights{};
    for (const Candidate &c : candidates)
        weights[std::size_t(c.slip.reading.mistake)] = Weight(c.slip.reading.mistake);
    int total = 0;
    for (int w : weights)
        total += w;
    if (total == 0)
        return std::nullopt;
    int pick = DrawBelow(draw, total);
    Mistake kind = Mistake::None;
    for (int k = 0; k < kinds; ++k) {
        if (pick < weights[std::size_t(k)]) {
            kind = Mistake(k);
            break;
        }
        pick -= weights[std::size_t(k)];
    }
    std::vector<Candidate> ofKind;
    for (const Candidate &c : candidates)
        if (c.slip.reading.mistake == kind)
            ofKind.push_back(c);
    const Candidate &chosen = ofKind[std::size_t(DrawBelow(draw, int(ofKind.size())))];
    return Write(problem, chosen.step, chosen.slip, layout);
}

} // namespace Teaching
