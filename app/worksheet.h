#pragma once

#include "papersteps.h"
#include "worksheetlayout.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <bitset>

class QObject;
class QWidget;
class TEdit;
class TLabel;
class TPanel;

// A school's way of writing the problem down: the method's layout (the order of work and the
// columns the rows stand in) and the marks the school writes besides the digits. Where each box
// is drawn follows from the layout (Sheet::SetUp); a new school is one row of the
// table in worksheet.cpp, and a new layout that row plus its geometry.
struct SchoolWorksheet {
    const char *name; // as the command line takes it, and the translation of that language
    const PaperMethod::WorksheetLayout *layout;
    const char *sign;      // the multiplication sign, UTF-8
    const char *shiftMark; // written in the shifted row's empty place; "" for nothing

    QString Sign() const { return QString::fromUtf8(sign); }
    QString ShiftMark() const { return QString::fromUtf8(shiftMark); }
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

    TEdit *Box(int k) const;                                 // Edit1..Edit15 by number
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
    bool IsGiven(int k) const { return k >= 6 && k <= 15 && m_given.test(std::size_t(k)); }
    const Boxes &Given() const { return m_given; }

private:
    void Place(TPanel *ruleUnderProblem, TPanel *ruleUnderRows);
    void NameWorkBoxes();
    void ShowShiftMark(QWidget *paper);

    const SchoolWorksheet *m_school = nullptr;
    PaperMethod::WorksheetLayout m_layout = PaperMethod::EnglishLayout;
    std::array<TEdit *, 15> m_boxes{};
    TLabel *m_shiftMark = nullptr;
    Boxes m_given;
};
