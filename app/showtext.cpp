#include "showtext.h"

#include "hinttext.h"

using namespace PaperMethod;

// The work with its result, as the one who writes says it while writing: a sum too is worked
// out, not asked for. Empty for a column with one digit and no carry.
QString ShowText::Equation(const Step &s) {
    const auto num = [](int n) { return QString::number(n); };
    const QString carry = num(s.carryIn), result = num(s.result);
    if (s.work == Work::Product)
        return s.carryIn ? tr("%1 × %2 = %3, plus the %4 you carried = %5")
                               .arg(num(s.a), num(s.b), num(s.a * s.b), carry, result)
                         : tr("%1 × %2 = %3").arg(num(s.a), num(s.b), result);
    if (s.a != NoDigit && s.b != NoDigit)
        return s.carryIn ? tr("%1 + %2, plus the %3 you carried = %4")
                               .arg(num(s.a), num(s.b), carry, result)
                         : tr("%1 + %2 = %3").arg(num(s.a), num(s.b), result);
    if (s.carryIn)
        //: The only digit in a column of the sum, and the carry that came in.
        return tr("%1, plus the %2 you carried = %3")
            .arg(num(s.a != NoDigit ? s.a : s.b), carry, result);
    return {};
}

QString ShowText::Working(const Step &s, bool sayWhy) {
    const QString digit = QString::number(s.digit);
    const QString working = Equation(s);
    if (working.isEmpty())
        //: A column of the sum with one digit in it and no carry; %1 is that digit.
        return tr("Nothing to add in this column, so %1 goes in the box.").arg(digit);
    //: %1 is the working, e.g. "4 × 7 = 28, plus the 2 you carried = 30"; %2 is the digit the
    //: program writes in the box, %3 the carry it passes on to the next column.
    const QString written = s.carryOut ? tr("%1. %2 goes in the box, %3 is carried.")
                                             .arg(working, digit, QString::number(s.carryOut))
                                       : tr("%1. %2 goes in the box.").arg(working, digit);
    // Where the row of the tens digit starts, the board says why.
    const QString why = sayWhy ? HintText::RowStart(s) : QString();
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
