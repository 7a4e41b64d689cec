#include "showtext.h"

#include "hinttext.h"

using namespace PaperMethod;

QString ShowText::Working(const Step &s) {
    const QString digit = QString::number(s.digit);
    const QString working = HintText::Equation(s);
    if (working.isEmpty())
        //: A column of the sum with one digit in it and no carry; %1 is that digit.
        return tr("Nothing to add in this column, so %1 goes in the box.").arg(digit);
    //: %1 is the working, e.g. "4 × 7 = 28, plus the 2 you carried = 30"; %2 is the digit the
    //: program writes in the box, %3 the carry it passes on to the next column.
    const QString written = s.carryOut ? tr("%1. %2 goes in the box, %3 is carried.")
                                             .arg(working, digit, QString::number(s.carryOut))
                                       : tr("%1. %2 goes in the box.").arg(working, digit);
    // Where the row of the tens digit starts, the board says why.
    const QString why = HintText::RowStart(s);
    return why.isEmpty() ? written : written + QLatin1Char(' ') + why;
}

QString ShowText::Showing() {
    //: The feedback line while the program works steps of the problem itself.
    return tr("Watch how I do it.");
}

QString ShowText::TakeOver() {
    //: The instruction line while the program works steps of the problem itself.
    return tr("Press F2 again, or click the next box yourself.");
}

QString ShowText::Shown() {
    //: The feedback line once the program has worked the last step.
    return tr("That is how it is done.");
}

QString ShowText::TryYourself(const QString &newProblem) {
    //: The instruction line once the program has worked the last step. %1 is the menu item
    //: "New problem".
    return tr("Click '%1' and try one yourself.").arg(newProblem);
}

QString ShowText::TryOne(const QString &newProblem) {
    //: %1 is the menu item "New problem".
    return tr("That is how it is done. Click '%1' and try one yourself: part of it is done for "
              "you.")
        .arg(newProblem);
}

QString ShowText::PartDone(Teaching::Stage stage) {
    if (stage == Teaching::Stage::RowsGiven)
        return tr("The two rows are done for you. Add them up, from the ones.");
    return tr("The first row is done for you. Work the second row, then add them up.");
}

QString ShowText::AlreadyDone() {
    return tr("This box is already done for you.");
}
