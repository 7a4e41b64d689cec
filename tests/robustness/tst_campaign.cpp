// A long random run of everything a learner may do to the window: clicks and double clicks
// anywhere, typing of every kind, pastes, F1 for a hint, F2 to be shown, the menu, the panel's
// button, resizing down to nothing. After every single action the window is held against the rules
// of the drill, both against an expectation moved by the same events and against rules that hold at
// any time.
//
// The normal suite runs a fixed seed for a bounded number of actions. For a long soak:
//   KARVEL_SOAK_SEED=<number> KARVEL_SOAK_ACTIONS=<count> tst_campaign
// A failure names the seed, the action's index and the actions before it; the same seed and
// the index plus one as the count replay it, on any machine at any load: nothing the campaign
// does depends on the clock (see OffTheClock).
//
// Qt Test ends a test function after five minutes. With KARVEL_SOAK_ACTIONS given, the limit is
// five minutes plus 100 ms an action instead (an action takes about 2 ms in the sanitizer build
// on an idle machine, many times that on a busy one), so a long soak runs to its end while a hang
// is still ended; QTEST_FUNCTION_TIMEOUT (in milliseconds), if set, wins. The default run keeps
// Qt Test's five minutes.

#include "mistakes.h"
#include "random.h"
#include "seededrandom.h"
#include "showmelines.h"
#include "testmain.h"
#include "worksheet.h"

#include <QAccessible>
#include <QClipboard>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <utility>
#include <vector>

using namespace worksheet;

namespace {

constexpr quint64 kDefaultSeed = 20121114;
constexpr qint64 kDefaultActions = 15000;
constexpr int kRemembered = 30;

// What the help line shows: nothing, or one of the stages of a hint.
enum class HelpLine {
    Empty,
    NextBox,
    YouWrote,
    Pointer,
    Work,
    Working,
    ProblemDone,
    Shown,     // F2 worked a step: its working
    TryOne,    // F2 again after a worked example: how to go on
    RowsGiven, // a part-done problem: what is given, what is the learner's
    FirstRowGiven,
    AlreadyDone, // a click on a given box
    SlipRow,     // F1 on a find-the-slip problem: the row the slip is in
    SlipBox,     // ... then its box
    Follows,     // a digit that is wrong only because of the slip
    SlipNamed,   // the slip in words, once mended
    SlipShown    // F2 mended the slip
};

// The lines F1's hints show, as against the words that go with the learner's next move.
bool IsHint(HelpLine line) {
    return line == HelpLine::NextBox || line == HelpLine::YouWrote || line == HelpLine::Pointer ||
           line == HelpLine::Work || line == HelpLine::Working || line == HelpLine::SlipRow ||
           line == HelpLine::SlipBox || line == HelpLine::Follows;
}

// After a problem F2 worked to its end the next problems come part-done: both rows, then the
// first row, then whole again; two or more wrong digits in a part-done problem bring its stage
// once more.
enum class Stage { Whole, Rows, FirstRow };

// What F1 has told about one step of one problem, and so what that step still pays.
struct StepHelp {
    int step = 0; // the step these belong to; 0 for none since the problem began
    HelpLine latest = HelpLine::Empty;
    bool namedBox = false;  // the next box was named: choosing it earns nothing
    bool gaveDigit = false; // the working was shown: the right digit earns nothing
    bool workSaid = false;  // the work to do, without its result, was said
    bool overEntry = false; // the working shown said how to type the digit over a wrong entry
    int wrongEntries = 0;
    QString entry; // the last wrong entry, which a "You wrote" may have spoken of
};

// What the rules say the window holds, moved by the same events as the window.
struct Expected {
    qint64 score = 0;
    int progress = 1;
    TSP state = RtBoxNotChosen;
    QString feedback;
    QString instruction;
    bool bold = false;
    std::array<bool, 16> defaultColour{}; // an answer box not silver
    bool panelOpen = false;
    std::array<int, 16> digit{};
    std::array<QString, 6> problemText;
    HelpLine help = HelpLine::Empty;
    bool marked = false; // the box of the current step wears the hint's mark
    StepHelp hint;
    std::array<bool, 16> given{};      // boxes whose digit the program wrote
    int shown = 0;                     // the box F2 last worked, while it wears the mark
    int shownStep = 0;                 // the step F2 last worked
    std::array<bool, 11> shownSteps{}; // the steps F2 worked in this problem
    bool showingLines = false;         // the message lines are F2's until the learner takes over
    bool demonstrated = false;         // F2 worked this problem as a worked example, to its end
    bool fadeNext = false;             // ... so the next problem starts the fading
    Stage stage = Stage::Whole;
    bool repeated = false;
    int wrongDigits = 0;

