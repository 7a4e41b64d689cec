#include "sliptext.h"

#include "hinttext.h"

using namespace PaperMethod;

namespace {

QString Num(int n) {
    return QString::number(n);
}

} // namespace

QString SlipText::Task() {
    return tr("One digit in this problem is a slip.");
}

QString SlipText::ClickIt() {
    return tr("Click the digit where it happened.");
}

QString SlipText::Row(PaperMethod::Row row) {
    switch (row) {
    case Row::First:
        return tr("The slip is in the first row.");
    case Row::Second:
        return tr("The slip is in the second row.");
    case Row::Answer:
        break;
    }
    return tr("The slip is in the answer.");
}

QString SlipText::Box(const Step &s) {
    //: %1 is a place such as "the tens of the first row".
    return tr("The slip is in %1.").arg(HintText::Place(s));
}

// Each kind of slip is named in a sentence of its own, so that every language can say it as
// a teacher would; %1 is the step worked out, e.g. "3 × 7 + 6 = 27".
QString SlipText::Named(const Step &s, const Diagnosis &d) {
    const QString sum = HintText::Sum(s);
    const QString working = sum + QStringLiteral(" = ") + Num(s.result);
    switch (d.mistake) {
    case Mistake::CarryLeftOut:
        //: Each naming says what the slip was, a classmate's and not the learner's, in a
        //: sentence of its own; %1 is the step worked out, e.g. "4 × 2 + 1 = 9".
        return tr("That was the carry left out: %1.").arg(working);
    case Mistake::CarryWrittenInstead:
        return tr("That was the carry written instead of the digit: %1.").arg(working);
    case Mistake::CarryAddedBeforeMultiplying:
        return tr("That was the carry added before multiplying: %1.").arg(working);
    case Mistake::OtherMultiplierDigit:
        return tr("That was the other row's multiplier digit: %1.").arg(working);
    case Mistake::FactSlip:
        return tr("That was a slip in the times table: %1.").arg(working);
    case Mistake::OneRowOnly:
        return tr("That was a row left out of the sum: %1.").arg(working);
    case Mistake::WrongColumn:
        return WrongColumnNamed(s, d);
    default:
        break;
    }
    return sum.isEmpty() ? tr("That was a slip.") : tr("That was a slip: %1.").arg(working);
}

// The digit came from the column on one side or the other of the step's; where the step's
// column holds one digit and no carry, its working is that digit alone.
QString SlipText::WrongColumnNamed(const Step &s, const Diagnosis &d) {
    const bool fromLeft = int(d.usedColumn) > int(s.column);
    const QString sum = HintText::Sum(s);
    if (sum.isEmpty()) {
        const QString digit = Num(s.a != NoDigit ? s.a : s.b);
        //: %1 is the one digit that stands in the column.
        return fromLeft ? tr("That was a digit from the column to the left. This column holds "
                             "only the %1.")
                              .arg(digit)
                        : tr("That was a digit from the column to the right. This column holds "
                             "only the %1.")
                              .arg(digit);
    }
    const QString working = sum + QStringLiteral(" = ") + Num(s.result);
    //: The left and the right as the learner sees the worksheet; %1 is the step worked out.
    return fromLeft ? tr("That was a digit from the column to the left: %1.").arg(working)
                    : tr("That was a digit from the column to the right: %1.").arg(working);
}

QString SlipText::Follows() {
    return tr("That digit is wrong, but only because of an earlier slip. Look before it.");
}

QString SlipText::ShownHere(const QString &working) {
    //: %1 is the working, e.g. "4 × 3 = 12, plus the 2 you carried = 14. 4 goes in the box, 1
    //: is carried."
    return tr("The slip was here. %1").arg(working);
}

QString SlipText::Holds(const QString &digit) {
    //: Said as an answer box gets the focus; %1 is the digit in it.
    return tr("This box holds %1.").arg(digit);
}
