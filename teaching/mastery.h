#pragma once

// When the learner has shown a rung of the ladder, or is struggling on it, read from the
// record of moves of each problem as it leaves the worksheet. Three problems in a row done
// without a slip offer the next rung, once on each rung; two in a row that needed Show me or
// had three wrong digits or more offer the rung below. A problem left unfinished breaks either
// run; a find-the-slip problem, which is no problem of the learner's own working, neither counts
// nor breaks them; a new rung starts them afresh.

#include "moverecord.h"
#include "problemsize.h"

namespace Teaching {

enum class RungOffer { None, NextRung, RungBelow };

class Mastery {
public:
    explicit Mastery(PaperMethod::ProblemSize size = PaperMethod::StartSize) { RungChanged(size); }

    // The learner is on a rung (again): both runs start afresh.
    void RungChanged(PaperMethod::ProblemSize size);

    // A problem left the worksheet, finished or not, with the moves `record` holds; told once
    // per problem. What it offers, if anything.
    RungOffer ProblemEnded(const MoveRecord &record);

    // Finished with every box and every digit right at the first try and no help of any kind:
    // no hint, no Show me, no part done when it came.
    static bool Mastered(const MoveRecord &record);
    // Show me worked a step of it, or three of its digits or more were wrong.
    static bool Struggled(const MoveRecord &record);

private:
    int m_rung = 0;
    bool m_nextOffered = false;
    int m_masteredRun = 0;
    int m_struggledRun = 0;
};

} // namespace Teaching
