#pragma once

#include "fading.h"
#include "papersteps.h"

#include <QCoreApplication>
#include <QString>

// The sentences of "Show me": what the program says while it works a problem at the board, as
// the one who writes ("4 goes in the box, 1 is carried."), where F1's hints tell the learner
// what to write; the message lines while it shows the way and when it has finished; and the
// words for a part-done problem and for a box done already. Which comes when is the window's
// business.
class ShowText {
    Q_DECLARE_TR_FUNCTIONS(ShowText)

public:
    // The working of a step as it is written: the work with its result, the digit that goes in
    // the box and the carry passed on; where the row of the tens digit starts, and `sayWhy`,
    // why it starts there.
    static QString Working(const PaperMethod::Step &s, bool sayWhy = true);
    // The work with its result, e.g. "9 + 1, plus the 1 you carried = 11"; empty for a column
    // with one digit and no carry.
    static QString Equation(const PaperMethod::Step &s);

    // The two message lines while steps are shown: what is happening, and how to take over.
    static QString Showing();
    static QString TakeOver();
    // The two message lines once the last step is shown. %1 is the menu item "New problem".
    static QString Shown();
    static QString TryYourself(const QString &newProblem);
    // F2 again after a worked example that brings part-done problems.
    static QString TryOne(const QString &newProblem);

    // The help line of a part-done problem: what is given, what is the learner's.
    static QString PartDone(Teaching::Stage stage);

    // A click on a box whose digit the program wrote.
    static QString AlreadyDone();
};
