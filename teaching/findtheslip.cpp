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
    // The problem the demonstration worked is not the learner's own.
    m_countable = false;
}

// Clean: worked to its end with no wrong digit as the drill judges them (an emptied box too)
// and no help asked.
bool FindTheSlip::NextProblem(Stage stage, bool asked, const MoveRecord &last) {
    m_cleanRun = m_countable && last.Clean() ? m_cleanRun + 1 : 0;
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

// How often children miss a times fact, relative to the others: the studies of the basic
// facts find the problem-size effect (the larger the factors, the more errors) and the errors
// gathered on the facts of 6 to 9 by 6 to 9, 6 × 7, 7 × 8 and 8 × 9 foremost, while facts of 1
// are hardly ever missed and those of 2 and 3 seldom (for instance J. I. D. Campbell and
// D. J. Graham, "Mental multiplication skill", 1985). The figures are our own rounding of that
// order: each factor's share multiplied, 1 for a 2 up to 8 for a 7 or an 8.
int FindTheSlip::FactWeight(int a, int b) {
    static constexpr std::array<int, 10> share{0, 0, 1, 2, 3, 2, 6, 8, 8, 7};
    if (a < 0 || a > 9 || b < 0 || b > 9)
        return 0;
    return share[std::size_t(a)] * share[std::size_t(b)];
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

    // A fact slip is a slip in its step's fact, and the facts are weighed by how often children
    // miss them: the steps with a fact slip to plant, each with its fact's weight.
    const Steps steps = WorkOut(problem, layout);
    std::array<int, PaperMethod::StepCount + 1> factAt{};
    for (const Candidate &c : candidates)
        if (c.slip.reading.mistake == Mistake::FactSlip) {
            const Step &s = steps[std::size_t(c.step - 1)];
            factAt[std::size_t(c.step)] = FactWeight(s.a, s.b);
        }
    int facts = 0, factWeights = 0;
    for (int w : factAt) {
        facts += w > 0;
        factWeights += w;
    }

    // The kinds in the order of the Mistake values, each weighed once if it can be planted;
    // the fact slips by how hard the problem's facts are on average, against the hardest, so
    // that a problem of facts of 2 and 3 seldom has one, and never goes without a chance.
    constexpr int kinds = int(Mistake::FactSlip) + 1;
    std::array<int, kinds> weights{};
    for (const Candidate &c : candidates)
        weights[std::size_t(c.slip.reading.mistake)] = Weight(c.slip.reading.mistake);
    if (facts > 0) {
        const int hardest = FactWeight(7, 8);
        weights[std::size_t(Mistake::FactSlip)] = std::max(
            1, (Weight(Mistake::FactSlip) * factWeights + facts * hardest / 2) / (facts * hardest));
    }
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
    if (kind == Mistake::FactSlip) {
        // First the fact, by its weight, then one of the slips in it.
        int at = DrawBelow(draw, factWeights);
        int step = 1;
        while (step < PaperMethod::StepCount && at >= factAt[std::size_t(step)])
            at -= factAt[std::size_t(step++)];
        std::erase_if(ofKind, [step](const Candidate &c) { return c.step != step; });
    }
    const Candidate &chosen = ofKind[std::size_t(DrawBelow(draw, int(ofKind.size())))];
    return Write(problem, chosen.step, chosen.slip, layout);
}

} // namespace Teaching
