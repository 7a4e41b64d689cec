#pragma once

// What happened on one problem, step by step: the boxes clicked wrongly, the entries typed (each
// kept as it came: where, what, at which step), whether the box and the digit were right at the
// first try, and what help touched the step. The window tells it each move once, with the
// drill's state after the move; from the state before, which it keeps, it knows what the move
// was to the drill. Whatever asks "was this problem clean", "did a hint give this digit" or "how
// many wrong digits" reads it; nothing else keeps a count of the same fact.

#include "papersteps.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace Teaching {

// The drill's state as the window holds it: the step it is on, whether that step's box has been
// chosen, and whether the problem is done.
struct DrillState {
    int step = 1;
    bool chosen = false;
    bool done = false;
};

// What a change of a box's text was to the drill: nothing (no box was chosen, or the problem was
// done), the chosen step's digit, or anything else.
enum class Judged { NotJudged, Right, Wrong };

// What a click on a box was to the drill: nothing (a box was chosen already, or the problem was
// done), the step's box, or another one.
enum class Click { Ignored, RightBox, WrongBox };

// The stages of F1's hint: which box, what a wrong entry looks like, a pointer to F1 itself, the
// work to do, the working with its digit.
enum class HintStage { None, Box, Slip, Pointer, Work, Working };

// What a hint answered: the stage it now shows (None for a word that is no stage), and whether
// it named the step's box or gave its digit.
struct HintAnswer {
    HintStage stage = HintStage::None;
    bool namedBox = false;
    bool gaveDigit = false;
};

struct Entry {
    int step = 0;             // the step the drill was on
    PaperMethod::Place place; // where it was typed
    std::string text;         // the box's whole text after the change, UTF-8
    Judged judged = Judged::NotJudged;
    bool chosenAfter = false; // the step's box was still chosen after it: its digit still to come
    bool learners = false;    // typed or pasted by the learner, not the program's clearing
    bool newToHint = false;   // a wrong entry in the step's box the hint had not yet spoken of
};

struct StepRecord {
    std::vector<PaperMethod::Place> wrongBoxes; // clicked while this step's box was to be chosen
    std::vector<std::size_t> entries;           // the changes made at it, indices of Entries()
    std::vector<std::size_t> wrongDigits;       // those judged wrong
    bool boxChosen = false;
    bool digitRight = false;
    // The help that touched it.
    HintStage hint = HintStage::None; // the last stage of a hint shown about it
    bool asked = false;               // F1 or F2 was pressed on it
    bool namedBox = false;            // a hint named its box
    bool gaveDigit = false;           // a hint gave its digit
    bool shown = false;               // F2 worked it
    bool given = false;               // the problem came with it done
    bool mended = false;              // it held the slip of a find-the-slip problem, put right

    bool BoxRightFirstTime() const { return boxChosen && wrongBoxes.empty(); }
    bool DigitRightFirstTime() const { return digitRight && wrongDigits.empty(); }
};

class MoveRecord {
public:
    // A new problem on the worksheet, in the state it starts in: `given` the steps it comes with
    // done, `slipStep` the step of its slip when it is a find-the-slip problem.
    void Start(const PaperMethod::Problem &problem, const DrillState &now,
               const std::vector<int> &given = {}, int slipStep = 0);
    bool IsOf(const PaperMethod::Problem &problem) const;

    // The moves, each told once with the drill's state after it.
    Click Clicked(PaperMethod::Place place, const DrillState &now);
    // How the drill judged a change that left it in state `now`, before the change is told.
    Judged Judge(const DrillState &now) const;
    // A change of a box's text, the program's too; `answer` what the hint said to it unasked.
    void Changed(PaperMethod::Place place, const std::string &text, bool newToHint,
                 const HintAnswer &answer, const DrillState &now);
    // The last change was the learner's own typing or pasting.
    void Edited();
    // F1 answered.
    void Hinted(const HintAnswer &answer, const DrillState &now);
    // F2 worked `step` (0: it worked none).
    void Shown(int step, const DrillState &now);

    // The record of step `number`; [0] holds the moves made at no step.
    const StepRecord &Step(int number) const;
    const std::vector<Entry> &Entries() const { return m_entries; }
    bool Finished() const { return m_finished; }
    // The step of the slip of a find-the-slip problem; 0 for a problem of the learner's own.
    int SlipStep() const { return m_slipStep; }

    // The readings.
    // The drill's wrong digits: every change it judged wrong, an emptied box too.
    int WrongDigits() const;
    // The learner's wrong entries: a change of the learner's that left text in the box it was
    // made in while the chosen step's digit was still to come.
    int WrongEntriesLeft() const;
    // The wrong entries of a step that the hint took up, each new to it when it came.
    int WrongEntriesNewToHint(int step) const;
    // F1 or F2 was pressed while the problem was not done.
    bool HelpAsked() const;
    // Worked to its end with no wrong digit and no help asked.
    bool Clean() const { return m_finished && WrongDigits() == 0 && !HelpAsked(); }

private:
    StepRecord &At(int number);
    void Moved(const DrillState &now);

    PaperMethod::Problem m_problem{};
    DrillState m_state;
    int m_slipStep = 0;
    bool m_finished = false;
    std::array<StepRecord, PaperMethod::StepCount + 1> m_steps{};
    std::vector<Entry> m_entries;
};

} // namespace Teaching
