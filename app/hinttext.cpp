#include "hinttext.h"

#include <QRegularExpression>
#include <QTextBoundaryFinder>

using namespace PaperMethod;

namespace {

QString Num(int n) {
    return QString::number(n);
}

bool TwoDigits(const Step &s) {
    return s.a != NoDigit && s.b != NoDigit;
}

// A column of the sum with one digit in it: the digit there.
int Lone(const Step &s) {
    return s.a != NoDigit ? s.a : s.b;
}

} // namespace

QString HintText::Place(const Step &s) {
    switch (s.row) {
    case Row::First:
        switch (s.column) {
        case Column::Ones:
            return tr("the ones of the first row");
        case Column::Tens:
            return tr("the tens of the first row");
        case Column::Hundreds:
            return tr("the hundreds of the first row");
        case Column::Thousands:
            break;
        }
        return tr("the thousands of the first row");
    case Row::Second:
        switch (s.column) {
        case Column::Ones:
            return tr("the ones of the second row");
        case Column::Tens:
            return tr("the tens of the second row");
        case Column::Hundreds:
            return tr("the hundreds of the second row");
        case Column::Thousands:
            break;
        }
        return tr("the thousands of the second row");
    case Row::Answer:
        break;
    }
    switch (s.column) {
    case Column::Ones:
        return tr("the ones of the answer");
    case Column::Tens:
        return tr("the tens of the answer");
    case Column::Hundreds:
        return tr("the hundreds of the answer");
    case Column::Thousands:
        break;
    }
    return tr("the thousands of the answer");
}

// The work of a step in a few words, without its result.
QString HintText::ShortWork(const Step &s) {
    const QString carry = Num(s.carryIn);
    if (s.work == Work::Product)
        return s.carryIn ? tr("%1 × %2, plus the %3 you carried").arg(Num(s.a), Num(s.b), carry)
                         : tr("%1 × %2").arg(Num(s.a), Num(s.b));
    if (TwoDigits(s))
        return s.carryIn ? tr("%1 + %2, plus the %3 you carried").arg(Num(s.a), Num(s.b), carry)
                         : tr("%1 + %2").arg(Num(s.a), Num(s.b));
    if (s.carryIn)
        //: The only digit in a column of the sum, and the carry that came in.
        return tr("%1, plus the %2 you carried").arg(Num(Lone(s)), carry);
    return s.a != NoDigit ? tr("only the first row has a digit there")
                          : tr("only the second row has a digit there");
}

QString HintText::Next(const Step &s) {
    //: Names the next box and what is worked out there, e.g. "Next: the ones of the first
    //: row: 4 × 7." %1 is a place such as "the ones of the first row", %2 the work.
    return tr("Next: %1: %2.").arg(Place(s), ShortWork(s));
}

// Why the row of the multiplier's tens digit starts under the tens, said at its first step:
// that digit stands for so many tens. Where the school marks the place the shift leaves empty,
// the mark is explained with it, in the words said as it is written.
QString HintText::RowStart(const Step &s) {
    if (s.work != Work::Product || s.multiplierPlace != 1 || s.column != Column::Tens)
        return QString();
    const QString digit = Num(s.b), multiplier = Num(s.multiplier), value = Num(s.b * 10);
    switch (s.shiftMark) {
    case ShiftMark::Zero:
        //: Said at the first step of the row that multiplies by the tens digit, on a worksheet
        //: that writes a 0 in that row's ones, e.g. "The 3 of 38 stands for 30, so a 0 holds
        //: the ones place." It says why the 0 is there, in the words said as it is written.
        //: %1 is the multiplier's tens digit, %2 the multiplier, %3 the tens digit's value.
        return tr("The %1 of %2 stands for %3, so a 0 holds the ones place.")
            .arg(digit, multiplier, value);
    case ShiftMark::Dot:
        //: As above, on a worksheet that marks that row's empty ones place with a dot.
        return tr("The %1 of %2 stands for %3, so a dot keeps the ones place.")
            .arg(digit, multiplier, value);
    case ShiftMark::None:
        break;
    }
    //: Said at the first step of the row that multiplies by the tens digit, e.g. "The 3 of 38
    //: stands for 30, so this row starts under the tens." %1 is the multiplier's tens digit,
    //: %2 the multiplier, %3 the tens digit's value.
    return tr("The %1 of %2 stands for %3, so this row starts under the tens.")
        .arg(digit, multiplier, value);
}

QString HintText::WithRowStart(const Step &s, const QString &text) {
    const QString why = RowStart(s);
    return why.isEmpty() ? text : text + QLatin1Char(' ') + why;
}