    // A find-the-slip problem (F3, or once at the end of the sequence a worked example starts):
    // every box worked, `paper` its digits, one slip at `slipStep`; the learner clicks the slip,
    // types the right digit, and works again the steps `cleared` after it.
    FindSlip::Phase slip = FindSlip::Phase::None;
    int slipStep = 0;
    std::vector<int> follows, cleared;
    std::array<int, 16> paper{};
    int slipHints = 0;
    HelpLine slipHintLine = HelpLine::Empty;
    std::array<bool, 16> clearedNow{}; // emptied by the mending this action
    // When one comes unasked: after a worked example and two clean whole problems in a row.
    bool slipArmed = false, slipCountable = false, clean = true, finished = false;
    int cleanRun = 0;
};

// A step, or a box, among others.
bool Contains(const std::vector<int> &steps, int step) {
    return std::find(steps.begin(), steps.end(), step) != steps.end();
}

// The step after `step` that is the learner's: the next one, or on a mended find-the-slip
// problem the next of those cleared.
int NextOwnStep(const Expected &e, int step) {
    if (e.slip == FindSlip::Phase::None)
        return step + 1;
    for (int n : e.cleared)
        if (n > step)
            return n;
    return 11;
}

// The slip mended: the steps worked from it are emptied, the learner's to work again.
void MendRule(Expected &e) {
    for (int n : e.cleared) {
        e.given[kStepBox[n]] = false;
        e.clearedNow[kStepBox[n]] = true;
        e.defaultColour[kStepBox[n]] = false;
    }
    e.slip = FindSlip::Phase::Redoing;
}

const QString kPointer = QStringLiteral("Stuck? Press F1 for a hint, or F2 to see how it is done.");
const QString kProblemDone =
    QStringLiteral("This problem is done. Click 'New problem' for a new one.");
// The place of each step's box in words, as the hint names it.
const std::array<QString, 11> kPlace{QString(),
                                     QStringLiteral("the ones of the first row"),
                                     QStringLiteral("the tens of the first row"),
                                     QStringLiteral("the hundreds of the first row"),
                                     QStringLiteral("the tens of the second row"),
                                     QStringLiteral("the hundreds of the second row"),
                                     QStringLiteral("the thousands of the second row"),
                                     QStringLiteral("the ones of the answer"),
                                     QStringLiteral("the tens of the answer"),
                                     QStringLiteral("the hundreds of the answer"),
                                     QStringLiteral("the thousands of the answer")};
// On the German worksheet the rows stand a column further left: the upper row from the tens,
// the lower row from the ones.
const std::array<QString, 11> kGermanPlace{QString(),
                                           QStringLiteral("the tens of the first row"),
                                           QStringLiteral("the hundreds of the first row"),
                                           QStringLiteral("the thousands of the first row"),
                                           QStringLiteral("the ones of the second row"),
                                           QStringLiteral("the tens of the second row"),
                                           QStringLiteral("the hundreds of the second row"),
                                           QStringLiteral("the ones of the answer"),
                                           QStringLiteral("the tens of the answer"),
                                           QStringLiteral("the hundreds of the answer"),
                                           QStringLiteral("the thousands of the answer")};

// The boxes of the two digits a step works, which wear their mark while the step is shown:
// a product's multiplicand digit (right to left) and multiplier digit (units, then tens), a
// sum's digits of the two rows in its column.
// The worksheet the campaign runs on: the English one, or the German one the option picks.
const PaperMethod::WorksheetLayout *campaignLayout = &PaperMethod::EnglishLayout;

std::vector<int> WorkedBoxes(int step) {
    if (step < 1 || step > 10)
        return {};
    // The German upper row multiplies by the tens and stands a column further left.
    const bool german = campaignLayout == &PaperMethod::GermanLayout;
    if (step <= 6)
        return {3 - (step - 1) % 3, (step <= 3) != german ? 5 : 4};
    const int english[2][4] = {{8, 7, 6, 0}, {0, 11, 10, 9}};
    const int germanRows[2][4] = {{0, 8, 7, 6}, {11, 10, 9, 0}};
    const auto &rows = german ? germanRows : english;
    const int(&firstRow)[4] = rows[0];
    const int(&secondRow)[4] = rows[1];
    std::vector<int> boxes;
    for (int k : {firstRow[step - 7], secondRow[step - 7]})
        if (k)
            boxes.push_back(k);
    return boxes;
}

void Inc(Expected &e, int amount) {
    e.score = std::min<qint64>(kTopScore, e.score + amount);
}
void Dec(Expected &e, int amount) {
    e.score = std::max<qint64>(0, e.score - amount);
}

void ColourAll(Expected &e, bool defaultColour) {
    for (int k = 6; k <= 15; ++k)
        e.defaultColour[k] = defaultColour;
}

using TextOf = std::function<QString(int)>; // each box's text at the moment of an event

bool HelpForThisStep(const Expected &e) {
    return e.hint.step == e.progress;
}

StepHelp &HelpForStep(Expected &e);

void ClearHelpLine(Expected &e) {
    e.help = HelpLine::Empty;
    e.marked = false;
}

// After every click or change in an answer box: a chosen box has lost the mark; a step gone by,
// or a changed entry that the line spoke of, takes the line (and any mark) with it.
void AfterMoveRule(Expected &e, const TextOf &textOf) {
    if (e.state != RtBoxNotChosen)
        e.marked = false;
    if (e.help == HelpLine::Empty)
        return;
    if (!IsHint(e.help) || !HelpForThisStep(e)) {
        ClearHelpLine(e);
        return;
    }
    const bool aboutEntry =
        e.hint.latest == HelpLine::YouWrote || e.hint.latest == HelpLine::Pointer;
    if (aboutEntry && textOf(kStepBox[e.progress]) != e.hint.entry) {
        e.hint.entry.clear();
        ClearHelpLine(e);
    }
}

// The learner takes over from F2: the message lines are the drill's again. A move in a box has
// had its feedback and, if it chose the right box, its instruction; otherwise the instruction is
// to click the next box. F1 leaves no feedback.
void HandBackRule(Expected &e, bool feedbackToo) {
    if (!std::exchange(e.showingLines, false) || e.state == Done)
        return;
    if (feedbackToo)
        e.feedback.clear();
    if (e.state == RtBoxNotChosen)
        e.instruction = kDoNext;
}

// A click on answer box k; textOf gives each box's text at that moment.
void ClickRule(Expected &e, int k, const TextOf &textOf) {
    e.feedback.clear();
    e.shown = 0;
    if (e.state != RtBoxNotChosen) {
        AfterMoveRule(e, textOf);
        HandBackRule(e, false);
        return;
    }
    if (k != kStepBox[e.progress]) {
        e.feedback = kWrongBox;
        Dec(e, 2);
        AfterMoveRule(e, textOf);
        HandBackRule(e, false);
        if (e.slip == FindSlip::Phase::Finding) {
            // A digit worked rightly from the slip puts the learner on its trail; any other
            // click puts that reply away again.
            const int step = int(std::find(kStepBox.begin(), kStepBox.end(), k) - kStepBox.begin());
            if (Contains(e.follows, step)) {
                HelpForStep(e).latest = HelpLine::NextBox;
                e.help = HelpLine::Follows;
            } else if (e.help == HelpLine::Follows) {
                e.help = e.slipHintLine;
            }
            return;
        }
        // A given box is a wrong box like any other, and the help line says why.
        if (e.given[k])
            e.help = HelpLine::AlreadyDone;
        return;
    }
    Inc(e, HelpForThisStep(e) && e.hint.namedBox ? 0 : 4);
    e.state = RtBoxChosen;
    e.feedback = kRightBox;
    e.instruction = kEnterDigit;
    ColourAll(e, false);
    e.defaultColour[k] = true;
    if (e.slip == FindSlip::Phase::Finding) {
        e.slip = FindSlip::Phase::Mending;
        e.given[k] = false;
        if (e.help == HelpLine::Follows)
            e.help = e.slipHintLine;
    }
    AfterMoveRule(e, textOf);
    HandBackRule(e, false);
}

// The judgement of a change of the text of any answer box.
void ChangeJudged(Expected &e, const TextOf &textOf) {
    e.feedback.clear();
    if (e.state != RtBoxChosen)
        return;
    const int box = kStepBox[e.progress];
    if (textOf(box) != QString::number(e.digit[box])) {
        Dec(e, 1);
        e.feedback = kWrongDigit;
        e.clean = false;
        return;
    }
    Inc(e, HelpForThisStep(e) && e.hint.gaveDigit ? 0 : 4);
    const bool mended = e.slip == FindSlip::Phase::Mending && e.progress == e.slipStep;
    if (mended)
        MendRule(e);
    e.progress = NextOwnStep(e, e.progress);
    e.state = RtBoxNotChosen;
    e.feedback = kRightDigit;
    e.instruction = kDoNext;
    if (e.progress == 11) {
        e.finished = true;
        e.state = Done;
        e.bold = true;
        e.feedback = kCompleted;
        ColourAll(e, true);
        e.instruction = kHint;
    }
}

StepHelp &HelpForStep(Expected &e) {
    if (!HelpForThisStep(e)) {
        e.hint = StepHelp();
        e.hint.step = e.progress;
    }
    return e.hint;
}

const std::array<QRect, 16> &BoxGeometry() {
    return campaignLayout == &PaperMethod::GermanLayout ? kGermanBoxGeometry : kBoxGeometry;
}

PaperMethod::Diagnosis DiagnoseEntry(const Expected &e, const QString &entry) {
    const int n1 = e.digit[1] * 100 + e.digit[2] * 10 + e.digit[3];
    const int n2 = e.digit[4] * 10 + e.digit[5];
    return PaperMethod::Diagnose({n1, n2}, e.progress, entry.toStdString(), *campaignLayout);
}

// What a slip text tells besides the slip: the whole result gives the digit; the carry
// multiplied, or no slip that fits, says the work.
void SlipTold(StepHelp &h, const PaperMethod::Diagnosis &d) {
    using PaperMethod::Mistake;
    h.gaveDigit = h.gaveDigit || d.mistake == Mistake::WholeResult;
    h.workSaid = h.workSaid || d.mistake == Mistake::CarryAddedBeforeMultiplying ||
                 d.mistake == Mistake::None;
}

// A new wrong entry in the chosen box: a slip the method names is said at once, and from the
// second wrong entry of the step on, one it does not name points to F1.
void EntryRule(Expected &e, const TextOf &textOf) {
    if (e.state != RtBoxChosen)
        return;
    const int box = kStepBox[e.progress];
    const QString entry = textOf(box);
    if (entry.isEmpty() || entry == QString::number(e.digit[box]))
        return;
    StepHelp &h = HelpForStep(e);
    if (entry == h.entry)
        return;
    ++h.wrongEntries;
    h.entry = entry;
    const PaperMethod::Diagnosis d = DiagnoseEntry(e, entry);
    if (d.mistake == PaperMethod::Mistake::None) {
        if (h.wrongEntries >= 2)
            e.help = h.latest = HelpLine::Pointer;
        return;
    }
    SlipTold(h, d);
    e.help = h.latest = HelpLine::YouWrote;
}

// A change of the text of any answer box; textOf gives each box's text at that moment.
void ChangeRule(Expected &e, const TextOf &textOf) {
    const bool mending = e.slip == FindSlip::Phase::Mending;
    ChangeJudged(e, textOf);
    AfterMoveRule(e, textOf);
    // The slip, mended, is named once the move has been judged.
    if (mending && e.slip == FindSlip::Phase::Redoing)
        e.help = HelpLine::SlipNamed;
    EntryRule(e, textOf);
}

// A change the learner made: it also ends a demonstration, and a wrong entry left in the chosen
// box counts against a part-done problem.
void LearnerChangeRule(Expected &e, const TextOf &textOf, int edited) {
    ChangeRule(e, textOf);
    e.shown = 0;
    if (e.state == RtBoxChosen && !textOf(edited).isEmpty())
        ++e.wrongDigits;
    HandBackRule(e, false);
}

// "New problem": back to the worksheet, then the new digits are in place while the old answers
// are cleared box by box, each clearing judged under the old step; only then step 1.
// What F1 told about the old problem pays nothing back on it: the hints are forgotten first.
void NewProblemRule(Expected &e, std::array<QString, 16> texts, const std::array<int, 16> &digits,
                    bool asked, const Teaching::SlipProblem *paper) {
    e.panelOpen = false;
    e.feedback = QStringLiteral("One moment please....");
    e.instruction.clear();
    e.digit = digits;
    e.hint = StepHelp();
    for (int k = 6; k <= 15; ++k) {
        if (texts[k].isEmpty())
            continue;
        texts[k].clear();
        ChangeRule(e, [&](int box) { return texts[box]; });
    }
    // What the clearing's wrong entries started is forgotten with them.
    e.hint = StepHelp();
    e.progress = 1;
    e.state = RtBoxNotChosen;
    e.bold = false;
    e.feedback = kNowTryThis;
    ColourAll(e, false);
    for (int k = 1; k <= 5; ++k)
        e.problemText[k] = QString::number(digits[k]);
    ClearHelpLine(e);

    // The stage of the new problem, and what it comes with.
    e.given = {};
    e.shown = 0;
    e.shownSteps = {};
    e.showingLines = false;
    e.demonstrated = false;
    const bool struggled = e.stage != Stage::Whole && e.wrongDigits >= 2 && !e.repeated;
    if (e.fadeNext) {
        e.stage = Stage::Rows;
        e.repeated = false;
    } else if (struggled) {
        e.repeated = true;
    } else {
        e.stage = e.stage == Stage::Rows ? Stage::FirstRow : Stage::Whole;
        e.repeated = false;
    }
    e.fadeNext = false;
    e.wrongDigits = 0;
    e.paper = digits;
    e.slip = FindSlip::Phase::None;
    e.slipHints = 0;
    e.slipHintLine = HelpLine::Empty;
    e.cleanRun = e.slipCountable && e.finished && e.clean ? e.cleanRun + 1 : 0;
    e.clean = true;
    e.finished = false;
    const bool due = e.slipArmed && e.cleanRun >= 2;
    if (asked || due) {
        e.cleanRun = 0;
        e.slipCountable = false;
        if (due)
            e.slipArmed = false;
        if (paper) {
            e.slip = FindSlip::Phase::Finding;
            e.slipStep = paper->step;
            e.follows = paper->follows;
            e.cleared = paper->cleared;
            for (int n = 1; n <= 10; ++n) {
                e.given[kStepBox[n]] = true;
                e.paper[kStepBox[n]] = paper->digits[std::size_t(n)];
            }
            e.progress = paper->step;
            e.feedback = kSlipTask;
            e.instruction = kSlipClickIt;
            return;
        }
    } else {
        e.slipCountable = e.stage == Stage::Whole;
    }
    if (e.stage == Stage::Whole)
        return;
    // Both rows are the first six steps, the first row the first three.
    const int firstOwn = e.stage == Stage::Rows ? 7 : 4;
    for (int step = 1; step < firstOwn; ++step)
        e.given[kStepBox[step]] = true;
    e.progress = firstOwn;
    e.help = e.stage == Stage::Rows ? HelpLine::RowsGiven : HelpLine::FirstRowGiven;
}

// F2. Nothing while the panel is open; on a finished problem, how to go on. Otherwise the
// current step is worked and given, its working on the help line, the step moves on, the score
// stays, and the message lines are F2's: showing the way, or after the last step how to go on.
// A worked example (a whole row of products and the whole sum, to the end) brings part-done
// problems; a step or two shown is help.
void ShowRule(Expected &e) {
    if (e.panelOpen)
        return;
    if (e.state == Done) {
        e.help = e.demonstrated ? HelpLine::TryOne : HelpLine::ProblemDone;
        return;
    }
    e.clean = false;
    const int box = kStepBox[e.progress];
    if (e.slip != FindSlip::Phase::None) {
        // On a find-the-slip problem F2 mends the slip, or works the next step cleared.
        e.help = HelpLine::Shown;
        if (e.slip != FindSlip::Phase::Redoing) {
            MendRule(e);
            e.help = HelpLine::SlipShown;
        }
        e.given[box] = true;
        e.shown = box;
        e.shownStep = e.progress;
        e.marked = false;
        e.showingLines = true;
        e.progress = NextOwnStep(e, e.progress);
        if (e.progress == 11) {
            e.finished = true;
            e.state = Done;
            ColourAll(e, true);
            e.feedback = kShown;
            e.instruction = kTryYourself;
            return;
        }
        e.state = RtBoxNotChosen;
        ColourAll(e, false);
        e.feedback = kShowing;
        e.instruction = kTakeOver;
        return;
    }
    e.given[box] = true;
    e.shown = box;
    e.shownStep = e.progress;
    e.shownSteps[std::size_t(e.progress)] = true;
    e.marked = false; // all ten recoloured
    e.help = HelpLine::Shown;
    e.showingLines = true;
    if (e.progress == 10) {
        const auto all = [&](int first, int last) {
            for (int step = first; step <= last; ++step)
                if (!e.shownSteps[std::size_t(step)])
                    return false;
            return true;
        };
        e.progress = 11;
        e.state = Done;
        if (all(7, 10) && (all(1, 3) || all(4, 6))) {
            e.demonstrated = true;
            e.fadeNext = true;
            e.slipArmed = true;
            e.cleanRun = 0;
        }
        ColourAll(e, true);
        e.feedback = kShown;
        e.instruction = kTryYourself;
        return;
    }
    ++e.progress;
    e.state = RtBoxNotChosen;
    ColourAll(e, false);
    e.feedback = kShowing;
    e.instruction = kTakeOver;
}

// F1. Nothing while the panel is open; after completion only a pointer to "New problem". Else,
// in stages, each adding one thing: the next box named (and marked) with its work while it is
// to be chosen; for a wrong entry not yet spoken of, what it looks like; the work, unless
// said; then the working, which gives the digit away and, over a wrong entry, says how to
// type it in.
void HelpRule(Expected &e, const TextOf &textOf) {
    if (e.panelOpen)
        return;
    if (e.state == Done) {
        e.help = HelpLine::ProblemDone;
        return;
    }
    HandBackRule(e, true);
    e.clean = false;
    if (e.slip == FindSlip::Phase::Finding) {
        // Where the slip is: the row, then the box, which then earns nothing.
        StepHelp &h = HelpForStep(e);
        h.latest = HelpLine::NextBox;
        if (e.slipHints++ > 0)
            h.namedBox = true;
        e.help = e.slipHintLine = e.slipHints == 1 ? HelpLine::SlipRow : HelpLine::SlipBox;
        return;
    }
    StepHelp &h = HelpForStep(e);
    if (!IsHint(e.help) && h.latest != HelpLine::Empty) {
        // A hint put away, or replaced by another word, begins again from its first stage;
        // what it gave away stays given.
        h.latest = HelpLine::Empty;
        h.workSaid = false;
        h.entry.clear();
    }
    const auto show = [&](HelpLine line) { e.help = h.latest = line; };
    if (e.state == RtBoxNotChosen && h.latest == HelpLine::Empty) {
        h.namedBox = true;
        h.workSaid = true;
        e.marked = true;
        show(HelpLine::NextBox);
        return;
    }
    const int box = kStepBox[e.progress];
    const QString entry = textOf(box);
    const bool wrongEntry =
        e.state == RtBoxChosen && !entry.isEmpty() && entry != QString::number(e.digit[box]);
    if (wrongEntry && entry != h.entry) {
        h.entry = entry;
        SlipTold(h, DiagnoseEntry(e, entry));
        show(HelpLine::YouWrote);
        return;
    }
    if (!h.workSaid) {
        h.workSaid = true;
        show(HelpLine::Work);
        return;
    }
    h.gaveDigit = true;
    h.overEntry = wrongEntry;
    show(HelpLine::Working);
}

Expected StartRule(const std::array<int, 16> &digits) {
    Expected e;
    e.digit = digits;
    for (int k = 1; k <= 5; ++k)
        e.problemText[k] = QString::number(digits[k]);
    e.feedback = kWelcome;
    e.instruction = kDoFirst;
    e.paper = digits;
    return e;
}

enum class Kind { Click, Key, Help, Show, NewProblem, About, Resize, Restart, ScoreTop };

struct Before {
    std::array<QString, 16> text;
    std::array<int, 16> digit{};
    QWidget *focus = nullptr;
    bool selection = false;
    qint32 score = 0;
    TSP state = RtBoxNotChosen;
    QString said; // the announcer's last words
    QString help; // the help line
};

// What one action did and what may follow from it.
struct Outcome {
    Kind kind = Kind::Click;
    QString what;
    std::vector<Expected> candidates; // any one of these must match the window
    int editedBox = 0;                // the one box whose text may have changed
    bool answersCleared = false;
    QWidget *focus = nullptr; // the widget that must hold the focus afterwards, if any
    bool selectsAll = false;  // the click must leave the clicked box's whole text selected
    bool spoke = false;       // F1 put a hint on the help line and said it
    bool ignored = false;     // F1 reached the window and was rightly ignored
    bool fixShown = false;    // F1 said how to put a wrong entry right
    int given = 0;            // F2 wrote the digit of this box
    bool slipAsked = false;   // F3 asked for a find-the-slip problem
    QString fault;            // found while acting
};

struct Coverage {
    qint64 actions = 0, answerClicks = 0, doubleClicks = 0, keys = 0, hugePastes = 0;
    qint64 newProblems = 0, completed = 0, panelOpened = 0, closeButton = 0, viaOverflow = 0;
    qint64 narrower20 = 0, wider3000 = 0, atTopScore = 0, flooredAtZero = 0, restarts = 0;
    qint64 costlyNewProblem = 0, skipped = 0, keyClicks = 0, presses = 0;
    qint64 helpAsked = 0, helpIgnored = 0, namedBox = 0, youWrote = 0, work = 0;
    qint64 working = 0, helpAfterDone = 0, boxForNothing = 0, digitForNothing = 0;
    qint64 fixSelected = 0, unaskedSlips = 0, pointers = 0, overEntry = 0;
    qint64 stepsShown = 0, demonstrations = 0, showAfterDone = 0, showIgnored = 0;
    qint64 rowsGiven = 0, firstRowGiven = 0, stageRepeated = 0, givenBoxClicked = 0;
    qint64 partDoneCompleted = 0, helpOnlyToTheEnd = 0, alreadyDone = 0;
    qint64 slipProblems = 0, slipUnasked = 0, followsClicked = 0, slipsMended = 0, slipsShown = 0;
};

// On the campaign's road Qt lets the clock decide twice, and a long run would not replay from
// its seed if it did: a line edit (and the memo) takes a press near the spot of a double click,
// within the double-click interval of 400 ms on the clock, for a triple click, which selects all
// of its text; a widget with a tooltip brings it up once the pointer has rested on it for 700 ms.
// Everything else the campaign does is timed by its own events. While it runs no press is near
// enough to a double click to make a triple click (nearer than the drag distance, here none),
// and no tooltip comes up, so that each action does the same on an idle machine and a busy one.
// A run also starts with an empty clipboard, not with what an earlier row copied.
class OffTheClock : public QObject {
public:
    OffTheClock() : m_startDragDistance(QApplication::startDragDistance()) {
        QApplication::setStartDragDistance(0);
        qApp->installEventFilter(this);
        QGuiApplication::clipboard()->clear();
    }
    ~OffTheClock() override {
        qApp->removeEventFilter(this);
        QApplication::setStartDragDistance(m_startDragDistance);
    }
    OffTheClock(const OffTheClock &) = delete;
    OffTheClock &operator=(const OffTheClock &) = delete;

protected:
    bool eventFilter(QObject *, QEvent *event) override { return event->type() == QEvent::ToolTip; }

private:
    int m_startDragDistance;
};

class Campaign {
public:
    explicit Campaign(quint64 seed) : m_seed(seed), m_rng(seed), m_problems(seed ^ 0x5eedULL) {}

