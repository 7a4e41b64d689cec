#include "karvelf1.h"

#include "controls.h"

#include <utility>

// What a teacher at the board points at while working a step: the two digits being worked,
// and a carry written small above the digit it will be added to, as children write it. Shown
// by F2 and by F1's working; the marks go with the next move, a carry once the step that adds
// it is done or the problem moves on. Nothing here is drawn for a learner who never asks.

using namespace PaperMethod;

namespace {

// A carry's digit, in layout pixels: about two thirds of a box's digit.
constexpr int kCarryFontPixels = 12;

} // namespace

// Which box shows which digit of the worksheet: the problem's own boxes by their place in the
// layout (the hundreds on the left), the rows' and the answer's by the method's steps that
// write them.
TEdit *TKarvelf1::MultiplicandBox(Column column) const {
    Q_ASSERT(column != Column::Thousands);
    return EditBox(3 - int(column));
}

TEdit *TKarvelf1::MultiplierBox(Column column) const {
    Q_ASSERT(column == Column::Ones || column == Column::Tens);
    return EditBox(5 - int(column));
}

TEdit *TKarvelf1::RowBox(Row row, Column column) const {
    for (const Step &s : WorkOut({N[1], N[2]}, worksheetLayout))
        if (s.row == row && s.column == column)
            return EditBox(s.box);
    return nullptr;
}

QList<TEdit *> TKarvelf1::WorkedBoxes(const Step &s) const {
    if (s.work == Work::Product)
        return {MultiplicandBox(s.multiplicandColumn), MultiplierBox(s.multiplierColumn)};
    // A 0 the school writes in the shifted row's empty place is a digit of the sum, in no box.
    QList<TEdit *> boxes;
    for (Row row : {Row::First, Row::Second})
        if (TEdit *box = RowBox(row, s.column))
            boxes << box;
    return boxes;
}

// The step's two digits take the mark, and its carries are shown: the one it adds, while it is
// being worked, and the one it passes on.
void TKarvelf1::PointAt(const Step &s, Pointer by) {
    Unmark();
    if (carriesN1 != N[1] || carriesN2 != N[2]) {
        carriesShown.reset();
        carriesN1 = N[1];
        carriesN2 = N[2];
    }
    pointedBy = by;
    pointedStep = s.number;
    for (TEdit *box : WorkedBoxes(s)) {
        pointedBoxes << box;
        pointedBoxColours << box->color();
        box->setColor(clWorkMark);
        // A given digit keeps its colour under the mark (PaintGiven leaves a pointed box be).
        for (int k = FirstWorkBox; k <= LastWorkBox; ++k) {
            if (EditBox(k) != box || !GivenBox(k))
                continue;
            QPalette p = box->palette();
            p.setColor(QPalette::Text, kGivenText);
            box->setPalette(p);
        }
    }
    if (s.carryIn)
        carriesShown.set(std::size_t(s.number - 1));
    if (s.carryOut && IsStep(s.number + 1))
        carriesShown.set(std::size_t(s.number));
    PlaceCarries();
}

// What F2 pointed at goes with any move; what F1's working pointed at, with the learner's.
void TKarvelf1::StopPointing(Pointer by) {
    if (pointedBy == by) {
        Unmark();
        pointedBy = Pointer::None;
        pointedStep = 0;
    }
    PlaceCarries();
}

void TKarvelf1::ForgetPointing() {
    Unmark();
    pointedBy = Pointer::None;
    pointedStep = 0;
    carriesShown.reset();
    PlaceCarries();
}

// A box that still wears the mark gets back what it wore; one the drill has recoloured since
// (a move, a new problem) keeps its new colour. A given box gets its own look back.
void TKarvelf1::Unmark() {
    if (pointedBoxes.isEmpty())
        return;
    for (qsizetype i = 0; i < pointedBoxes.size(); ++i)
        if (TEdit *box = pointedBoxes[i]; box && box->color() == clWorkMark)
            box->setColor(pointedBoxColours[i]);
    pointedBoxes.clear();
    pointedBoxColours.clear();
    PaintGiven();
}

// The carries shown and not yet used, each above the upper digit of the step that adds it.
void TKarvelf1::PlaceCarries() {
    if (carriesShown.none() && carryLabels.isEmpty())
        return;
    QList<std::pair<TEdit *, int>> carries;
    if (!PanelOpen() && carriesN1 == N[1] && carriesN2 == N[2]) {
        const Steps steps = WorkOut({N[1], N[2]}, worksheetLayout);
        for (int from = 1; from < StepCount; ++from) {
            const Step &adding = steps[std::size_t(from)];
            const bool needed = Progress <= adding.number || pointedStep == adding.number;
            if (carriesShown.test(std::size_t(from)) && adding.carryIn && needed)
                carries.push_back({WorkedBoxes(adding).constFirst(), adding.carryIn});
        }
    }
    for (qsizetype i = 0; i < carries.size(); ++i) {
        if (i == carryLabels.size()) {
            auto *label = new TLabel(centralWidget());
            label->setObjectName(QStringLiteral("laCarry"));
            label->setAutoSize(true);
            // Written on the sheet, not a control: clicks go through, the focus never comes.
            label->setAttribute(Qt::WA_TransparentForMouseEvents);
            label->setFocusPolicy(Qt::NoFocus);
            carryLabels << label;
        }
        const auto [box, digit] = carries[i];
        TLabel *label = carryLabels[i];
        QFont font = box->font();
        font.setPixelSize(ToPixels(kCarryFontPixels));
        if (label->font() != font)
            label->setFont(font);
        label->setText(QString::number(digit));
        label->move(box->x() + (box->width() - label->width()) / 2, box->y() - label->height());
        label->show();
    }
    for (qsizetype i = carries.size(); i < carryLabels.size(); ++i)
        carryLabels[i]->hide();
}