QString HintText::Work(const Step &s, Shift shift) {
    const QString carry = Num(s.carryIn);
    if (s.work == Work::Product)
        return s.carryIn ? tr("Work out %1 × %2, then add the %3 you carried.")
                               .arg(Num(s.a), Num(s.b), carry)
                         : WithRowStart(s, tr("Work out %1 × %2.").arg(Num(s.a), Num(s.b)));
    if (TwoDigits(s))
        return s.carryIn ? tr("Work out %1 + %2, then add the %3 you carried.")
                               .arg(Num(s.a), Num(s.b), carry)
                         : tr("Work out %1 + %2.").arg(Num(s.a), Num(s.b));
    if (s.carryIn)
        return tr("Add the %1 you carried to the %2.").arg(carry, Num(Lone(s)));
    // A column with one digit and no carry: what is there to understand is the shift.
    if (shift == Shift::Right)
        return s.a != NoDigit
                   ? tr("Only the first row reaches the thousands column: the second row is "
                        "shifted one place to the right.")
                   : tr("Only the second row reaches the ones column: it is shifted one place to "
                        "the right.");
    return s.a != NoDigit
               ? tr("Only the first row reaches the ones column: the second row starts under the "
                    "tens.")
               : tr("Only the second row reaches the thousands column: the first row ends at the "
                    "hundreds.");
}

QString HintText::Equation(const Step &s) {
    const QString carry = Num(s.carryIn), result = Num(s.result);
    if (s.work == Work::Product)
        return s.carryIn ? tr("%1 × %2 = %3, plus the %4 you carried = %5")
                               .arg(Num(s.a), Num(s.b), Num(s.a * s.b), carry, result)
                         : tr("%1 × %2 = %3").arg(Num(s.a), Num(s.b), result);
    if (TwoDigits(s))
        return s.carryIn ? tr("Add this column: %1 + %2, plus the %3 you carried = %4")
                               .arg(Num(s.a), Num(s.b), carry, result)
                         : tr("Add this column: %1 + %2 = %3").arg(Num(s.a), Num(s.b), result);
    if (s.carryIn)
        return tr("Add this column: %1, plus the %2 you carried = %3")
            .arg(Num(Lone(s)), carry, result);
    return {};
}

QString HintText::Working(const Step &s, bool replacesEntry) {
    if (replacesEntry)
        return WorkingOverEntry(s);
    const QString working = Equation(s);
    if (working.isEmpty())
        return tr("Nothing to add in this column. Write %1.").arg(Num(s.digit));
    //: %1 is the working, e.g. "4 × 7 = 28, plus the 2 you carried = 30".
    return WithRowStart(
        s, s.carryOut ? tr("%1. Write %2 and carry %3.").arg(working, Num(s.digit), Num(s.carryOut))
                      : tr("%1. Write %2.").arg(working, Num(s.digit)));
}

// After a wrong entry the work has been said already: the working comes as a sum in one
// line, then how to put the digit in over the entry.
QString HintText::WorkingOverEntry(const Step &s) {
    const QString digit = Num(s.digit);
    const QString sum = Sum(s);
    if (sum.isEmpty())
        return tr("Nothing to add in this column. Click the box and type %1. It replaces yours.")
            .arg(digit);
    //: %1 is a sum such as "3 × 7 + 6", %2 its result; %4 is the digit to type.
    return s.carryOut ? tr("%1 = %2. Carry %3. Click the box and type %4. It replaces yours.")
                            .arg(sum, Num(s.result), Num(s.carryOut), digit)
                      : tr("%1 = %2. Click the box and type %3. It replaces yours.")
                            .arg(sum, Num(s.result), digit);
}

QString HintText::Sum(const Step &s) {
    if (s.work == Work::Product)
        return s.carryIn ? tr("%1 × %2 + %3").arg(Num(s.a), Num(s.b), Num(s.carryIn))
                         : tr("%1 × %2").arg(Num(s.a), Num(s.b));
    if (TwoDigits(s))
        return s.carryIn ? tr("%1 + %2 + %3").arg(Num(s.a), Num(s.b), Num(s.carryIn))
                         : tr("%1 + %2").arg(Num(s.a), Num(s.b));
    if (s.carryIn)
        return tr("%1 + %2").arg(Num(Lone(s)), Num(s.carryIn));
    return {};
}