    QString Run(qint64 count);
    const Coverage &Covered() const { return m_coverage; }

private:
    TKarvelf1 *W() const { return m_window->w; }
    // The help line's words as written: the spaces that hold an equation on one line are still
    // spaces.
    QString HelpWords() const { return W()->laHelp->text().replace(QChar(0xa0), QLatin1Char(' ')); }
    QString StartWindow();
    Before Capture() const;
    Outcome Act(const Before &b);
    Outcome SmartMove(const Before &b);
    Outcome RandomMove(const Before &b);

    Outcome ClickAt(QPoint client, bool twice, const QString &what);
    Outcome ClickBox(int k, bool twice);
    Outcome Press(int k);
    Outcome Help(const Before &b, const QString &what);
    Outcome Show(const Before &b, const QString &what);
    Outcome KeyPress(const Before &b, Qt::Key key, const QString &text, Qt::KeyboardModifiers mods,
                     bool mayRetype, const QString &what);
    Outcome TypeChar(const Before &b, char32_t c, const QString &what);
    Outcome Paste(const Before &b, const QString &clip, const QString &what);
    Outcome Menu(const Before &b, QAction *action);
    Outcome FindTheSlip(const Before &b);
    QString SlipPaperFault() const;
    Outcome Resize(int width, int height);
    Outcome Restart();
    Outcome ScoreTop();

    bool TriggerMenu(QAction *action);
    QWidget *HitAt(QPoint client) const;
    bool OnScreen() const;
    int BoxOf(const QWidget *widget) const;
    std::array<int, 16> Digits() const;
    QString HugeText();
    TextOf TextsBefore() const;

    QString Check(const Before &b, const Outcome &o);
    QString RulesFault() const;
    QString ExpectedFault(const Expected &e) const;
    QString HelpLineFault(const Expected &e) const;
    QString ScoreStepFault(const Before &b, const Outcome &o) const;
    void Count(const Before &b, const Outcome &o);

    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_rng); }
    bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(m_rng) < p; }

    quint64 m_seed;
    std::mt19937_64 m_rng;
    SeededRandom m_problems; // drawn from the campaign's seed too, so a seed replays a run
    std::unique_ptr<Window> m_window;
    Expected m_expected;
    std::deque<QString> m_log;
    Coverage m_coverage;
    qint64 m_triggered[3] = {0, 0, 0}; // New problem, About Karvel, Quit
    bool m_careful = false;
    const Before *m_before = nullptr; // the window as the action being made found it
    bool m_fixJustShown = false;      // the last action put "Click the box..." on the help line
    int m_repeat = 0;                 // a key held down: how many repeats are left
    std::function<Outcome(const Before &)> m_repeated;
};

QString Describe(const QWidget *w) {
    if (!w)
        return QStringLiteral("nothing");
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                     : w->objectName();
}

QString Printable(const QString &s) {
    QString out;
    for (QChar c : s.left(12))
        out += c.unicode() < 0x20
                   ? QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'))
                   : QString(c);
    if (s.size() > 12)
        out += QStringLiteral("... (%1 chars)").arg(s.size());
    return out;
}

QString Campaign::StartWindow() {
    m_window.reset();
    m_window = std::make_unique<Window>();
    if (!m_window->Show())
        return QStringLiteral("the window did not become active");
    const std::array<QAction *, 3> items{W()->NewProblem1, W()->About1, W()->N1};
    for (int i = 0; i < 3; ++i)
        QObject::connect(items[i], &QAction::triggered, W(), [this, i] { ++m_triggered[i]; });
    QCoreApplication::processEvents();
    m_expected = StartRule(Digits());
    return {};
}

std::array<int, 16> Campaign::Digits() const {
    std::array<int, 16> d{};
    for (int k = 1; k <= 15; ++k)
        d[k] = W()->D[k];
    return d;
}

Before Campaign::Capture() const {
    Before b;
    for (int k = 1; k <= 15; ++k)
        b.text[k] = W()->EditBox(k)->text();
    b.digit = Digits();
    // Keys sent to the window reach its focus widget.
    b.focus = W()->focusWidget();
    if (auto *edit = qobject_cast<QLineEdit *>(b.focus))
        b.selection = edit->hasSelectedText();
    b.score = W()->Score;
    b.state = W()->SolutionProgress;
    b.said = W()->Announcer->LastSaid();
    b.help = HelpWords();
    return b;
}

TextOf Campaign::TextsBefore() const {
    return [texts = m_before->text](int k) { return texts[k]; };
}

int Campaign::BoxOf(const QWidget *widget) const {
    for (int k = 1; k <= 15; ++k)
        if (widget && widget == W()->EditBox(k))
            return k;
    return 0;
}

// The widget a real pointer would hit at a point of the client area: as the window system
// delivers a click, found from the window's top-level rectangle down.
QWidget *Campaign::HitAt(QPoint client) const {
    const QPoint at = W()->centralWidget()->mapTo(W(), client);
    if (!OnScreen() || !W()->rect().contains(at))
        return nullptr;
    QWidget *hit = W()->childAt(at);
    return hit ? hit : W();
}

// A window of no width or height is taken off the screen by the toolkit: nothing can be clicked
// or typed into until it has a size again.
bool Campaign::OnScreen() const {
    return W()->width() > 0 && W()->height() > 0;
}

QString Campaign::Run(qint64 count) {
    ScopedRandomSource problems(&m_problems);
    const OffTheClock offTheClock;
    if (QString fault = StartWindow(); !fault.isEmpty())
        return fault;
    if (QString fault = RulesFault(); !fault.isEmpty())
        return QStringLiteral("at start-up: ") + fault;

    for (qint64 i = 0; i < count; ++i) {
        // Back on the screen after a spell at no size, the window gets the focus again from the
        // desktop (or from the learner's next click). The offscreen platform still counts it as
        // its focus window and so never tells the widgets, which is done here in its stead.
        if (OnScreen() && !W()->isActiveWindow()) {
            W()->activateWindow();
            QCoreApplication::processEvents();
            if (!W()->isActiveWindow())
                QApplication::setActiveWindow(W());
            if (!W()->isActiveWindow())
                return QStringLiteral("seed %1, action #%2: the window cannot be activated")
                    .arg(m_seed)
                    .arg(i);
        }
        const Before b = Capture();
        m_expected.clearedNow = {};
        m_before = &b;
        Outcome o = Act(b);
        m_before = nullptr;
        QCoreApplication::processEvents();
        m_log.push_back(QStringLiteral("#%1 %2").arg(i).arg(o.what));
        if (m_log.size() > kRemembered)
            m_log.pop_front();
        const QString fault = Check(b, o);
        if (!fault.isEmpty()) {
            QString report = QStringLiteral("seed %1, action #%2: %3\nreplay with "
                                            "KARVEL_SOAK_SEED=%1 KARVEL_SOAK_ACTIONS=%4\n"
                                            "the last actions:\n")
                                 .arg(m_seed)
                                 .arg(i)
                                 .arg(fault)
                                 .arg(i + 1);
            for (const QString &line : m_log)
                report += QStringLiteral("  ") + line + QLatin1Char('\n');
            m_window.reset();
            return report;
        }
        Count(b, o);
        m_fixJustShown = o.fixShown;
    }
    m_window.reset();
    return {};
}

