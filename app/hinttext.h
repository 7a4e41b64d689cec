#pragma once

#include "mistakes.h"
#include "papersteps.h"

#include <QCoreApplication>
#include <QString>

// The sentences of the hints, built from a step of the paper method and, after a wrong entry,
// from what that entry looks like. Each says one thing; which of them comes when is the
// window's business. No sentence puts a colon right after a number: several languages write
// their division sign that way.
class HintText {
    Q_DECLARE_TR_FUNCTIONS(HintText)

public:
    // "the ones of the first row"
    static QString Place(const PaperMethod::Step &s);
    // Which box comes next and what is worked out there, without the result.
    static QString Next(const PaperMethod::Step &s);
    // At the first step of the row of the multiplier's tens digit, why that row starts under
    // the tens; else empty. The work and the working end with it.
    static QString RowStart(const PaperMethod::Step &s);
    // The work to do in the step's box, without the result. `shift` is the way the layout
    // shifts the lower row, which a column with one digit has to explain.
    static QString Work(const PaperMethod::Step &s,
                        PaperMethod::Shift shift = PaperMethod::Shift::Left);
    // The work with its result, the digit written and the carry passed on; after a wrong
    // entry, also how to put the digit in.
    static QString Working(const PaperMethod::Step &s, bool replacesEntry);
    // The work with its result, e.g. "4 × 7 = 28, plus the 2 you carried = 30"; empty for a
    // column with one digit and no carry, where there is nothing to work out.
    static QString Equation(const PaperMethod::Step &s);
    // The step's work as one sum without its result, e.g. "3 × 7 + 6"; empty for a column with
    // one digit and no carry.
    static QString Sum(const PaperMethod::Step &s);
    // What a wrong entry looks like.
    static QString Slip(const PaperMethod::Step &s, const PaperMethod::Diagnosis &d,
                        const QString &entry, PaperMethod::Shift shift = PaperMethod::Shift::Left);
    // A slip text that lets the digit be read off it, or that already said the work.
    static bool SlipGivesDigit(const PaperMethod::Diagnosis &d);
    static bool SlipSaysWork(const PaperMethod::Diagnosis &d);
    // Where help is, for a learner whose wrong entries no slip explains.
    static QString Pointer();
    static QString Done(const QString &newProblem);

    // The text as the help line shows it: no line break inside an equation such as
    // "4 × 7 = 28"; the spaces around each sign do not break.
    static QString EquationsWhole(QString text);

    // The learner's entry as a hint quotes it: a long one by its first characters, as the
    // reader sees characters (an emoji or an accented letter is never cut in two).
    static QString Quote(const QString &entry);

private:
    static QString ShortWork(const PaperMethod::Step &s);
    static QString WithRowStart(const PaperMethod::Step &s, const QString &text);
    static QString OneRowSlip(const PaperMethod::Step &s, const PaperMethod::Diagnosis &d,
                              const QString &wrote);
    static QString WorkingOverEntry(const PaperMethod::Step &s);
};
