#pragma once

#include "papersteps.h"

#include <QList>
#include <QPointer>

#include <bitset>

#include "colors.h"

class ExerciseView;
class Sheet;
class TEdit;
class TForm;
class TLabel;

// What a teacher at the board points at while working a step: the two digits being worked,
// and a carry written small where the school's children write it (the sheet says where, or
// that it is kept in the head). Shown by F2 and by F1's working; the marks go with the next
// move, a carry once the step that adds it is done, the problem is finished or moves on. Nothing
// here is drawn for a learner who never asks.
//
// A given digit keeps its own look under the mark; whoever paints the given digits asks
// Points() and repaints them when a call here says it took a mark away.
class Pointing {
public:
    enum class By : quint8 { None, ShowMe, Hint };

    void SetUp(const ExerciseView *exercise, const Sheet *sheet, TForm *form);

    // The step's two digits take the mark, and its carries are shown: the one it adds, while it
    // is being worked, and the one it passes on. Nothing may wear the mark yet (Unmark first).
    void PointAt(const PaperMethod::Step &s, By by);
    // What F2 pointed at goes with any move; what F1's working pointed at, with the learner's.
    // True when a mark was taken away.
    bool Stop(By by, bool panelOpen);
    // A new problem: nothing pointed at, no carry shown. True when a mark was taken away.
    bool Forget(bool panelOpen);
    // A box that still wears the mark gets back what it wore; one the drill has recoloured
    // since (a move, a new problem) keeps its new colour. True when a mark was taken away.
    bool Unmark();
    // The carries shown and not yet used, each where the school writes it.
    void PlaceCarries(bool panelOpen);

    bool Points(const TEdit *box) const;

private:
    const ExerciseView *m_exercise = nullptr;
    const Sheet *m_sheet = nullptr;
    TForm *m_form = nullptr;
    By m_by = By::None;
    int m_step = 0; // the step whose digits wear the mark
    QList<QPointer<TEdit>> m_boxes;
    QList<TColor> m_boxColours;                             // what each wore before
    std::bitset<PaperMethod::StepCount + 1> m_carriesShown; // the steps whose carry was shown
    PaperMethod::Problem m_carriesOf{};                     // the problem they were shown in
    QList<TLabel *> m_carryLabels;                          // built when a carry is first shown
};