Outcome Campaign::Act(const Before &b) {
    if (m_repeat > 0) {
        --m_repeat;
        return m_repeated(b);
    }
    // The learner works carefully for a while, then plays about for a while.
    if (Chance(1.0 / 150))
        m_careful = !m_careful;
    return Chance(m_careful ? 0.85 : 0.2) ? SmartMove(b) : RandomMove(b);
}

// What a learner who knows the method does next.
Outcome Campaign::SmartMove(const Before &b) {
    const TKarvelf1 *w = W();
    if (Chance(0.02))
        return Help(b, QStringLiteral("a hint"));
    // A learner who has not seen the method asks to be shown, mostly to the end.
    if (Chance(0.012)) {
        m_repeat = Chance(0.7) ? 10 : Pick(4);
        m_repeated = [this](const Before &next) {
            return Show(next, QStringLiteral("to be shown, again"));
        };
        return Show(b, QStringLiteral("to be shown"));
    }
    // Now and then a learner who can do them asks for a slip to find.
    if ((w->SolutionProgress == Done && Chance(0.2)) || Chance(0.003))
        return FindTheSlip(b);
    if (w->SolutionProgress == Done || !w->Memo1->isHidden())
        return Menu(b, W()->NewProblem1);
    const int box = kStepBox[std::clamp<int>(w->Progress, 1, 10)];
    // Told to click the box and type the digit, the learner mostly does as told.
    if (m_fixJustShown && Chance(0.7)) {
        Outcome o = ClickBox(box, false);
        o.selectsAll = true;
        return o;
    }
    if (w->SolutionProgress == RtBoxNotChosen || b.focus != w->EditBox(box))
        return ClickBox(box, Chance(0.1));
    // A wrong entry: the learner asks what went wrong before mending it.
    if (!b.text[box].isEmpty() && b.text[box] != QString::number(w->D[box]) && Chance(0.35))
        return Help(b, QStringLiteral("what went wrong"));
    if (!b.text[box].isEmpty() && !b.selection)
        return KeyPress(b, Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier, false,
                        QStringLiteral("Ctrl+A (select all)"));
    return TypeChar(b, char32_t(U'0' + w->D[box]), QStringLiteral("type the right digit"));
}

Outcome Campaign::RandomMove(const Before &b) {
    static const QString kForeign = QStringLiteral("äöüßéèçñÅØ€Ωπλж中文字日本語한국어");
    if (Chance(0.015)) { // F1, at times pressed again and again, as a stuck learner does
        if (Chance(0.3)) {
            m_repeat = 1 + Pick(3);
            m_repeated = [this](const Before &next) {
                return Help(next, QStringLiteral("a hint, again"));
            };
        }
        return Help(b, QStringLiteral("a hint"));
    }
    if (Chance(0.01))
        return Show(b, QStringLiteral("to be shown"));
    if (Chance(0.005))
        return FindTheSlip(b);
    const int roll = Pick(1000);
    if (roll < 200)
        return ClickBox(1 + Pick(15), false);
    if (roll < 250)
        return ClickBox(1 + Pick(15), true);
    if (roll < 300) {
        const QWidget *c = W()->centralWidget();
        const QPoint p(Pick(std::max(1, c->width())), Pick(std::max(1, c->height())));
        return ClickAt(p, Chance(0.3), QStringLiteral("click anywhere"));
    }
    if (roll < 320)
        return ClickAt(kCloseButtonGeometry.center(), Chance(0.3),
                       QStringLiteral("click the panel's button"));
    if (roll < 470) {
        const int d = Pick(10);
        const Outcome o = TypeChar(b, char32_t(U'0' + d), QStringLiteral("type a digit"));
        if (Chance(0.03)) { // a key held down
            m_repeat = 5 + Pick(40);
            m_repeated = [this, d](const Before &next) {
                return TypeChar(next, char32_t(U'0' + d), QStringLiteral("key held down"));
            };
        }
        return o;
    }
    if (roll < 500) {
        const char32_t letter = U'a' + char32_t(Pick(26));
        return TypeChar(b, Chance(0.5) ? letter : letter - 32, QStringLiteral("type a letter"));
    }
    if (roll < 530)
        return TypeChar(b, U' ', QStringLiteral("type a blank"));
    if (roll < 560)
        return TypeChar(b, char32_t(kForeign.at(Pick(kForeign.size())).unicode()),
                        QStringLiteral("type a non-ASCII letter"));
    if (roll < 570)
        return TypeChar(b, U'\U0001F600', QStringLiteral("type an emoji"));
    if (roll < 610) {
        const int letter = Pick(26);
        const QString text(QChar(char16_t(1 + letter)));
        const bool undoOrPaste = letter == 'v' - 'a' || letter == 'y' - 'a' || letter == 'z' - 'a';
        return KeyPress(b, Qt::Key(Qt::Key_A + letter), text, Qt::ControlModifier, undoOrPaste,
                        QStringLiteral("Ctrl+%1").arg(QChar('A' + letter)));
    }
    if (roll < 630) {
        static const std::array<std::pair<Qt::Key, const char *>, 4> kControl{
            {{Qt::Key_Escape, "\x1b"},
             {Qt::Key_Return, "\r"},
             {Qt::Key_Enter, "\r"},
             {Qt::Key_unknown, "\x07"}}};
        const auto &[key, text] = kControl[Pick(4)];
        return KeyPress(b, key, QString::fromLatin1(text),
                        key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier, false,
                        QStringLiteral("control character %1").arg(Printable(text)));
    }
    if (roll < 650) // a screen reader's or a switch's "click"
        return Press(Chance(0.5) ? kStepBox[std::clamp<int>(W()->Progress, 1, 10)] : 1 + Pick(15));
    if (roll < 690)
        return KeyPress(b, Qt::Key_Backspace, QStringLiteral("\b"), {}, false,
                        QStringLiteral("Backspace"));
    if (roll < 710)
        return KeyPress(b, Qt::Key_Delete, QStringLiteral("\x7f"), {}, false,
                        QStringLiteral("Delete"));
    if (roll < 750)
        return KeyPress(b, Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier, false,
                        QStringLiteral("Ctrl+A (select all)"));
    if (roll < 790)
        return Chance(0.7) ? KeyPress(b, Qt::Key_Tab, QStringLiteral("\t"), {}, false,
                                      QStringLiteral("Tab"))
                           : KeyPress(b, Qt::Key_Backtab, QString(), Qt::ShiftModifier, false,
                                      QStringLiteral("Shift+Tab"));
    if (roll < 810) {
        static const std::array<Qt::Key, 4> kMove{Qt::Key_Left, Qt::Key_Right, Qt::Key_Home,
                                                  Qt::Key_End};
        return KeyPress(b, kMove[Pick(4)], QString(), {}, false, QStringLiteral("cursor key"));
    }
    if (roll < 840) {
        static const QStringList kShort{QStringLiteral(" "), QStringLiteral("07"),
                                        QStringLiteral(" 5"), QStringLiteral("3 ")};
        const QString clip =
            Chance(0.5) ? QString::number(Pick(10)) : kShort.at(Pick(kShort.size()));
        return Paste(b, clip, QStringLiteral("paste '%1'").arg(clip));
    }
    if (roll < 845)
        return Paste(b, HugeText(), QStringLiteral("paste 10,000 characters"));
    if (roll < 895)
        return Menu(b, W()->NewProblem1);
    if (roll < 930)
        return Menu(b, W()->About1);
    if (roll < 990) {
        const int kind = Pick(10);
        if (kind < 3)
            return Resize(Pick(26), Chance(0.5) ? 443 : 20 + Pick(600));
        if (kind < 6)
            return Resize(Pick(4001), Chance(0.5) ? 443 : 20 + Pick(1200));
        return Resize(348, 443);
    }
    if (roll < 994)
        return Restart();
    if (roll < 997)
        return ScoreTop();
    return ClickBox(kStepBox[std::clamp<int>(W()->Progress, 1, 10)], false);
}

