#pragma once

#include "mistakes.h"
#include "papersteps.h"

#include <QCoreApplication>
#include <QString>

// The sentences of a find-the-slip problem: the task, where the slip is (in two stages, as F1
// tells it), the reply to a digit that is wrong only because of the slip, and what F2 says when
// it mends the slip. The slip itself is named in the hints' own words (HintText::Slip). No
// sentence puts a colon right after a number.
class SlipText {
    Q_DECLARE_TR_FUNCTIONS(SlipText)

public:
    // The two message lines of the task.
    static QString Task();
    static QString ClickIt();
    // F1: first the row, then the box.
    static QString Row(PaperMethod::Row row);
    static QString Box(const PaperMethod::Step &s);
    // The slip, once mended: what kind it was and how the step is worked out.
    static QString Named(const PaperMethod::Step &s, const PaperMethod::Diagnosis &d);
    // A wrong digit that was worked, rightly, from the slip before it.
    static QString Follows();
    // F2 wrote the right digit over the slip; `working` is how it is worked out.
    static QString ShownHere(const QString &working);
    // Said as a worked box gets the focus: its digit, which a screen reader does not read out.
    static QString Holds(const QString &digit);

private:
    static QString WrongColumnNamed(const PaperMethod::Step &s, const PaperMethod::Diagnosis &d);
};
