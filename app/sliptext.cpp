#include "sliptext.h"

#include "hinttext.h"

using namespace PaperMethod;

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

namespace {

QString Num(int n) {
    return QString::number(n);
}

} // namespace

QString SlipText::Named(const Step &s, const Diagnosis &d) {
    QString kind;
    switch (d.mistake) {
    case Mistake::CarryLeftOut:
        kind = tr("the carry left out");
        break;
    case Mistake::CarryWrittenInstead:
        kind = tr("the carry written instead of the digit");
        break;
    case Mistake::CarryAddedBeforeMultiplying:
        kind = tr("the carry added before multiplying");
        break;
    case Mistake::OtherMultiplierDigit:
        kind = tr("the other row's multiplier digit");
        break;
    case Mistake::FactSlip:
        kind = tr("a slip in the times table");
        break;
    case Mistake::OneRowOnly:
        kind = tr("a row left out of the sum");
        break;
    case Mistake::WrongColumn:
        kind = tr("a digit from the next column");
        break;
    default:
        kind = tr("a slip");
        break;
    }
    const QString sum = HintText::Sum(s);
    if (sum.isEmpty())
        //: %1 is a kind of slip, e.g. "the carry left out".
        return tr("That was %1.").arg(kind);
    //: %1 is a kind of slip, e.g. "the carry left out"; %2 = %3 the step worked out, e.g.
    //: "3 × 7 + 6 = 27".
    return tr("That was %1: %2 = %3.").arg(kind, sum, Num(s.result));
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