QString Campaign::HugeText() {
    static const QString kPool = QStringLiteral("0123456789 abcXYZäß€Ωж中語\t\x01\x1f\r\n");
    QString text;
    text.reserve(10'100);
    for (int i = 0; i < 10'000; ++i) {
        if (Pick(50) == 0)
            text += QString::fromUcs4(U"\U0001F600", 1); // one character, two code units
        else
            text += kPool.at(Pick(kPool.size()));
    }
    return text;
}

Outcome Campaign::ClickAt(QPoint client, bool twice, const QString &what) {
    Outcome o;
    o.kind = Kind::Click;
    o.candidates = {m_expected};
    QWidget *hit = HitAt(client);
    o.what = QStringLiteral("%1 %2 at (%3,%4) on %5")
                 .arg(twice ? QStringLiteral("double click") : QStringLiteral("click"), what)
                 .arg(client.x())
                 .arg(client.y())
                 .arg(Describe(hit));
    if (!hit) {
        o.what += QStringLiteral(": outside the window, not done");
        return o;
    }
    const QPoint at = W()->centralWidget()->mapTo(W(), client);
    if (twice)
        QTest::mouseDClick(W()->windowHandle(), Qt::LeftButton, {}, at);
    else
        QTest::mouseClick(W()->windowHandle(), Qt::LeftButton, {}, at);
    // A double click counts once: only its first press and release make a click.
    Expected &e = o.candidates.front();
    const int k = BoxOf(hit);
    if (k >= 6)
        ClickRule(e, k, TextsBefore());
    if (k >= 1)
        o.focus = hit;
    if (hit == W()->buCloseAbout)
        e.panelOpen = false;
    return o;
}

Outcome Campaign::ClickBox(int k, bool twice) {
    return ClickAt(BoxGeometry()[k].center(), twice, QStringLiteral("Edit%1").arg(k));
}

// The accessibility action Press on box k: what a click does, for a box that shows.
Outcome Campaign::Press(int k) {
    Outcome o;
    o.kind = Kind::Click;
    TEdit *box = W()->EditBox(k);
    o.what = QStringLiteral("accessibility action Press on Edit%1").arg(k);
    o.candidates = {m_expected};
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(box);
    QAccessibleActionInterface *actions = iface ? iface->actionInterface() : nullptr;
    if (!actions) {
        o.fault = QStringLiteral("Edit%1 offers no accessibility actions").arg(k);
        return o;
    }
    const bool offered = actions->actionNames().contains(QAccessibleActionInterface::pressAction());
    if (offered != box->isVisible()) {
        o.fault = QStringLiteral("Press %1 on Edit%2, which %3")
                      .arg(offered ? "offered" : "missing")
                      .arg(k)
                      .arg(box->isVisible() ? "shows" : "is hidden");
        return o;
    }
    actions->doAction(QAccessibleActionInterface::pressAction());
    if (!offered)
        return o;
    if (k >= 6)
        ClickRule(o.candidates.front(), k, TextsBefore());
    if (OnScreen())
        o.focus = box;
    return o;
}

// F1, a real key press: the window's shortcut answers it, whichever control has the focus.
Outcome Campaign::Help(const Before &b, const QString &what) {
    Outcome o;
    o.kind = Kind::Help;
    o.what = QStringLiteral("F1 for %1, in %2").arg(what, Describe(b.focus));
    o.candidates = {m_expected};
    if (!OnScreen()) {
        o.what += QStringLiteral(": the window is off the screen, not done");
        return o;
    }
    QTest::sendKeyEvent(QTest::Click, W()->windowHandle(), Qt::Key_F1, QString(), {});
    Expected &e = o.candidates.front();
    HelpRule(e, TextsBefore());
    o.spoke = !e.panelOpen;
    o.ignored = e.panelOpen;
    o.fixShown = o.spoke && e.help == HelpLine::Working && e.hint.overEntry;
    o.focus = b.focus; // a hint leaves the focus where it was
    e.shown = 0;       // and takes the mark off a step F2 worked
    return o;
}

// F2, a real key press, whichever control has the focus.
Outcome Campaign::Show(const Before &b, const QString &what) {
    Outcome o;
    o.kind = Kind::Show;
    o.what = QStringLiteral("F2 for %1, in %2").arg(what, Describe(b.focus));
    o.candidates = {m_expected};
    if (!OnScreen()) {
        o.what += QStringLiteral(": the window is off the screen, not done");
        return o;
    }
    const bool working = !m_expected.panelOpen && m_expected.state != Done;
    if (working)
        o.given = o.editedBox = kStepBox[m_expected.progress];
    QTest::sendKeyEvent(QTest::Click, W()->windowHandle(), Qt::Key_F2, QString(), {});
    Expected &e = o.candidates.front();
    ShowRule(e);
    o.spoke = !e.panelOpen;
    o.ignored = e.panelOpen;
    o.focus = b.focus;
    // The focus leaves a box now given for the box of the step now to do.
    const int focused = BoxOf(b.focus);
    if (focused >= 6 && e.given[focused] && e.state != Done && o.given)
        o.focus = W()->EditBox(kStepBox[e.progress]);
    return o;
}

Outcome Campaign::KeyPress(const Before &b, Qt::Key key, const QString &text,
                           Qt::KeyboardModifiers mods, bool mayRetype, const QString &what) {
    Outcome o;
    o.kind = Kind::Key;
    o.what = QStringLiteral("%1 into %2").arg(what, Describe(b.focus));
    o.candidates = {m_expected};
    if (!OnScreen()) {
        o.what += QStringLiteral(": the window is off the screen, not done");
        return o;
    }
    QTest::sendKeyEvent(QTest::Click, W()->windowHandle(), key, text, mods);

    const int k = BoxOf(b.focus);
    o.editedBox = k;
    Expected e = m_expected;
    if (k >= 1 && k <= 5)
        e.problemText[k] = W()->EditBox(k)->text();
    if (b.focus == W()->buCloseAbout && key == Qt::Key_Space && !mods)
        e.panelOpen = false;
    o.candidates = {e};
    // Return and keypad Enter in an answer box click it.
    const bool enter = (key == Qt::Key_Return || key == Qt::Key_Enter) &&
                       (mods & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (enter && k >= 6) {
        ClickRule(o.candidates.front(), k, TextsBefore());
        o.kind = Kind::Click;
        o.focus = b.focus;
        return o;
    }
    if (k >= 6) {
        const QString after = W()->EditBox(k)->text();
        // Typing over a selection of the same text, or undoing, may leave the text as it was
        // and still be a change.
        const bool changed = after != b.text[k];
        Expected changedOnce = e;
        LearnerChangeRule(
            changedOnce, [&](int box) { return box == k ? after : b.text[box]; }, k);
        if (changed)
            o.candidates = {changedOnce};
        else if (mayRetype ||
                 (b.selection && !text.isEmpty() && text.at(0).category() != QChar::Other_Control))
            o.candidates.push_back(changedOnce);
    }
    return o;
}

Outcome Campaign::TypeChar(const Before &b, char32_t c, const QString &what) {
    const QString text = QString::fromUcs4(&c, 1);
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers mods;
    if (c >= U'0' && c <= U'9')
        key = Qt::Key(Qt::Key_0 + int(c - U'0'));
    else if (c >= U'a' && c <= U'z')
        key = Qt::Key(Qt::Key_A + int(c - U'a'));
    else if (c >= U'A' && c <= U'Z') {
        key = Qt::Key(Qt::Key_A + int(c - U'A'));
        mods = Qt::ShiftModifier;
    } else if (c == U' ')
        key = Qt::Key_Space;
    else if (c < 0x100)
        key = Qt::Key(QChar(char16_t(c)).toUpper().unicode());
    return KeyPress(b, key, text, mods, false, QStringLiteral("%1 '%2'").arg(what, text));
}

Outcome Campaign::Paste(const Before &b, const QString &clip, const QString &what) {
    QGuiApplication::clipboard()->setText(clip);
    return KeyPress(b, Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier, true,
                    what + QStringLiteral(" with Ctrl+V"));
}

// Chooses a menu command with the mouse: on the bar if it shows there, otherwise through the
// bar's overflow button. True when the command ran.
bool Campaign::TriggerMenu(QAction *action) {
    QMenuBar *bar = W()->MainMenu1;
    auto *overflow = bar->findChild<QToolButton *>();
    const int index = action == W()->NewProblem1 ? 0 : action == W()->About1 ? 1 : 2;
    const qint64 before = m_triggered[index];

    // Whatever pops up in answer to a click is dealt with as a learner would: the command is
    // picked from it, or it is closed.
    QTimer popupHandler;
    popupHandler.setSingleShot(true);
    QObject::connect(&popupHandler, &QTimer::timeout, [action] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        if (menu->actions().contains(action) && menu->actionGeometry(action).isValid())
            QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {},
                              menu->actionGeometry(action).center());
        else
            menu->close();
    });

    const auto clickBar = [&](QPoint p) {
        popupHandler.start(0);
        QTest::mouseClick(W()->windowHandle(), Qt::LeftButton, {}, bar->mapTo(W(), p));
        QCoreApplication::processEvents();
    };
    const QPoint itemAt = bar->actionGeometry(action).center();
    const bool onOverflow =
        overflow && overflow->isVisible() && overflow->geometry().contains(itemAt);
    if (bar->rect().contains(itemAt) && !onOverflow)
        clickBar(itemAt);
    if (m_triggered[index] == before && overflow && overflow->isVisible() &&
        bar->rect().contains(overflow->geometry().center())) {
        clickBar(overflow->geometry().center());
        if (m_triggered[index] != before)
            ++m_coverage.viaOverflow;
        // A desktop hands activation back to the window once the popup closes; the offscreen
        // platform leaves it with the closed popup.
        if (!W()->isActiveWindow()) {
            W()->activateWindow();
            if (!QTest::qWaitForWindowActive(W()))
                qWarning("the window did not become active again after the overflow menu");
        }
    }
    return m_triggered[index] != before;
}

Outcome Campaign::Menu(const Before &b, QAction *action) {
    Outcome o;
    o.kind = action == W()->NewProblem1 ? Kind::NewProblem : Kind::About;
    o.what = QStringLiteral("menu '%1'").arg(action->text());
    o.candidates = {m_expected};
    if (!TriggerMenu(action)) {
        o.what += QStringLiteral(": not reachable at width %1").arg(W()->width());
        ++m_coverage.skipped;
        return o;
    }
    Expected &e = o.candidates.front();
    if (o.kind == Kind::About) {
        e.panelOpen = !e.panelOpen;
        e.shown = 0;
        if (e.panelOpen)
            ClearHelpLine(e);
        return o;
    }
    NewProblemRule(e, b.text, Digits(), false, W()->findSlip.Paper());
    o.answersCleared = true;
    return o;
}

// F3, a real key press: a new problem, worked with one slip in it, even over the panel.
Outcome Campaign::FindTheSlip(const Before &b) {
    Outcome o;
    o.kind = Kind::NewProblem;
    o.what = QStringLiteral("F3 for a slip to find, in %1").arg(Describe(b.focus));
    o.candidates = {m_expected};
    if (!OnScreen()) {
        o.what += QStringLiteral(": the window is off the screen, not done");
        return o;
    }
    QTest::sendKeyEvent(QTest::Click, W()->windowHandle(), Qt::Key_F3, QString(), {});
    NewProblemRule(o.candidates.front(), b.text, Digits(), true, W()->findSlip.Paper());
    o.answersCleared = true;
    o.slipAsked = true;
    return o;
}

Outcome Campaign::Resize(int width, int height) {
    Outcome o;
    o.kind = Kind::Resize;
    o.what = QStringLiteral("resize to %1 x %2").arg(width).arg(height);
    o.candidates = {m_expected};
    W()->resize(width, height);
    QCoreApplication::processEvents();
    return o;
}

Outcome Campaign::Restart() {
    Outcome o;
    o.kind = Kind::Restart;
    o.what = QStringLiteral("close the window and start afresh");
    if (QString fault = StartWindow(); !fault.isEmpty())
        o.what += QStringLiteral(": ") + fault;
    o.candidates = {m_expected};
    return o;
}

// Hundreds of millions of right moves lead to the top of the score's range; the campaign puts
// the score there and makes the right move.
Outcome Campaign::ScoreTop() {
    const int box = kStepBox[std::clamp<int>(W()->Progress, 1, 10)];
    if (W()->SolutionProgress != RtBoxNotChosen ||
        HitAt(BoxGeometry()[box].center()) != W()->EditBox(box))
        return ClickBox(box, false);
    const qint32 score = kTopScore - Pick(7);
    W()->Score = score;
    m_expected.score = score;
    Outcome o = ClickBox(box, false);
    o.kind = Kind::ScoreTop;
    o.what = QStringLiteral("score set to %1, then %2").arg(score).arg(o.what);
    return o;
}

QString Campaign::Check(const Before &b, const Outcome &o) {
    if (!o.fault.isEmpty())
        return o.fault;
    if (QString fault = RulesFault(); !fault.isEmpty())
        return fault;
    if (QString fault = ScoreStepFault(b, o); !fault.isEmpty())
        return fault;

    QString fault;
    for (const Expected &e : o.candidates) {
        fault = ExpectedFault(e);
        if (fault.isEmpty()) {
            m_expected = e;
            break;
        }
    }
    if (!fault.isEmpty())
        return fault;

    for (int k = 6; k <= 15; ++k) {
        const QString now = W()->EditBox(k)->text();
        // A part-done problem comes with the digits of its given boxes.
        // A find-the-slip problem comes worked, with its slip; mending it empties the steps
        // worked from it.
        const QString cleared =
            m_expected.given[k] ? QString::number(m_expected.paper[k]) : QString();
        const QString expected = o.answersCleared           ? cleared
                                 : m_expected.clearedNow[k] ? QString()
                                                            : b.text[k];
        if (o.kind != Kind::Restart && k != o.editedBox && now != expected)
            return QStringLiteral("Edit%1 changed from '%2' to '%3'")
                .arg(k)
                .arg(Printable(b.text[k]), Printable(now));
    }
    if (o.focus && QApplication::focusWidget() != o.focus)
        return QStringLiteral("the focus is on %1, not on the clicked %2")
            .arg(Describe(QApplication::focusWidget()), Describe(o.focus));
    if (o.selectsAll && o.focus) {
        const auto *box = static_cast<const QLineEdit *>(o.focus);
        if (box->selectedText() != box->text())
            return QStringLiteral("the click after \"%1\" selected '%2' of '%3'")
                .arg(HelpWords(), Printable(box->selectedText()), Printable(box->text()));
    }
    if (QString fault = SlipPaperFault(); !fault.isEmpty())
        return fault;
    if (o.slipAsked && !W()->findSlip.Paper())
        return QStringLiteral("F3 brought no slip to find in %1 x %2")
            .arg(W()->N[1])
            .arg(W()->N[2]);
    if (o.given && W()->EditBox(o.given)->text() != QString::number(m_expected.digit[o.given]))
        return QStringLiteral("F2 left '%1' in Edit%2, not its digit %3")
            .arg(Printable(W()->EditBox(o.given)->text()))
            .arg(o.given)
            .arg(m_expected.digit[o.given]);
    const QString said = W()->Announcer->LastSaid();
    // What F2 and a part-done problem put on the help line is said, after the working of the
    // last step or after the new problem.
    const QString line = HelpWords();
    const bool saidLine = said.split(QLatin1Char('\n')).contains(line);
    if (o.kind == Kind::Show && o.spoke && !saidLine)
        return QStringLiteral("F2 showed '%1' but said '%2'").arg(line, said);
    if (o.kind == Kind::Show && !o.spoke && said != b.said)
        return QStringLiteral("F2 with the panel open said '%1'").arg(said);
    const bool partDone =
        m_expected.help == HelpLine::RowsGiven || m_expected.help == HelpLine::FirstRowGiven;
    if (o.kind == Kind::NewProblem && partDone && !saidLine)
        return QStringLiteral("the part-done problem showed '%1' but said '%2'").arg(line, said);
    if (o.kind == Kind::Help && o.spoke && said != HelpWords())
        return QStringLiteral("F1 showed '%1' but said '%2'").arg(HelpWords(), said);
    if (o.kind == Kind::Help && !o.spoke && said != b.said)
        return QStringLiteral("F1 with the panel open said '%1'").arg(said);
    if (o.kind == Kind::NewProblem && o.answersCleared &&
        (W()->N[1] == b.digit[1] * 100 + b.digit[2] * 10 + b.digit[3] ||
         W()->N[2] == b.digit[4] * 10 + b.digit[5]))
        return QStringLiteral("the new problem %1 x %2 repeats a number of the one before")
            .arg(W()->N[1])
            .arg(W()->N[2]);
    return {};
}

