#pragma once

#include "helpline.h"
#include "moverecord.h"
#include "papersteps.h"

#include <QPointer>
#include <QString>

class ExerciseView;
class FindSlip;
class QObject;
class Sheet;
class TEdit;

// Hints for a learner who is stuck, asked for with F1, in the stages a teacher beside the
// learner would take, each press adding one thing: which box comes next, what a wrong entry
// looks like, the work to do, and at last the working with its digit. A slip the method can
// name is said at once, unasked; on a find-the-slip problem F1 says where the slip is. A hint
// that named the box or gave the digit takes that move's points (the record says which);
// asking costs nothing. The sentences are HintText's and SlipText's; what to put on the help
// line is answered to the window's glue, which writes it.
class Hints {
public:
    // What the help line is to do, and what the hint gave away.
    struct Reply {
        enum class Line { Keep, Show, Clear };
        Line line = Line::Keep;
        QString text;
        HelpLine::Case how = HelpLine::Case::Asked;
        Teaching::HintAnswer answer;
        bool pointAtStep = false; // the working: the current step's digits pointed at
    };

    void SetUp(const ExerciseView *exercise, const Sheet *sheet, const HelpLine *help,
               const Teaching::MoveRecord *record, const FindSlip *findSlip);

    // The current step's box was named, or its digit given, by a hint: that move earns nothing.
    bool NamedBox() const;
    bool GaveDigit() const;

    // F1, the panel being closed; `newProblemItem` the menu item a finished problem points to.
    Reply Give(const QString &newProblemItem);
    // A move that finished the step, or changed the entry a hint spoke of, leaves that hint
    // behind; a chosen box has lost the hint's mark.
    Reply AfterMove();
    // Whether a change left a new wrong entry in the step's box, one the hint has not spoken of.
    bool TakesEntry();
    // After a change: a new wrong entry answered unasked.
    Reply AfterEntry(bool newEntry);
    // A wrong box while the slip is sought: a digit worked rightly from the slip is no slip, but
    // the learner is on its trail, and is told to look before it.
    Reply AfterWrongBox(const QObject *box);
    // The slip's box chosen, or any other box clicked: the reply that a digit only follows from
    // the slip, while the line still shows it, goes, and what F1 said about where the slip is
    // stands again in its place. A reply already put away (the panel clears the help line)
    // leaves the line as it is.
    Reply AfterSlipReply();
    // F1 has named the slip's box, and the line still says so: the box wears the hint's mark.
    bool NamesSlipBox() const;
    // The box the hint named goes back to silver, if it still wears the mark.
    void Unmark();
    // A new problem: nothing hinted yet.
    void NewProblem();

private:
    struct StepHint {
        PaperMethod::Problem problem{};
        int step = 0;
        Teaching::HintStage shown = Teaching::HintStage::None;
        bool workSaid = false; // the work to do, without its result, has been said
        QString entry;         // the wrong entry the hint spoke of
    };
    bool IsCurrent() const;
    StepHint &Current();
    Reply ShowSlip(const PaperMethod::Step &s, const QString &entry, bool unasked);
    Reply Show(const QString &text, HelpLine::Case how, Teaching::HintStage stage,
               Teaching::HintAnswer answer = {});
    Reply SlipLine(const QString &text, HelpLine::Case how);

    const ExerciseView *m_exercise = nullptr;
    const Sheet *m_sheet = nullptr;
    const HelpLine *m_help = nullptr;
    const Teaching::MoveRecord *m_record = nullptr;
    const FindSlip *m_findSlip = nullptr;
    StepHint m_hint;
    QPointer<TEdit> m_markedBox;
    int m_slipHintsGiven = 0; // F1 said the row (1), then the column (2)
    QString m_slipHintLine;   // what F1 last said about where the slip is
};
