#pragma once

// After a worked example, the next problems come with their first steps already done, and the
// part done shrinks from one problem to the next: first both rows of products (the learner adds
// them up), then the first row (the learner works the second row and the sum), then the whole
// problem is the learner's again. A learner who writes two or more wrong digits in a part-done
// problem gets the same help once more before it shrinks. Nothing of it outlives the program.

#include "moverecord.h"
#include "papersteps.h"

#include <vector>

namespace Teaching {

enum class Stage { Whole, RowsGiven, FirstRowGiven };

class Fading {
public:
    // A demonstration worked a problem to its end: the next problem starts the fading.
    void Demonstrated() { m_demonstrated = true; }

    // A new problem begins after the one `last` records: the stage it comes at.
    Stage NextProblem(const MoveRecord &last);

    Stage Current() const { return m_stage; }

    // The steps a problem at this stage comes with, by number in the order of work: the rows of
    // products, or the first of them, as the method's steps say which step belongs where.
    static std::vector<int> Given(Stage stage, const PaperMethod::Steps &steps);

    // The first step that is the learner's at this stage.
    static int FirstOwnStep(Stage stage, const PaperMethod::Steps &steps);

private:
    Stage m_stage = Stage::Whole;
    bool m_demonstrated = false;
    bool m_repeated = false; // the current stage is already the second of its kind
};

} // namespace Teaching