// A find-the-slip problem holds a slip that is one: the digits before it right, the planted digit
// wrong and read back by the method as the slip it was drawn as, the digits after it right but
// for those worked from it, each of those computed from the paper.
QString Campaign::SlipPaperFault() const {
    const Teaching::SlipProblem *paper = W()->findSlip.Paper();
    if (!paper)
        return {};
    const PaperMethod::Problem problem{W()->N[1], W()->N[2]};
    const int step = paper->step;
    const int planted = paper->digits[std::size_t(step)];
    const PaperMethod::Diagnosis d = PaperMethod::Diagnose(
        problem, step, QString::number(planted).toStdString(), *campaignLayout);
    if (planted == W()->D[kStepBox[step]] || d.mistake != paper->slip.reading.mistake)
        return QStringLiteral("the slip at step %1 writes %2, read as kind %3, drawn as %4")
            .arg(step)
            .arg(planted)
            .arg(int(d.mistake))
            .arg(int(paper->slip.reading.mistake));
    for (int n = 1; n <= 10; ++n) {
        const bool wrong = paper->digits[std::size_t(n)] != W()->D[kStepBox[n]];
        const bool follows = Contains(paper->follows, n);
        if (n != step && wrong != follows)
            return QStringLiteral("step %1 of the worked problem is %2, and %3 from the slip")
                .arg(n)
                .arg(wrong ? "wrong" : "right", follows ? "follows" : "does not follow");
        if ((follows && !Contains(paper->cleared, n)) ||
            ((follows || Contains(paper->cleared, n)) && n <= step))
            return QStringLiteral("step %1 follows from the slip at step %2 but is not cleared")
                .arg(n)
                .arg(step);
    }
    return {};
}

// The amounts one action may move the score by, whatever else happened.
QString Campaign::ScoreStepFault(const Before &b, const Outcome &o) const {
    const auto inc = [](qint64 s, int a) { return std::min<qint64>(kTopScore, s + a); };
    const auto dec = [](qint64 s, int a) { return std::max<qint64>(0, s - a); };
    const qint64 s = b.score;
    std::vector<qint64> allowed{s};
    switch (o.kind) {
    case Kind::Click: // one click, even for a double click
        allowed = {s, inc(s, 4), dec(s, 2)};
        break;
    case Kind::Key: // at most one change of text
        allowed = {s, inc(s, 4), dec(s, 1)};
        break;
    case Kind::NewProblem: // each answer box cleared is one change, judged only while chosen
        if (b.state == RtBoxChosen)
            for (int cleared = 0; cleared <= 10; ++cleared) {
                qint64 v = s;
                for (int i = 0; i < cleared; ++i)
                    v = dec(v, 1);
                allowed.push_back(v);
                if (cleared < 10)
                    allowed.push_back(inc(v, 4));
            }
        break;
    case Kind::Restart:
        allowed = {0};
        break;
    case Kind::ScoreTop:
        return {};
    case Kind::Help: // asking costs nothing
    case Kind::Show: // and being shown too
    case Kind::About:
    case Kind::Resize:
        break;
    }
    if (std::find(allowed.begin(), allowed.end(), qint64(W()->Score)) == allowed.end())
        return QStringLiteral("score went from %1 to %2, not a step this action allows")
            .arg(s)
            .arg(W()->Score);
    return {};
}

QString Campaign::ExpectedFault(const Expected &e) const {
    const TKarvelf1 *w = W();
    QStringList diffs;
    if (w->Score != e.score)
        diffs << QStringLiteral("Score %1, expected %2").arg(w->Score).arg(e.score);
    if (w->Progress != e.progress || w->SolutionProgress != e.state)
        diffs << QStringLiteral("step %1/state %2, expected %3/%4")
                     .arg(w->Progress)
                     .arg(int(w->SolutionProgress))
                     .arg(e.progress)
                     .arg(int(e.state));
    if (w->laMsgs1->text() != e.feedback || w->laMsgs1->bold() != e.bold)
        diffs << QStringLiteral("laMsgs1 '%1'%2, expected '%3'%4")
                     .arg(w->laMsgs1->text(), w->laMsgs1->bold() ? " (bold)" : "", e.feedback,
                          e.bold ? " (bold)" : "");
    if (w->laMsgs2->text() != e.instruction)
        diffs
            << QStringLiteral("laMsgs2 '%1', expected '%2'").arg(w->laMsgs2->text(), e.instruction);
    // The digits F2 last worked wear their mark while its step does; F1's working may have
    // marked the current step's until the learner's next move; no other box wears it.
    const std::vector<int> shownWork = e.shown ? WorkedBoxes(e.shownStep) : std::vector<int>();
    const std::vector<int> hintWork =
        e.help == HelpLine::Working ? WorkedBoxes(e.progress) : std::vector<int>();
    const auto worked = [&](int k) {
        return w->EditBox(k)->color() == clWorkMark && !e.panelOpen &&
               (Contains(shownWork, k) || Contains(hintWork, k));
    };
    for (int k = 1; k <= 15; ++k) {
        const bool wears = w->EditBox(k)->color() == clWorkMark;
        if (wears != worked(k) || (Contains(shownWork, k) && !wears && !e.panelOpen))
            diffs << QStringLiteral("Edit%1 %2 the mark of the digits worked")
                         .arg(k)
                         .arg(wears ? "wears" : "without");
    }
    // F1's naming of the slip's box marks it while it stands, as F1 marks any box it names.
    const int named = e.slip == FindSlip::Phase::Finding && e.slipHints >= 2 &&
                              (e.help == HelpLine::SlipBox || e.help == HelpLine::Follows) &&
                              !e.panelOpen
                          ? kStepBox[e.slipStep]
                          : 0;
    for (int k = 6; k <= 15; ++k) {
        if (w->sheet.IsGiven(k) != e.given[k])
            diffs << QStringLiteral("Edit%1 %2 given").arg(k).arg(e.given[k] ? "not" : "wrongly");
        else if (e.given[k] && !worked(k) &&
                 w->EditBox(k)->color() != (k == e.shown || k == named ? clHintMark : clGiven))
            diffs << QStringLiteral("Edit%1 given and %2 the mark of the step F2 worked")
                         .arg(k)
                         .arg(k == e.shown ? "without" : "with");
    }
    for (int k = 6; k <= 15; ++k)
        if (!e.given[k] && !worked(k) &&
            (w->EditBox(k)->color() == clDefault) != e.defaultColour[k])
            diffs << QStringLiteral("Edit%1 %2, expected %3")
                         .arg(k)
                         .arg(e.defaultColour[k] ? "silver" : "default colour")
                         .arg(e.defaultColour[k] ? "default colour" : "silver");
    for (int k = 6; k <= 15; ++k)
        if (!e.given[k] && (w->EditBox(k)->color() == clHintMark) !=
                               (e.marked && e.progress <= 10 && k == kStepBox[e.progress]))
            diffs << QStringLiteral("Edit%1 %2 the hint's mark")
                         .arg(k)
                         .arg(e.marked ? "without" : "wears");
    if (QString fault = HelpLineFault(e); !fault.isEmpty())
        diffs << fault;
    if (w->Memo1->isHidden() == e.panelOpen)
        diffs << QStringLiteral("panel %1, expected %2")
                     .arg(e.panelOpen ? "closed" : "open", e.panelOpen ? "open" : "closed");
    for (int k = 1; k <= 15; ++k)
        if (w->D[k] != e.digit[k])
            diffs
                << QStringLiteral("D[%1] changed to %2 without a new problem").arg(k).arg(w->D[k]);
    for (int k = 1; k <= 5; ++k)
        if (w->EditBox(k)->text() != e.problemText[k])
            diffs << QStringLiteral("Edit%1 shows '%2', expected '%3'")
                         .arg(k)
                         .arg(Printable(w->EditBox(k)->text()), e.problemText[k]);
    return diffs.join(QStringLiteral("; "));
}

// The help line shows the stage expected, about the current step: the place of its box, the
// entry it quotes, the digit its working writes.
QString Campaign::HelpLineFault(const Expected &e) const {
    const QString line = HelpWords();
    const bool shownStep = e.help == HelpLine::Shown;
    const int p = shownStep ? e.shownStep : std::clamp(e.progress, 1, 10);
    const int box = kStepBox[p];
    // The product of a step of a partial product: a digit of the multiplicand, right to left,
    // times the multiplier's units for the first row and its tens for the second; the other way
    // round on the German worksheet.
    const bool german = campaignLayout == &PaperMethod::GermanLayout;
    const int multiplierDigit = (p <= 3) != german ? 5 : 4;
    const QString product =
        p <= 6
            ? QStringLiteral("%1 × %2").arg(e.digit[3 - (p - 1) % 3]).arg(e.digit[multiplierDigit])
            : QString();
    bool ok = false;
    switch (e.help) {
    case HelpLine::Empty:
        ok = line.isEmpty();
        break;
    case HelpLine::NextBox:
        ok =
            line.startsWith(
                QStringLiteral("Next: %1: %2").arg((german ? kGermanPlace : kPlace)[p], product)) &&
            line.endsWith(QLatin1Char('.'));
        break;
    case HelpLine::YouWrote: {
        const QString quoted = QStringLiteral("You wrote ") + e.hint.entry;
        ok = e.hint.entry.size() > 6 ? line.startsWith(QStringLiteral("You wrote "))
                                     : line.startsWith(quoted + QLatin1Char('.'));
        break;
    }
    case HelpLine::Pointer:
        ok = line == kPointer;
        break;
    case HelpLine::Work:
        ok = p <= 6 ? line.startsWith(QStringLiteral("Work out ") + product)
                    : line.startsWith(QStringLiteral("Work out ")) ||
                          line.startsWith(QStringLiteral("Add the ")) ||
                          line.startsWith(QStringLiteral("Only the "));
        break;
    case HelpLine::Shown:
    case HelpLine::Working: {
        const QString digit = QString::number(e.digit[box]);
        if (e.help == HelpLine::Working && e.hint.overEntry) {
            ok = line.startsWith(product) &&
                 line.endsWith(
                     QStringLiteral("Click the box and type %1. It replaces yours.").arg(digit));
            break;
        }
        // F1 tells the learner what to write; F2 says what it writes. The row of the tens
        // digit says at its first step why it starts under the tens.
        const QString rowStart =
            p == (german ? 1 : 4)
                ? QStringLiteral(" The %1 of %2 stands for %3, so this row starts under the "
                                 "tens.")
                      .arg(e.digit[4])
                      .arg(e.digit[4] * 10 + e.digit[5])
                      .arg(e.digit[4] * 10)
                : QString();
        const QRegularExpression writes(
            (e.help == HelpLine::Working
                 ? QStringLiteral("Write %1( and carry [1-9])?\\.%2$")
                 : QStringLiteral("%1 goes in the box(, [1-9] is carried)?\\.%2$"))
                .arg(digit, QRegularExpression::escape(rowStart)));
        ok = line.startsWith(product) && writes.match(line).hasMatch();
        break;
    }
    case HelpLine::ProblemDone:
        ok = line == kProblemDone;
        break;
    case HelpLine::TryOne:
        ok = line == kTryOne;
        break;
    case HelpLine::RowsGiven:
        ok = line == kRowsGivenLine;
        break;
    case HelpLine::FirstRowGiven:
        ok = line == kFirstRowGivenLine;
        break;
    case HelpLine::AlreadyDone:
        ok = line == kAlreadyDone;
        break;
    case HelpLine::SlipRow:
        ok = line == QStringLiteral("The slip is in %1.")
                         .arg(e.slipStep <= 3   ? QStringLiteral("the first row")
                              : e.slipStep <= 6 ? QStringLiteral("the second row")
                                                : QStringLiteral("the answer"));
        break;
    case HelpLine::SlipBox:
        ok = line ==
             QStringLiteral("The slip is in %1.").arg((german ? kGermanPlace : kPlace)[e.slipStep]);
        break;
    case HelpLine::Follows:
        ok = line == kSlipFollows;
        break;
    case HelpLine::SlipNamed:
        // What the slip was, never the classmate's digit as the learner's own.
        ok = line.startsWith(QStringLiteral("That was ")) &&
             !line.contains(QStringLiteral("You wrote"));
        break;
    case HelpLine::SlipShown:
        ok =
            line.startsWith(QStringLiteral("The slip was here. ")) &&
            line.contains(QStringLiteral(" %1 goes in the box").arg(e.digit[kStepBox[e.slipStep]]));
        break;
    }
    if (ok)
        return {};
    static const std::array<const char *, 17> kStage{"empty",
                                                     "the next box",
                                                     "what the entry looks like",
                                                     "the pointer to F1",
                                                     "the work",
                                                     "the working",
                                                     "the problem done",
                                                     "the working of the step shown",
                                                     "how to go on after being shown",
                                                     "both rows given",
                                                     "the first row given",
                                                     "the box already done",
                                                     "the row of the slip",
                                                     "the box of the slip",
                                                     "a digit following from the slip",
                                                     "the slip named",
                                                     "the slip mended by F2"};
    return QStringLiteral("help line '%1' at step %2, expected %3")
        .arg(line)
        .arg(e.progress)
        .arg(QLatin1String(kStage[std::size_t(e.help)]));
}

