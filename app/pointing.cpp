#include "pointing.h"

#include "boxcolours.h"
#include "controls.h"
#include "exerciseview.h"
#include "tedit.h"
#include "tform.h"
#include "tlabel.h"
#include "worksheet.h"

#include <optional>

using namespace PaperMethod;

namespace {

// A carry's digit, in layout pixels: about two thirds of a box's digit.
constexpr int kCarryFontPixels = 12;

bool SameProblem(const Problem &a, const Problem &b) {
    return a.multiplicand == b.multiplicand && a.multiplier == b.multiplier;
}

} // namespace

void Pointing::SetUp(const ExerciseView *exercise, const Sheet *sheet, TForm *form) {
    m_exercise = exercise;
    m_sheet = sheet;
    m_form = form;
}

void Pointing::PointAt(const Step &s, By by) {
    if (!SameProblem(m_carriesOf, m_exercise->Problem())) {
        m_carriesShown.reset();
        m_carriesOf = m_exercise->Problem();
    }
    m_by = by;
    m_step = s.number;
    for (TEdit *box : m_sheet->WorkedBoxes(s)) {
        m_boxes << box;
        m_boxColours << box->color();
        box->setColor(clWorkMark);
        // A given digit keeps its colour under the mark (the given digits' painter leaves a
        // pointed box be).
        if (m_sheet->IsGiven(box)) {
            QPalette p = box->palette();
            p.setColor(QPalette::Text, kGivenText);
            box->setPalette(p);
        }
    }
    if (s.carryIn)
        m_carriesShown.set(std::size_t(s.number - 1));
    if (s.carryOut && IsStep(s.number + 1))
        m_carriesShown.set(std::size_t(s.number));
    // Pointing happens only with the worksheet showing.
    PlaceCarries(false);
}

bool Pointing::Stop(By by, bool panelOpen) {
    bool unmarked = false;
    if (m_by == by) {
        unmarked = Unmark();
        m_by = By::None;
        m_step = 0;
    }
    PlaceCarries(panelOpen);
    return unmarked;
}

bool Pointing::Forget(bool panelOpen) {
    const bool unmarked = Unmark();
    m_by = By::None;
    m_step = 0;
    m_carriesShown.reset();
    PlaceCarries(panelOpen);
    return unmarked;
}

bool Pointing::Unmark() {
    if (m_boxes.isEmpty())
        return false;
    for (qsizetype i = 0; i < m_boxes.size(); ++i)
        if (TEdit *box = m_boxes[i]; box && box->color() == clWorkMark)
            box->setColor(m_boxColours[i]);
    m_boxes.clear();
    m_boxColours.clear();
    return true;
}

bool Pointing::Points(const TEdit *box) const {
    for (const QPointer<TEdit> &pointed : m_boxes)
        if (pointed == box)
            return true;
    return false;
}

void Pointing::PlaceCarries(bool panelOpen) {
    if (m_carriesShown.none() && m_carryLabels.isEmpty())
        return;
    struct Carry {
        Step adding;
        const TEdit *box; // the box whose font it is written in
    };
    QList<Carry> carries;
    // Shown until the step that adds it is done, or while that step wears the mark, and never
    // on a finished problem.
    if (!panelOpen && m_exercise->State() != Done &&
        SameProblem(m_carriesOf, m_exercise->Problem())) {
        const Steps steps = m_exercise->Steps();
        for (int from = 1; from < StepCount; ++from) {
            const Step &adding = steps[std::size_t(from)];
            const bool needed = m_exercise->Progress() <= adding.number || m_step == adding.number;
            if (m_carriesShown.test(std::size_t(from)) && adding.carryIn && needed)
                carries.push_back({adding, m_sheet->WorkedBoxes(adding).constFirst()});
        }
    }
    qsizetype shown = 0;
    for (const Carry &carry : carries) {
        if (shown == m_carryLabels.size()) {
            auto *label = new TLabel(m_form->centralWidget());
            label->setObjectName(QStringLiteral("laCarry"));
            label->setAutoSize(true);
            // Written on the sheet, not a control: clicks go through, the focus never comes.
            label->setAttribute(Qt::WA_TransparentForMouseEvents);
            label->setFocusPolicy(Qt::NoFocus);
            m_carryLabels << label;
        }
        TLabel *label = m_carryLabels[shown];
        QFont font = carry.box->font();
        font.setPixelSize(m_form->ToPixels(kCarryFontPixels));
        if (label->font() != font)
            label->setFont(font);
        label->setText(QString::number(carry.adding.carryIn));
        const std::optional<QPoint> place = m_sheet->CarryPlace(carry.adding, label->size());
        if (!place)
            continue; // kept in the head
        label->move(*place);
        label->show();
        ++shown;
    }
    for (qsizetype i = shown; i < m_carryLabels.size(); ++i)
        m_carryLabels[i]->hide();
}
