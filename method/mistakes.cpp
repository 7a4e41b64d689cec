#include "mistakes.h"

#include <cstddef>
#include <optional>

namespace PaperMethod {

namespace {

int ValueOr0(int digit) {
    return digit == NoDigit ? 0 : digit;
}

// A sum column whose first-row or second-row digit is taken from the column next to it,
// as when the second row is written without its shift.
std::optional<Diagnosis> WrongColumnSum(const Problem &problem, const Step &s, int entered) {
    const int place = int(s.column);
    for (int neighbour : {place + 1, place - 1}) {
        if (neighbour < 0 || neighbour > 3)
            continue;
        const Column other = Column(neighbour);
        for (Row swapped : {Row::Second, Row::First}) {
            const int used = problem.RowDigit(swapped, other);
            if (used == NoDigit)
                continue;
            const int kept = swapped == Row::Second ? s.a : s.b;
            if ((ValueOr0(kept) + used + s.carryIn) % 10 == entered)
                return Diagnosis{Mistake::WrongColumn, used};
        }
    }
    return std::nullopt;
}

std::optional<Diagnosis> ProductSlip(const Problem &problem, const Step &s, int entered) {
    if (s.carryIn > 0 && (s.a + s.carryIn) * s.b % 10 == entered)
        return Diagnosis{Mistake::CarryAddedBeforeMultiplying, NoDigit};
    const Row otherRow = s.row == Row::First ? Row::Second : Row::First;
    const int other = problem.MultiplierDigit(otherRow);
    if (other != s.b && ((s.a * other + s.carryIn) % 10 == entered || s.a * other % 10 == entered))
        return Diagnosis{Mistake::OtherMultiplierDigit, other};
    return std::nullopt;
}

} // namespace

Diagnosis Diagnose(const Problem &problem, int number, std::string_view entry) {
    if (number < 1 || number > 10 || entry.empty())
        return {};
    const Step s = WorkOut(problem)[std::size_t(number - 1)];
    const char right = char('0' + s.digit);
    if (entry.size() > 1)
        return entry.find(right) != std::string_view::npos
                   ? Diagnosis{Mistake::RightDigitWithMore, NoDigit}
                   : Diagnosis{};
    if (entry[0] < '0' || entry[0] > '9' || entry[0] == right)
        return {};
    const int entered = entry[0] - '0';

    if (s.carryIn > 0 && (s.result - s.carryIn) % 10 == entered)
        return {Mistake::CarryLeftOut, NoDigit};
    if (s.result >= 10 && s.carryOut == entered)
        return {Mistake::CarryWrittenInstead, NoDigit};
    const auto slip = s.work == Work::Product ? ProductSlip(problem, s, entered)
                                              : WrongColumnSum(problem, s, entered);
    return slip.value_or(Diagnosis{});
}

} // namespace PaperMethod