// Rules that hold after any action at all.
QString Campaign::RulesFault() const {
    const TKarvelf1 *w = W();
    if (w->Score < 0)
        return QStringLiteral("Score %1 below 0").arg(w->Score);
    if (w->LabelScore->text() != ScoreCaption(w->Score))
        return QStringLiteral("LabelScore reads '%1' with Score %2")
            .arg(w->LabelScore->text())
            .arg(w->Score);
    const int p = w->Progress;
    if (p < 1 || p > 11 || (p == 11) != (w->SolutionProgress == Done) ||
        int(w->SolutionProgress) > int(Done))
        return QStringLiteral("Progress %1 with state %2").arg(p).arg(int(w->SolutionProgress));

    // The one box not silver: the chosen one, or the one just completed; all once done.
    int defaultBox = 0;
    if (w->SolutionProgress == RtBoxChosen)
        defaultBox = kStepBox[p];
    else if (w->SolutionProgress == RtBoxNotChosen && p > 1)
        defaultBox = kStepBox[p - 1];
    // On a mended find-the-slip problem the learner's last step is the slip's or one cleared.
    if (const Teaching::SlipProblem *paper = w->findSlip.Paper();
        paper && w->SolutionProgress == RtBoxNotChosen &&
        w->findSlip.Stage() == FindSlip::Phase::Redoing) {
        int last = paper->step;
        for (int n : paper->cleared)
            if (n < p)
                last = std::max(last, n);
        defaultBox = kStepBox[last];
    }
    const QColor silver(0xC0, 0xC0, 0xC0);
    const bool panel = !w->Memo1->isHidden();
    // Only the box still to be chosen may wear the hint's mark, and only on the worksheet.
    const int markable = w->SolutionProgress == RtBoxNotChosen && !panel ? kStepBox[p] : 0;
    for (int k = 6; k <= 15; ++k) {
        const TEdit *box = w->EditBox(k);
        if (w->sheet.IsGiven(k)) {
            // A given box has a look of its own, on the mark while it is the step F2 last worked.
            const QColor base = box->palette().color(QPalette::Base);
            const bool onMark = box == w->showMe.ShownBox() && box->color() == clHintMark &&
                                base == kMarkBase && !panel;
            const bool given = box->color() == clGiven && base == kGivenBase;
            const bool worked = box->color() == clWorkMark && base == kWorkBase && !panel;
            // The slip's box, once F1 has named it, wears the mark while that hint stands (the
            // reply to a digit that follows from the slip leaves it standing).
            const QString line = HelpWords();
            const bool german = campaignLayout == &PaperMethod::GermanLayout;
            const bool slipHint =
                line == QStringLiteral("The slip is in %1.")
                            .arg((german ? kGermanPlace : kPlace)[std::clamp(p, 1, 10)]) ||
                line == kSlipFollows;
            const bool named = w->findSlip.Stage() == FindSlip::Phase::Finding && slipHint &&
                               k == kStepBox[p] && box->color() == clHintMark &&
                               base == kMarkBase && !panel;
            if (!(onMark || given || worked || named) ||
                box->palette().color(QPalette::Text) != kGivenText)
                return QStringLiteral("the given Edit%1 is %2 (base %3, text %4)")
                    .arg(k)
                    .arg(box->color(), 0, 16)
                    .arg(base.name(), box->palette().color(QPalette::Text).name());
            if (!box->isEnabled())
                return QStringLiteral("Edit%1 is disabled").arg(k);
            if (!box->isReadOnly())
                return QStringLiteral("the given Edit%1 takes keys").arg(k);
            continue;
        }
        if (box->isReadOnly())
            return QStringLiteral("Edit%1, the learner's, is read-only").arg(k);
        const bool wantDefault = w->SolutionProgress == Done || k == defaultBox;
        const QColor base = box->palette().color(QPalette::Base);
        const QColor defaultBase = QApplication::palette(box).color(QPalette::Base);
        const bool marked = k == markable && box->color() == clHintMark && base == kMarkBase;
        // A row's digit being worked in a sum.
        const bool worked = box->color() == clWorkMark && base == kWorkBase && !panel && k <= 11;
        const bool ok =
            worked || (wantDefault ? box->color() == clDefault && base == defaultBase
                                   : marked || (box->color() == clSilver && base == silver));
        if (!ok)
            return QStringLiteral("Edit%1 is %2 (base %3) at step %4, state %5")
                .arg(k)
                .arg(box->color(), 0, 16)
                .arg(base.name())
                .arg(p)
                .arg(int(w->SolutionProgress));
        if (!box->isEnabled())
            return QStringLiteral("Edit%1 is disabled").arg(k);
    }

    if (!kFeedbackTexts.contains(w->laMsgs1->text()))
        return QStringLiteral("laMsgs1 reads '%1'").arg(w->laMsgs1->text());
    if (!kInstructionTexts.contains(w->laMsgs2->text()))
        return QStringLiteral("laMsgs2 reads '%1'").arg(w->laMsgs2->text());
    if (w->laMsgs1->bold() && w->SolutionProgress != Done)
        return QStringLiteral("laMsgs1 bold before the problem is completed");

    // The help line shows only with a hint on it, never over the panel, and reaches the
    // window's right margin.
    if (w->laHelp->isHidden() != w->laHelp->text().isEmpty() || (panel && w->laHelp->isVisible()))
        return QStringLiteral("the help line '%1' %2 with the panel %3")
            .arg(w->laHelp->text(), w->laHelp->isHidden() ? "hidden" : "shown",
                 panel ? "open" : "closed");
    if (w->laHelp->geometry() != QRect(16, 54, std::max(0, w->width() - 26), 34))
        return QStringLiteral("window width %1: the help line at %2,%3 %4x%5")
            .arg(w->width())
            .arg(w->laHelp->x())
            .arg(w->laHelp->y())
            .arg(w->laHelp->width())
            .arg(w->laHelp->height());

    // Exactly one display.
    for (int k = 1; k <= 15; ++k)
        if (w->EditBox(k)->isHidden() != panel)
            return QStringLiteral("Edit%1 %2 with the panel %3")
                .arg(k)
                .arg(panel ? "shown" : "hidden", panel ? "open" : "closed");
    for (const QWidget *c :
         {static_cast<const QWidget *>(w->Panel1), static_cast<const QWidget *>(w->Panel2)})
        if (c->isHidden() != panel)
            return Describe(c) + QStringLiteral(" does not follow the display");
    if (w->buCloseAbout->isHidden() == panel)
        return QStringLiteral("buCloseAbout does not follow the display");
    for (const QWidget *label : {w->Label1, w->Label2, w->Label3, w->Label4, w->Label5})
        if (!label->isHidden())
            return Describe(label) + QStringLiteral(" shows");
    for (const QWidget *label :
         {w->laMsgs1, w->laMsgs2, w->LabelScore, w->Label6, w->laCopyright, w->laAdvert})
        if (label->isHidden())
            return Describe(label) + QStringLiteral(" is hidden");

    if (QString fault = ProblemFault(*w); !fault.isEmpty())
        return fault;
    if (QString fault = FullWidthFault(*w); !fault.isEmpty())
        return fault;

    // The worksheet stays where it was laid out, whatever the window's size.
    for (int k = 1; k <= 15; ++k)
        if (w->EditBox(k)->geometry() != BoxGeometry()[k])
            return QStringLiteral("Edit%1 moved to %2,%3 %4x%5")
                .arg(k)
                .arg(w->EditBox(k)->x())
                .arg(w->EditBox(k)->y())
                .arg(w->EditBox(k)->width())
                .arg(w->EditBox(k)->height());
    const bool german = campaignLayout == &PaperMethod::GermanLayout;
    if (w->Panel1->geometry() != (german ? QRect(56, 184, 280, 6) : QRect(64, 192, 192, 6)) ||
        w->Panel2->geometry() != (german ? QRect(152, 296, 184, 6) : QRect(64, 296, 192, 6)) ||
        w->buCloseAbout->geometry() != kCloseButtonGeometry || w->Memo1->y() != 0 ||
        w->Memo1->height() != 330)
        return QStringLiteral("a rule, the panel's button or the memo moved");

    const QStringList lines = w->Memo1->Lines();
    if (lines.size() != 12 || !lines.at(10).isEmpty() ||
        lines.at(11) != QStringLiteral("Karvel, Version: 14 Nov 12"))
        return QStringLiteral("the panel's text changed");

    if (QApplication::activePopupWidget() || QApplication::activeModalWidget())
        return QStringLiteral("a popup or dialog is left open");
    return {};
}

