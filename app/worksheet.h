#pragma once

#include "papersteps.h"
#include "worksheetlayout.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <bitset>
#include <optional>

class QObject;
class QPoint;
class QSize;
class QWidget;
class TEdit;
class TLabel;
class TPanel;

// A school's way of writing the problem down: the method's layout (the order of work and the
// columns the rows stand in) and the marks the school writes besides the digits. Where each box
// is drawn follows from the layout (Sheet::SetUp); a new school is one row of the
// table in worksheet.cpp, and a new layout that row plus its geometry.
struct SchoolWorksheet {
    // Where a carry a teacher shows is written: a product's small above the multiplicand's digit
    // it is added to, or kept in the head (the words then say to remember it); a sum's small
    // above the column's top digit, or small under its last row, just above the line. Either
    // goes once it is used, and at the latest when the problem is done: a crossed-out digit on a
    // screen is clutter.
    enum class ProductCarry : quint8 { AboveDigit, InHead };
    enum class SumCarry : quint8 { AboveColumn, UnderLastRow };

    const char *name; // as the command line takes it, and the translation of that language
    const PaperMethod::WorksheetLayout *layout;
    const char *sign; // the multiplication sign, UTF-8
    ProductCarry productCarry = ProductCarry::AboveDigit;
    SumCarry sumCarry = SumCarry::AboveColumn;

    QString Sign() const { return QString::fromUtf8(sign); }
    // What the layout writes in the shifted row's empty place; empty for nothing.
    QString ShiftMark() const;
};

// The English worksheet, as the window has always drawn it.
const SchoolWorksheet &EnglishWorksheet();

// The worksheet of a school by its name ("de", "pt_BR"); nullptr for none.
const SchoolWorksheet *FindWorksheet(const QString &name);

// Every name FindWorksheet knows, in the order a list of them shows.
QStringList WorksheetNames();

// The worksheet of the schools whose language Karvel shows ("de", "pt_BR" as
// InstallTranslations gives it; empty for English). A language without a worksheet of its own
// gets the English one.
const SchoolWorksheet &WorksheetForLanguage(const QString &language);

// Chosen on the command line, the worksheet holds whatever the language; nullptr goes back to
// following the language.
void ChooseWorksheet(const SchoolWorksheet *worksheet);

// The worksheet a window opened now draws: the one chosen, else the language's.
const SchoolWorksheet &WorksheetInForce();

// Which answer box stands at each place of the rows: the boxes run as the learner reads them,
// left to right and row by row (Edit6..Edit8 the upper row, Edit9..Edit11 the lower row,
// Edit12..Edit15 the answer), whatever columns a layout stands the rows in, so that a row's
// boxes follow one another, the tab order runs with the work, and a step keeps its box in every
// layout that works the rows in the same order. By row, from the row's last digit to the left.
inline constexpr std::array<std::array<int, 4>, 3> kRowBoxes{
    {{8, 7, 6, 0}, {11, 10, 9, 0}, {15, 14, 13, 12}}};
inline constexpr int kFirstWorkBox = 6;
inline constexpr int kLastWorkBox = 15;

// The box at a place of a layout's paper; 0 where the layout has no digit.
constexpr int BoxNumber(const PaperMethod::WorksheetLayout &layout, PaperMethod::Place place) {
    const int i = layout.PlaceInRow(place);
    return i < 0 ? 0 : kRowBoxes[std::size_t(place.row)][std::size_t(i)];
}

// The box step `number` is written in; 0 for no step.
constexpr int StepBoxNumber(const PaperMethod::WorksheetLayout &layout, int number) {
    return PaperMethod::IsStep(number) ? BoxNumber(layout, layout.PlaceOfStep(number)) : 0;
}

// The box of each step, indexed by the step's number; [0] is 0.
constexpr std::array<int, PaperMethod::StepCount + 1>
StepBoxNumbers(const PaperMethod::WorksheetLayout &layout) {
    std::array<int, PaperMethod::StepCount + 1> boxes{};
    for (int number = 1; number <= PaperMethod::StepCount; ++number)
        boxes[std::size_t(number)] = StepBoxNumber(layout, number);
    return boxes;
}

