#include "mistakes.h"

#include <cstddef>
#include <optional>
#include <string>

namespace PaperMethod {

namespace {

int ValueOr0(int digit) {
    return digit == NoDigit ? 0 : digit;
}

// A sum column of two digits of which only one is written: with the carry that came in, or
// as it stands, the carry forgotten too. Seeing a digit in the column and writing it down is
// likelier than reaching into the next column for one.
std::optional<Diagnosis> OneRowSum(const Step &s, int entered) {
    if (s.a == NoDigit || s.b == NoDigit)
        return std::nullopt;
    const auto written = [&](int carry) -> std::optional<Diagnosis> {
        for (Row row : {Row::First, Row::Second}) {
            const int digit = row == Row::First ? s.a : s.b;
            if ((digit + carry) % 10 == entered)
                return Diagnosis{Mistake::OneRowOnly, digit, row, s.column, carry > 0};
        }
        return std::nullopt;
    };
    if (auto withCarry = written(s.carryIn))
        return withCarry;
    return s.carryIn > 0 ? written(0) : std::nullopt;
}

// A sum column whose first-row or second-row digit is taken from the column next to it,
// as when the second row is written without its shift. A 0 taken that way adds nothing, so
// the entry is the column's other digit (and carry) alone: no reading of the next column. An
// empty place next to the column holds no digit to take.
std::optional<Diagnosis> WrongColumnSum(const Problem &problem, const Step &s, int entered) {
    const int place = int(s.column);
    for (int neighbour : {place + 1, place - 1}) {
        if (neighbour < 0 || neighbour > 3)
            continue;
        const Column other = Column(neighbour);
        for (Row swapped : {Row::Second, Row::First}) {
            const int used = problem.RowDigit(swapped, other);
            if (used == NoDigit || used == 0)
                continue;
            const int kept = swapped == Row::Second ? s.a : s.b;
            if ((ValueOr0(kept) + used + s.carryIn) % 10 == entered)
                return Diagnosis{Mistake::WrongColumn, used, swapped, other};
        }
    }
    return std::nullopt;
}

// A basic fact next to the one due: one factor one more or one less, staying a fact of the
// tables from 2 to 9. Facts with 0 or 1 are not learnt by heart, so they have no neighbours.
bool FitsNeighbouringFact(const Step &s, int entered) {
    if (s.a < 2 || s.b < 2)
        return false;
    const auto fits = [&](int x, int y) {
        return x >= 2 && x <= 9 && y >= 2 && y <= 9 && (x * y + s.carryIn) % 10 == entered;
    };
    return fits(s.a, s.b - 1) || fits(s.a, s.b + 1) || fits(s.a - 1, s.b) || fits(s.a + 1, s.b);
}

std::optional<Diagnosis> ProductSlip(const Problem &problem, const Step &s, int entered) {
    if (s.carryIn > 0 && (s.a + s.carryIn) * s.b % 10 == entered)
        return Diagnosis{Mistake::CarryAddedBeforeMultiplying};
    const Row otherRow = s.row == Row::First ? Row::Second : Row::First;
    const int other = problem.MultiplierDigit(otherRow);
    if (other != s.b && ((s.a * other + s.carryIn) % 10 == entered || s.a * other % 10 == entered))
        return Diagnosis{Mistake::OtherMultiplierDigit, other};
    if (FitsNeighbouringFact(s, entered))
        return Diagnosis{Mistake::FactSlip};
    return std::nullopt;
}

} // namespace

Diagnosis Diagnose(const Problem &problem, int number, std::string_view entry) {
    if (number < 1 || number > 10 || entry.empty())
        return {};
    const Step s = WorkOut(problem)[std::size_t(number - 1)];
    const char right = char('0' + s.digit);
    if (entry.size() > 1) {
        if (s.result >= 10 && entry == std::to_string(s.result))
            return {Mistake::WholeResult};
        return entry.find(right) != std::string_view::npos ? Diagnosis{Mistake::RightDigitWithMore}
                                                           : Diagnosis{};
    }
    if (entry[0] < '0' || entry[0] > '9' || entry[0] == right)
        return {};
    const int entered = entry[0] - '0';

    if (s.carryIn > 0 && (s.result - s.carryIn) % 10 == entered)
        return {Mistake::CarryLeftOut};
    if (s.result >= 10 && s.carryOut == entered)
        return {Mistake::CarryWrittenInstead};
    std::optional<Diagnosis> slip;
    if (s.work == Work::Product) {
        slip = ProductSlip(problem, s, entered);
    } else {
        slip = OneRowSum(s, entered);
        if (!slip)
            slip = WrongColumnSum(problem, s, entered);
    }
    return slip.value_or(Diagnosis{});
}

} // namespace PaperMethod