void Campaign::Count(const Before &b, const Outcome &o) {
    const TKarvelf1 *w = W();
    Coverage &c = m_coverage;
    ++c.actions;
    // What could not reach the window (outside it, or with the window off the screen) did nothing.
    const bool done = !o.what.endsWith(QStringLiteral("not done"));
    // A click that landed on an answer box, double or not, as against the problem's boxes or an
    // accessibility action.
    static const QRegularExpression onBox(QStringLiteral("click .* on Edit([0-9]+)$"));
    if (const QRegularExpressionMatch m = onBox.match(o.what);
        m.hasMatch() && m.captured(1).toInt() >= 6)
        ++c.answerClicks;
    if (o.what.startsWith(QStringLiteral("double")) && done)
        ++c.doubleClicks;
    if (o.kind == Kind::Key && done)
        ++c.keys;
    if (o.kind == Kind::Click && o.what.startsWith(QStringLiteral("control character")))
        ++c.keyClicks;
    if (o.what.startsWith(QStringLiteral("accessibility action")))
        ++c.presses;
    if (o.what.contains(QStringLiteral("10,000")))
        ++c.hugePastes;
    if (o.kind == Kind::NewProblem && o.answersCleared) {
        ++c.newProblems;
        if (w->Score < b.score)
            ++c.costlyNewProblem;
    }
    if (b.state != Done && w->SolutionProgress == Done)
        ++c.completed;
    if (o.kind == Kind::About && !w->Memo1->isHidden())
        ++c.panelOpened;
    if (o.what.contains(QStringLiteral("on buCloseAbout")))
        ++c.closeButton;
    if (o.kind == Kind::Resize && w->width() < 20)
        ++c.narrower20;
    if (o.kind == Kind::Resize && w->width() >= 3000)
        ++c.wider3000;
    if (w->Score == kTopScore)
        ++c.atTopScore;
    const QString feedback = w->laMsgs1->text();
    if (w->Score == 0 && b.score < 2 && (feedback == kWrongBox || feedback == kWrongDigit))
        ++c.flooredAtZero;
    if (o.kind == Kind::Restart)
        ++c.restarts;
    if (o.ignored && o.kind == Kind::Help)
        ++c.helpIgnored;
    if (o.spoke && o.kind == Kind::Help) {
        ++c.helpAsked;
        switch (m_expected.help) {
        case HelpLine::NextBox:
            ++c.namedBox;
            break;
        case HelpLine::YouWrote:
            ++c.youWrote;
            break;
        case HelpLine::Work:
            ++c.work;
            break;
        case HelpLine::Working:
            ++c.working;
            c.overEntry += m_expected.hint.overEntry ? 1 : 0;
            break;
        case HelpLine::ProblemDone:
            ++c.helpAfterDone;
            break;
        case HelpLine::Empty:
        case HelpLine::Pointer:
        case HelpLine::Shown:
        case HelpLine::TryOne:
        case HelpLine::RowsGiven:
        case HelpLine::FirstRowGiven:
        case HelpLine::AlreadyDone:
        case HelpLine::SlipRow:
        case HelpLine::SlipBox:
        case HelpLine::Follows:
        case HelpLine::SlipNamed:
        case HelpLine::SlipShown:
            break;
        }
    } else if (w->laHelp->text() != b.help) {
        // Said without F1, after a wrong entry.
        c.unaskedSlips += m_expected.help == HelpLine::YouWrote ? 1 : 0;
        c.pointers += m_expected.help == HelpLine::Pointer ? 1 : 0;
    }
    const bool scoreKept = w->Score == b.score && b.score < kTopScore;
    if (o.kind == Kind::Click && b.state == RtBoxNotChosen && w->SolutionProgress == RtBoxChosen &&
        scoreKept)
        ++c.boxForNothing;
    if (o.kind == Kind::Key && b.state == RtBoxChosen && w->SolutionProgress != RtBoxChosen &&
        scoreKept)
        ++c.digitForNothing;
    if (o.selectsAll && o.focus)
        ++c.fixSelected;
    if (o.kind == Kind::Show && done) {
        if (o.ignored)
            ++c.showIgnored;
        else if (o.given)
            ++c.stepsShown;
        else
            ++c.showAfterDone;
        if (o.given && w->SolutionProgress == Done)
            ++(m_expected.demonstrated ? c.demonstrations : c.helpOnlyToTheEnd);
    }
    if (o.kind == Kind::NewProblem && o.answersCleared) {
        if (m_expected.stage == Stage::Rows)
            ++c.rowsGiven;
        if (m_expected.stage == Stage::FirstRow)
            ++c.firstRowGiven;
        if (m_expected.repeated)
            ++c.stageRepeated;
    }
    const int clicked = o.kind == Kind::Click ? BoxOf(QApplication::focusWidget()) : 0;
    if (clicked >= 6 && m_expected.given[clicked] && b.state == RtBoxNotChosen &&
        w->laMsgs1->text() == kWrongBox)
        ++c.givenBoxClicked;
    if (m_expected.help == HelpLine::AlreadyDone && w->laHelp->text() != b.help)
        ++c.alreadyDone;
    if (o.kind == Kind::NewProblem && o.answersCleared &&
        w->findSlip.Stage() == FindSlip::Phase::Finding)
        ++(o.slipAsked ? c.slipProblems : c.slipUnasked);
    if (w->laHelp->text() != b.help || o.kind == Kind::Click) {
        c.followsClicked += o.kind == Kind::Click && m_expected.help == HelpLine::Follows ? 1 : 0;
        c.slipsMended += m_expected.help == HelpLine::SlipNamed ? 1 : 0;
        c.slipsShown += o.kind == Kind::Show && m_expected.help == HelpLine::SlipShown ? 1 : 0;
    }
    if (b.state != Done && w->SolutionProgress == Done && m_expected.stage != Stage::Whole &&
        !m_expected.demonstrated)
        ++c.partDoneCompleted;
}

quint64 FromEnvironment(const char *name, quint64 fallback) {
    bool ok = false;
    const quint64 value = qEnvironmentVariable(name).toULongLong(&ok, 0);
    return ok ? value : fallback;
}

// Qt Test reads its limit once, as the first test function starts: it is set before main.
[[maybe_unused]] const bool kSoakLimitSet = [] {
    constexpr qint64 kQtTestLimitMs = 5 * 60 * 1000;
    constexpr qint64 kPerActionMs = 100;
    bool counted = false;
    const qint64 count = qEnvironmentVariable("KARVEL_SOAK_ACTIONS").toLongLong(&counted, 0);
    if (!counted || count <= 0 || qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        return false;
    constexpr qint64 kMostMs = std::numeric_limits<int>::max();
    const qint64 limit =
        std::min(kQtTestLimitMs + std::min(count, kMostMs) * kPerActionMs, kMostMs);
    return qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(limit));
}();

const QString kPlatformNote = QStringLiteral("This plugin does not support ");
QtMessageHandler testLogHandler = nullptr;

// The offscreen platform notes what it cannot do (raise a window, grab the keyboard) every time
// it is asked; over a long run those notes would crowd everything else out of the test log.
void DropPlatformNotes(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    if (type == QtWarningMsg && message.startsWith(kPlatformNote))
        return;
    testLogHandler(type, context, message);
}

} // namespace

class TstCampaign : public QObject {
    Q_OBJECT

private slots:
    // Every place and size asserted here is measured in the design font.
    void initTestCase() { KARVEL_REQUIRE_DESIGN_FONT(); }
    void init();
    void cleanup();
    void randomLearnerKeepsEveryRule_data();
    void randomLearnerKeepsEveryRule();
};

void TstCampaign::randomLearnerKeepsEveryRule_data() {
    QTest::addColumn<QString>("worksheet");
    QTest::newRow("English worksheet") << QStringLiteral("en");
    QTest::newRow("German worksheet") << QStringLiteral("de");
}

void TstCampaign::init() {
    // Those notes aside, any Qt warning is a fault.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("^(?!%1)").arg(kPlatformNote)));
    testLogHandler = qInstallMessageHandler(DropPlatformNotes);
}

void TstCampaign::cleanup() {
    qInstallMessageHandler(testLogHandler);
}

void TstCampaign::randomLearnerKeepsEveryRule() {
    QFETCH(QString, worksheet);
    const SchoolWorksheet *school = FindWorksheet(worksheet);
    QVERIFY(school);
    ChooseWorksheet(school);
    campaignLayout = school->layout;
    const auto english = qScopeGuard([] {
        ChooseWorksheet(nullptr);
        campaignLayout = &PaperMethod::EnglishLayout;
    });
    const quint64 seed = FromEnvironment("KARVEL_SOAK_SEED", kDefaultSeed);
    const qint64 count = qint64(FromEnvironment("KARVEL_SOAK_ACTIONS", kDefaultActions));
    if (qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qInfo("Qt Test's limit for this run: %s ms", qgetenv("QTEST_FUNCTION_TIMEOUT").constData());
    QElapsedTimer clock;
    clock.start();
    Campaign campaign(seed);
    const QString failure = campaign.Run(count);
    if (!failure.isEmpty())
        QFAIL(qPrintable(failure));

    const Coverage &c = campaign.Covered();
    qInfo("seed %llu: %lld actions in %lld ms", seed, c.actions, qint64(clock.elapsed()));
    qInfo("answer-box clicks %lld, double clicks %lld, keys %lld, 10,000-character pastes %lld",
          c.answerClicks, c.doubleClicks, c.keys, c.hugePastes);
    qInfo("Return or Enter in an answer box %lld, accessibility Press %lld", c.keyClicks,
          c.presses);
    qInfo("new problems %lld (%lld of them costing points), completed %lld, panel opened %lld, "
          "closed by its button %lld, commands through the bar's overflow %lld, out of reach %lld",
          c.newProblems, c.costlyNewProblem, c.completed, c.panelOpened, c.closeButton,
          c.viaOverflow, c.skipped);
    qInfo("widths under 20: %lld, over 3000: %lld; at the top score %lld; floored at 0 %lld; "
          "restarts %lld",
          c.narrower20, c.wider3000, c.atTopScore, c.flooredAtZero, c.restarts);
    qInfo("F1 answered %lld (ignored over the panel %lld): the next box %lld, what the entry "
          "looks like %lld, the work %lld, the working %lld (over a wrong entry %lld, then the "
          "box clicked %lld), after completion %lld; boxes chosen for 0 %lld, digits for 0 %lld",
          c.helpAsked, c.helpIgnored, c.namedBox, c.youWrote, c.work, c.working, c.overEntry,
          c.fixSelected, c.helpAfterDone, c.boxForNothing, c.digitForNothing);
    qInfo("unasked: slips named %lld, pointers to F1 %lld", c.unaskedSlips, c.pointers);
    qInfo("F2 worked %lld steps (%lld demonstrations to the end), after completion %lld, ignored "
          "over the panel %lld; part-done problems with both rows %lld, with the first row %lld, "
          "stages repeated %lld, completed %lld; given boxes clicked %lld",
          c.stepsShown, c.demonstrations, c.showAfterDone, c.showIgnored, c.rowsGiven,
          c.firstRowGiven, c.stageRepeated, c.partDoneCompleted, c.givenBoxClicked);
    qInfo("F2 to the end as help, not a worked example, %lld; \"already done\" said %lld",
          c.helpOnlyToTheEnd, c.alreadyDone);

    qInfo("find the slip: asked %lld, unasked %lld; digits following from the slip clicked %lld, "
          "slips mended %lld, shown by F2 %lld",
          c.slipProblems, c.slipUnasked, c.followsClicked, c.slipsMended, c.slipsShown);

    // The fixed run must reach the edges it exists for; a soak reports what it reached.
    if (seed == kDefaultSeed && count == kDefaultActions) {
        QVERIFY(c.answerClicks > 0 && c.doubleClicks > 0 && c.hugePastes > 0);
        QVERIFY(c.keyClicks > 0 && c.presses > 0);
        QVERIFY(c.completed > 0 && c.costlyNewProblem > 0 && c.panelOpened > 0);
        QVERIFY(c.closeButton > 0 && c.viaOverflow > 0);
        QVERIFY(c.narrower20 > 0 && c.wider3000 > 0);
        QVERIFY(c.atTopScore > 0 && c.flooredAtZero > 0 && c.restarts > 0);
        QVERIFY(c.helpIgnored > 0 && c.namedBox > 0 && c.youWrote > 0 && c.overEntry > 0);
        QVERIFY(c.work > 0 && c.unaskedSlips > 0 && c.pointers > 0);
        QVERIFY(c.fixSelected > 0 && c.working > 0 && c.helpAfterDone > 0);
        QVERIFY(c.boxForNothing > 0 && c.digitForNothing > 0);
        QVERIFY(c.stepsShown > 0 && c.demonstrations > 0 && c.showAfterDone > 0);
        QVERIFY(c.showIgnored > 0 && c.rowsGiven > 0 && c.firstRowGiven > 0);
        QVERIFY(c.stageRepeated > 0 && c.partDoneCompleted > 0 && c.givenBoxClicked > 0);
        QVERIFY(c.slipProblems > 0 && c.followsClicked > 0 && c.slipsMended > 0);
        QVERIFY(c.slipsShown > 0);
        QVERIFY(c.helpOnlyToTheEnd > 0 && c.alreadyDone > 0);
    }
}

KARVEL_TEST_MAIN(TstCampaign)
#include "tst_campaign.moc"
