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
