#pragma once

// A worked problem with one slip in it, for the learner who can already do the problems: the
// slip is one a child makes at that step, drawn as often as children make it, and the digits
// after it are worked from it, as they would stand on the child's paper. The learner finds the
// first wrong digit and mends it; the digits worked from it are then cleared and done again.
// Everything here is read from the method's steps and slips, so it holds in every layout.
//
// When one comes: a demonstration starts the teaching sequence, the part-done problems follow,
// and once the learner has finished two whole problems in a row with no wrong digit and no help
// asked, the next problem is a find-the-slip problem, once; the sequence then ends. Whether a
// problem was finished clean is read from its record of moves.

#include "draw.h"
#include "fading.h"
#include "mistakes.h"
#include "moverecord.h"
#include "papersteps.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace Teaching {

// A worked problem as the child's paper holds it.
struct SlipProblem {
    int step = 0; // the step the slip happened at
    PaperMethod::Slip slip;
    // The digit written at each step, by step number; [0] is unused.
    std::array<int, PaperMethod::StepCount + 1> digits{};
    // The steps after the slip whose digit is wrong only because of it.
    std::vector<int> follows;
    // The steps worked from something the slip changed (a carry, a row's digit): cleared once
    // the slip is mended, to be worked again. They include every step in `follows`.
    std::vector<int> cleared;
};

class FindTheSlip {
public:
    // A demonstration worked a problem to its end: the sequence starts (again).
    void Demonstrated();
    // A new problem begins at the fading's `stage` after the one `last` records; `asked` when
    // the learner asked for a find-the-slip problem. True when the new problem is one.
    bool NextProblem(Stage stage, bool asked, const MoveRecord &last);

    // How often children make a kind of slip, relative to the others; 0 for a kind never planted.
    static int Weight(PaperMethod::Mistake kind);
    // How often children miss the times fact a × b, relative to the others; 0 for a fact of 0
    // or 1, which no fact slip is planted in.
    static int FactWeight(int a, int b);

    // The slips that can be planted at a step: each the first of the step's slips to write its
    // digit (so reading the digit back names it), and whose paper fits the worksheet (no carry
    // left over past a row's or the answer's last box).
    static std::vector<PaperMethod::Slip> Plantable(const PaperMethod::Problem &problem, int step,
                                                    const PaperMethod::WorksheetLayout &layout);

    // The paper with `slip` written at `step` and the digits after it worked from it; nothing
    // where it would not fit the worksheet.
    static std::optional<SlipProblem> Write(const PaperMethod::Problem &problem, int step,
                                            const PaperMethod::Slip &slip,
                                            const PaperMethod::WorksheetLayout &layout);

    // A slip drawn for the problem, first its kind by weight among the kinds that can be planted
    // in it, then one of that kind's slips over all steps, alike, or for a fact slip by its
    // fact's weight; written. Nothing where no slip
    // can be planted.
    static std::optional<SlipProblem> Draw(const PaperMethod::Problem &problem,
                                           const PaperMethod::WorksheetLayout &layout,
                                           const DrawFunction &draw);

private:
    bool m_armed = false;     // a demonstration started a sequence that has not had its problem
    bool m_countable = false; // the problem on the worksheet is a whole problem of the sequence
    int m_cleanRun = 0;       // whole problems finished clean one after the other
};

} // namespace Teaching