QString HintText::Slip(const Step &s, const Diagnosis &d, const QString &entry, Shift shift) {
    const QString wrote = Quote(entry);
    switch (d.mistake) {
    // The entry is no working of the step's, so it is not written as one: the slip says what
    // was left out or added.
    case Mistake::CarryLeftOut:
        return tr("You wrote %1. You left out the %2 you carried.").arg(wrote, Num(s.carryIn));
    case Mistake::CarryWrittenInstead:
        //: "your working" is the step's whole result, e.g. 24 of 3 × 8; it must not be named
        //: like the answer row.
        return tr("You wrote %1. That is the carry. The box takes the ones digit of your working.")
            .arg(wrote);
    case Mistake::CarryAddedBeforeMultiplying:
        //: Adding the carry %2 first gives the same as multiplying it too; either may be said.
        return tr("You wrote %1. It looks as if you added the %2 before multiplying. Work out "
                  "%3 × %4 first, then add the %2.")
            .arg(wrote, Num(s.carryIn), Num(s.a), Num(s.b));
    case Mistake::OtherMultiplierDigit:
        return tr("You wrote %1. That is multiplying by %2, but this row is multiplied by %3.")
            .arg(wrote, Num(d.used), Num(s.b));
    case Mistake::WrongColumn:
        if (shift == Shift::Right && d.usedRow == Row::Second &&
            int(d.usedColumn) == int(s.column) - 1)
            return tr("You wrote %1. The second row is shifted one place to the right, so its "
                      "%2 is not in this column.")
                .arg(wrote, Num(d.used));
        if (shift == Shift::Left && d.usedRow == Row::Second &&
            int(d.usedColumn) == int(s.column) + 1)
            return tr("You wrote %1. The second row starts one column further left, so its %2 "
                      "is not in this column.")
                .arg(wrote, Num(d.used));
        // A column of one digit adds nothing up: there is no sum to speak of.
        if (!TwoDigits(s))
            return tr("You wrote %1. That %2 stands in the next column.").arg(wrote, Num(d.used));
        return tr("You wrote %1. The %2 in this sum belongs to the next column.")
            .arg(wrote, Num(d.used));
    case Mistake::OneRowOnly:
        return OneRowSlip(s, d, wrote);
    case Mistake::FactSlip:
        return tr("You wrote %1. Check %2 × %3 again.").arg(wrote, Num(s.a), Num(s.b));
    case Mistake::RightDigitWithMore:
        return tr("You wrote %1. A box takes one digit only.").arg(wrote);
    case Mistake::WholeResult:
        return tr("You wrote %1. That is the whole result: the box takes its ones, and the tens "
                  "are carried.")
            .arg(wrote);
    case Mistake::None:
        break;
    }
    //: %2 is the work, e.g. "4 × 7, plus the 2 you carried".
    return tr("You wrote %1. Look again: %2.").arg(wrote, ShortWork(s));
}

// One row's digit written for a column of two: with the carry that came in, without it, or
// with no carry to speak of. What is still to add is said, so following it gives the digit.
QString HintText::OneRowSlip(const Step &s, const Diagnosis &d, const QString &wrote) {
    const QString carry = Num(s.carryIn);
    if (d.usedRow == Row::First) {
        if (d.withCarry)
            return tr("You wrote %1. That is the first row's %2 plus the %3 you carried. Add the "
                      "%4 under it too.")
                .arg(wrote, Num(s.a), carry, Num(s.b));
        if (s.carryIn)
            return tr("You wrote %1. That is only the first row's %2. Add the %3 under it and "
                      "the %4 you carried too.")
                .arg(wrote, Num(s.a), Num(s.b), carry);
        return tr("You wrote %1. That is only the first row's %2. Add the %3 under it too.")
            .arg(wrote, Num(s.a), Num(s.b));
    }
    if (d.withCarry)
        return tr("You wrote %1. That is the second row's %2 plus the %3 you carried. Add the %4 "
                  "above it too.")
            .arg(wrote, Num(s.b), carry, Num(s.a));
    if (s.carryIn)
        return tr("You wrote %1. That is only the second row's %2. Add the %3 above it and the "
                  "%4 you carried too.")
            .arg(wrote, Num(s.b), Num(s.a), carry);
    return tr("You wrote %1. That is only the second row's %2. Add the %3 above it too.")
        .arg(wrote, Num(s.b), Num(s.a));
}

bool HintText::SlipGivesDigit(const Diagnosis &d) {
    return d.mistake == Mistake::WholeResult;
}

bool HintText::SlipSaysWork(const Diagnosis &d) {
    return d.mistake == Mistake::CarryAddedBeforeMultiplying || d.mistake == Mistake::None;
}

QString HintText::Pointer() {
    return tr("Stuck? Press F1 for a hint, or F2 to see how it is done.");
}

QString HintText::Done(const QString &newProblem) {
    return tr("This problem is done. Click '%1' for a new one.").arg(newProblem);
}

// A line breaks at a space, and a space beside a sign would let "4 × 7 = 28" break inside:
// those become non-breaking, so an equation stays on one line, and the line breaks only at
// the spaces between the words around it.
QString HintText::EquationsWhole(QString text) {
    static const QRegularExpression signSpaces(QStringLiteral(" ([×·+=−]) "));
    return text.replace(signSpaces, QStringLiteral("\u00a0\\1\u00a0"));
}

QString HintText::Quote(const QString &entry) {
    constexpr int kept = 5;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, entry);
    int count = 0, cut = 0;
    while (characters.toNextBoundary() != -1) {
        if (++count == kept)
            cut = characters.position();
        if (count > kept + 1)
            return entry.left(cut) + QChar(0x2026);
    }
    return entry;
}
