#pragma once

// How a worksheet sets out the paper method: which multiplier digit each row of products takes,
// and so which way the lower row stands from the upper one and where each digit stands on the
// paper, and the order in which the ten steps are worked. Schools differ in this and nowhere
// else: the arithmetic of a step is the same whichever row it is written in. A digit's place is
// its row and its column; which control shows it is the window's business.

#include <array>
#include <cstddef>

namespace PaperMethod {

// The rows under the factors, from the top: the upper row of products, which is worked first,
// the lower row, and the answer under the rule.
enum class Row { First, Second, Answer };

// The worksheet's columns by place value, as the answer's digits stand in them.
enum class Column { Ones, Tens, Hundreds, Thousands };

// Which way the lower row of products stands from the upper one.
enum class Shift { Left, Right };

// What a school writes in the place the shift leaves empty at the end of the shifted row:
// nothing, a 0, which is a digit of the row that its column adds like any other, or a dot,
// which only keeps the place and adds nothing.
enum class ShiftMark { None, Zero, Dot };

inline constexpr int StepCount = 10;

constexpr bool IsStep(int number) {
    return number >= 1 && number <= StepCount;
}

// A place on the paper: the row a digit is written in and the column it stands in.
struct Place {
    Row row = Row::First;
    Column column = Column::Ones;
    constexpr bool operator==(const Place &) const = default;
};

struct WorksheetLayout {
    // The place of the multiplier digit each row of products multiplies by (0 the ones, 1 the
    // tens), for the upper and the lower row. A row's last digit stands in the column of that
    // place, so this also says where each row stands.
    std::array<int, 2> multiplierPlace;
    // The order in which the rows are worked, each from its last digit to the left.
    std::array<Row, 3> order;
    ShiftMark shiftMark = ShiftMark::None;

    constexpr int MultiplierPlace(Row row) const {
        return multiplierPlace[row == Row::First ? 0 : 1];
    }

    // The column of a row's last digit; the answer ends in the ones.
    constexpr Column LastColumn(Row row) const {
        return row == Row::Answer ? Column::Ones : Column(MultiplierPlace(row));
    }

    // Left when the lower row multiplies by the higher digit and so starts a column further
    // left than the upper row; right the other way round.
    constexpr Shift LowerRowShift() const {
        return MultiplierPlace(Row::Second) > MultiplierPlace(Row::First) ? Shift::Left
                                                                          : Shift::Right;
    }

    static constexpr int RowLength(Row row) { return row == Row::Answer ? 4 : 3; }

    // A digit's place in its row, counted from the row's last digit to the left; -1 where the
    // row has no digit in that column.
    constexpr int PlaceInRow(Place place) const {
        const int i = int(place.column) - int(LastColumn(place.row));
        return i < 0 || i >= RowLength(place.row) ? -1 : i;
    }

    // The row that is shifted: the one that multiplies by the higher digit and so ends a column
    // further left, leaving the place under the other row's last digit empty.
    constexpr Row ShiftedRow() const {
        return MultiplierPlace(Row::Second) > MultiplierPlace(Row::First) ? Row::Second
                                                                          : Row::First;
    }

    // The place the shift leaves empty holds a written 0: a digit of its row without a box.
    constexpr bool HoldsShiftZero(Row row, Column column) const {
        return shiftMark == ShiftMark::Zero && row == ShiftedRow() &&
               int(column) == int(LastColumn(row)) - 1;
    }

    // A copy of the layout whose schools write `mark` in the place the shift leaves empty.
    constexpr WorksheetLayout WithShiftMark(ShiftMark mark) const {
        WorksheetLayout marked = *this;
        marked.shiftMark = mark;
        return marked;
    }

    // The row and the column of step `number` (1..10).
    constexpr Row RowOfStep(int number) const {
        int first = 1;
        for (Row row : order) {
            if (number < first + RowLength(row))
                return row;
            first += RowLength(row);
        }
        return Row::Answer;
    }
    constexpr Column ColumnOfStep(int number) const {
        int first = 1;
        for (Row row : order) {
            if (number < first + RowLength(row))
                return Column(int(LastColumn(row)) + number - first);
            first += RowLength(row);
        }
        return Column::Thousands;
    }

    // Where step `number` (1..10) is written.
    constexpr Place PlaceOfStep(int number) const {
        return {RowOfStep(number), ColumnOfStep(number)};
    }

    // The step written at a place; 0 for a place no step writes.
    constexpr int StepAt(Place place) const {
        for (int number = 1; number <= StepCount; ++number)
            if (PlaceOfStep(number) == place)
                return number;
        return 0;
    }
};

// The worksheet of English-speaking schools (and of the others that stack the factors): the
// upper row multiplies by the ones, the lower row by the tens and starts a column further left.
inline constexpr WorksheetLayout EnglishLayout{
    {0, 1}, {Row::First, Row::Second, Row::Answer}, ShiftMark::None};

// The same worksheet as French, Italian and Dutch children write it, with a 0 in the ones of the
// shifted row, and as many Spanish children write it, with a dot there.
inline constexpr WorksheetLayout ZeroShiftLayout = EnglishLayout.WithShiftMark(ShiftMark::Zero);
inline constexpr WorksheetLayout DotShiftLayout = EnglishLayout.WithShiftMark(ShiftMark::Dot);

// The worksheet of schools in Germany: the upper row multiplies by the tens and ends under
// them, the lower row by the ones, one column further right, ending under the ones. The order
// of work is the English one; only the columns the rows stand in differ.
inline constexpr WorksheetLayout GermanLayout{
    {1, 0}, {Row::First, Row::Second, Row::Answer}, ShiftMark::None};

} // namespace PaperMethod