// The worksheet on the screen: which box stands at which place on the paper, the school's
// marks (its sign, the shifted row's mark) and where each control is drawn. It is the one place
// that maps the paper's places to the window's boxes; the rest of the window asks it.
class Sheet {
    Q_DECLARE_TR_FUNCTIONS(TKarvelf1)

public:
    // Edit1..Edit15, then the sign and the two rules, all on `paper` (the client area). Before
    // the form scales to the learner's font: every place here is in layout pixels.
    void SetUp(const SchoolWorksheet &school, const std::array<TEdit *, 15> &boxes, TLabel *sign,
               TPanel *ruleUnderProblem, TPanel *ruleUnderRows, QWidget *paper);

    const SchoolWorksheet &School() const { return *m_school; }
    const PaperMethod::WorksheetLayout &Layout() const { return m_layout; }

    TEdit *Box(int k) const; // Edit1..Edit15 by number
    // The ten answer boxes, Edit6..Edit15 in that order.
    const std::array<TEdit *, 10> &WorkBoxes() const { return m_workBoxes; }
    int BoxNumber(PaperMethod::Place place) const { return ::BoxNumber(m_layout, place); }
    int StepBoxNumber(int step) const { return ::StepBoxNumber(m_layout, step); }
    TEdit *StepBox(int step) const;                          // nullptr for no step
    int StepOfBox(const QObject *box) const;                 // 0 for a box that holds no step
    PaperMethod::Place PlaceOfBox(const QObject *box) const; // a work box's place
    TEdit *BoxAt(PaperMethod::Place place) const;            // nullptr: no digit there
    // The problem's own boxes by their column (the hundreds on the left).
    TEdit *MultiplicandBox(PaperMethod::Column column) const;
    TEdit *MultiplierBox(PaperMethod::Column column) const;
    // The two digits a step works, the upper first.
    QList<TEdit *> WorkedBoxes(const PaperMethod::Step &s) const;

    QString WorkBoxName(PaperMethod::Row row, PaperMethod::Column column) const;
    // The school's mark in the shifted row's empty place; nullptr for none.
    TLabel *ShiftMark() const { return m_shiftMark; }
    // Where the carry step `adding` adds is written, as the school writes it, for a carry's
    // digit of `size`: its top left corner; none for a carry kept in the head.
    std::optional<QPoint> CarryPlace(const PaperMethod::Step &adding, const QSize &size) const;
    // The marks go with the worksheet when the information panel covers it.
    void ShowMarks(bool shown) const;

    // Digits the program wrote itself in the answer boxes. Written with the box's events held
    // back: a digit the program writes is no move, so the handlers neither judge it nor touch
    // the message lines. Read-only from then on, so that no key, paste or cut can change it.
    using Boxes = std::bitset<16>; // by box number
    void Give(int k, int digit);
    // The learner's to type into again; `cleared` empties it and makes it silver, to be worked
    // again, else it keeps its digit.
    void Release(int k, bool cleared);
    // A new problem: every answer box the learner's.
    void ReleaseAll();
    bool IsGiven(int k) const {
        return k >= kFirstWorkBox && k <= kLastWorkBox && m_given.test(std::size_t(k));
    }
    bool IsGiven(const QObject *box) const;
    const Boxes &Given() const { return m_given; }

private:
    void Place(TPanel *ruleUnderProblem, TPanel *ruleUnderRows);
    void NameWorkBoxes();
    void ShowShiftMark(QWidget *paper);

    const SchoolWorksheet *m_school = nullptr;
    PaperMethod::WorksheetLayout m_layout = PaperMethod::EnglishLayout;
    std::array<TEdit *, 15> m_boxes{};
    std::array<TEdit *, 10> m_workBoxes{};
    TLabel *m_shiftMark = nullptr;
    TPanel *m_ruleUnderRows = nullptr;
    Boxes m_given;
};
