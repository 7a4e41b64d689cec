/*
 * Turns the record of each problem that leaves the worksheet into an offer to go up or down the
 * ladder. ProblemEnded keeps two runs, fed by the static tests Mastered and Struggled. It does not
 * change the rung itself: a move takes effect here only through RungChanged, which clears both
 * runs.
 */
#include "mastery.h"

namespace Teaching {

using PaperMethod::Ladder;
using PaperMethod::ProblemSize;
using PaperMethod::RungOf;
using PaperMethod::StepCount;

void Mastery::RungChanged(ProblemSize size) {
    m_rung = RungOf(size);
    m_nextOffered = false;
    m_masteredRun = 0;
    m_struggledRun = 0;
}

bool Mastery::Mastered(const MoveRecord &record) {
    if (!record.Finished() || record.WrongDigits() > 0 || record.HelpAsked())
        return false;
    // Hints that came unasked are caught here through namedBox and gaveDigit, since HelpAsked does
    // not see them.
    for (int n = 0; n <= StepCount; ++n) {
        const StepRecord &s = record.Step(n);
        if (!s.wrongBoxes.empty() || s.shown || s.given || s.namedBox || s.gaveDigit)
            return false;
    }
    return true;
}

bool Mastery::Struggled(const MoveRecord &record) {
    for (int n = 0; n <= StepCount; ++n)
        if (record.Step(n).shown)
            return true;
    return record.WrongDigits() >= 3;
}

RungOffer Mastery::ProblemEnded(const MoveRecord &record) {
    if (record.SlipStep() != 0)
        return RungOffer::None;
    if (!record.Finished()) {
        m_masteredRun = 0;
        m_struggledRun = 0;
        return RungOffer::None;
    }
    m_masteredRun = Mastered(record) ? m_masteredRun + 1 : 0;
    m_struggledRun = Struggled(record) ? m_struggledRun + 1 : 0;
    const bool known = m_rung >= 0;
    // The offer does not clear the run, so m_nextOffered keeps a fourth mastered problem from
    // offering again.
    if (known && m_masteredRun >= 3 && !m_nextOffered && m_rung + 1 < int(Ladder.size())) {
        m_nextOffered = true;
        return RungOffer::NextRung;
    }
    if (known && m_struggledRun >= 2 && m_rung > 0) {
        // Offered once for the two; two more such problems offer it again.
        m_struggledRun = 0;
        return RungOffer::RungBelow;
    }
    return RungOffer::None;
}

} // namespace Teaching
