#include "worksheet.h"

#include "boxcolours.h"
#include "colors.h"
#include "tedit.h"
#include "tlabel.h"
#include "tpanel.h"
#include "translations.h"

#include <QSignalBlocker>

#include <array>

using namespace PaperMethod;

namespace {

// English first: a language without a row of its own gets it. In the schools that shift the
// lower row left, the French, Italian and Dutch write a 0 in the place it leaves empty and many
// Spanish teachers a dot; Brazilian children leave it empty, having taken the place for a plus
// sign too often. German schools shift the other way, into no place a mark would fill. English
// keeps the bold X it has always shown; the translations write the sign their schools write.
// German children keep a product's carry in the head ("merke 3") and write nothing over the
// factors, and write a sum's carry small under the lower row, just above the line; the others
// write both small above.
using ProductCarry = SchoolWorksheet::ProductCarry;
using SumCarry = SchoolWorksheet::SumCarry;
constexpr std::array<SchoolWorksheet, 7> kWorksheets{{
    {"en", &EnglishLayout, "X"},
    {"de", &GermanLayout, "\xC2\xB7", ProductCarry::InHead, SumCarry::UnderLastRow},
    {"es", &DotShiftLayout, "\xC3\x97"},
    {"fr", &ZeroShiftLayout, "\xC3\x97"},
    {"it", &ZeroShiftLayout, "\xC3\x97"},
    {"nl", &ZeroShiftLayout, "\xC3\x97"},
    {"pt_BR", &EnglishLayout, "\xC3\x97"},
}};

const SchoolWorksheet *chosen = nullptr;

} // namespace

QString SchoolWorksheet::ShiftMark() const {
    switch (layout->shiftMark) {
    case PaperMethod::ShiftMark::Zero:
        return QStringLiteral("0");
    case PaperMethod::ShiftMark::Dot:
        return QStringLiteral(".");
    case PaperMethod::ShiftMark::None:
        break;
    }
    return {};
}

const SchoolWorksheet &EnglishWorksheet() {
    return kWorksheets.front();
}

const SchoolWorksheet *FindWorksheet(const QString &name) {
    for (const SchoolWorksheet &worksheet : kWorksheets)
        if (name == QLatin1String(worksheet.name))
            return &worksheet;
    return nullptr;
}

QStringList WorksheetNames() {
    QStringList names;
    for (const SchoolWorksheet &worksheet : kWorksheets)
        names << QString::fromLatin1(worksheet.name);
    names.sort();
    return names;
}

const SchoolWorksheet &WorksheetForLanguage(const QString &language) {
    const SchoolWorksheet *worksheet = FindWorksheet(language);
    return worksheet ? *worksheet : EnglishWorksheet();
}

void ChooseWorksheet(const SchoolWorksheet *worksheet) {
    chosen = worksheet;
}

const SchoolWorksheet &WorksheetInForce() {
    return chosen ? *chosen : WorksheetForLanguage(InstalledLanguage());
}

// The window's side: the boxes where the layout puts them, the school's marks, and the names a
// screen reader gives the boxes by the rows they stand in.

namespace {

// Where a layout's controls stand, in layout pixels. The English worksheet is the one the
// window's .ui draws, pixel for pixel; another layout gives its places here.
struct WorksheetGeometry {
    const WorksheetLayout *layout;
    std::array<QPoint, 5> factorBoxes; // Edit1..Edit5
    QPoint signCentre;
    std::array<int, 4> columnLeft; // by Column: the ones, tens, hundreds and thousands
    std::array<int, 3> rowTop;     // by Row: the upper row, the lower row, the answer
    QRect ruleUnderProblem;        // Panel1
    QRect ruleUnderRows;           // Panel2
};

constexpr QSize kBox(40, 32);

// The German exercise book, squared paper: the problem on one line, 347 · 26, every digit and
// the dot in a square of its own, ruled off beneath; each row of products ends under the
// multiplier digit it multiplies by, the answer under the lower row, the rows and the factors in
// the same columns, and the two rows ruled off from the answer with room above the rule for a
// sum's carry, which German children write there. The problem's line stands below the score,
// which a score of any length at any font would otherwise run into. Each rule spans the columns
// it rules off.
constexpr int kGermanColumn = 48; // a box and the gap to the next
constexpr int kGermanOnes = 296;
constexpr int GermanColumnLeft(int fromOnes) {
    return kGermanOnes - fromOnes * kGermanColumn;
}
const WorksheetGeometry kGermanGeometry{
    &GermanLayout,
    // 347 in the three columns left of the dot's, 26 in the tens and the ones.
    {QPoint(GermanColumnLeft(5), 144), QPoint(GermanColumnLeft(4), 144),
     QPoint(GermanColumnLeft(3), 144), QPoint(GermanColumnLeft(1), 144),
     QPoint(GermanColumnLeft(0), 144)},
    QPoint(GermanColumnLeft(2) + kBox.width() / 2, 160),
    {GermanColumnLeft(0), GermanColumnLeft(1), GermanColumnLeft(2), GermanColumnLeft(3)},
    {208, 248, 320},
    QRect(GermanColumnLeft(5), 184, 5 * kGermanColumn + kBox.width(), 6),
    QRect(GermanColumnLeft(3), 296, 3 * kGermanColumn + kBox.width(), 6)};

const WorksheetGeometry *GeometryOf(const WorksheetLayout &layout) {
    return &layout == kGermanGeometry.layout ? &kGermanGeometry : nullptr;
}

} // namespace

void Sheet::SetUp(const SchoolWorksheet &school, const std::array<TEdit *, 15> &boxes, TLabel *sign,
                  TPanel *ruleUnderProblem, TPanel *ruleUnderRows, QWidget *paper) {
    m_school = &school;
    m_layout = *school.layout;
    m_boxes = boxes;
    m_ruleUnderRows = ruleUnderRows;
    for (int k = kFirstWorkBox; k <= kLastWorkBox; ++k)
        m_workBoxes[std::size_t(k - kFirstWorkBox)] = Box(k);
    Place(ruleUnderProblem, ruleUnderRows);
    if (m_school != &EnglishWorksheet()) {
        // Centred where the English X stands, or where the geometry puts it: on the true
        // centre, which QRect::center() rounds half a pixel up and to the left, so that a sign
        // as wide as the X would stand a pixel off it.
        const WorksheetGeometry *geometry = GeometryOf(*m_school->layout);
        const QPointF centre =
            geometry ? QPointF(geometry->signCentre) : QRectF(sign->geometry()).center();
        sign->setText(m_school->Sign());
        sign->move(qRound(centre.x() - sign->width() / 2.0),
                   qRound(centre.y() - sign->height() / 2.0));
    }
    NameWorkBoxes();
    ShowShiftMark(paper);
}

void Sheet::Place(TPanel *ruleUnderProblem, TPanel *ruleUnderRows) {
    const WorksheetGeometry *geometry = GeometryOf(*m_school->layout);
    if (!geometry)
        return;
    for (int k = 1; k <= 5; ++k)
        Box(k)->setGeometry(QRect(geometry->factorBoxes[std::size_t(k - 1)], kBox));
    for (int step = 1; step <= StepCount; ++step) {
        const PaperMethod::Place place = m_layout.PlaceOfStep(step);
        StepBox(step)->setGeometry(QRect(QPoint(geometry->columnLeft[std::size_t(place.column)],
                                                geometry->rowTop[std::size_t(place.row)]),
                                         kBox));
    }
    ruleUnderProblem->setGeometry(geometry->ruleUnderProblem);
    ruleUnderProblem->setAccessibleName(tr("rule under the problem"));
    ruleUnderRows->setGeometry(geometry->ruleUnderRows);
}

// Each work box by its row and column, as the layout in force puts it.
void Sheet::NameWorkBoxes() {
    for (int step = 1; step <= StepCount; ++step) {
        const PaperMethod::Place place = m_layout.PlaceOfStep(step);
        StepBox(step)->setAccessibleName(WorkBoxName(place.row, place.column));
    }
}

TEdit *Sheet::Box(int k) const {
    Q_ASSERT(k >= 1 && k <= 15);
    return m_boxes[std::size_t(k - 1)];
}

TEdit *Sheet::StepBox(int step) const {
    return IsStep(step) ? Box(StepBoxNumber(step)) : nullptr;
}

int Sheet::StepOfBox(const QObject *box) const {
    for (int step = 1; step <= StepCount; ++step)
        if (StepBox(step) == box)
            return step;
    return 0;
}

PaperMethod::Place Sheet::PlaceOfBox(const QObject *box) const {
    return m_layout.PlaceOfStep(StepOfBox(box));
}

TEdit *Sheet::BoxAt(PaperMethod::Place place) const {
    const int k = BoxNumber(place);
    return k ? Box(k) : nullptr;
}

// The problem's own boxes by their place in the layout (the hundreds on the left).
TEdit *Sheet::MultiplicandBox(Column column) const {
    Q_ASSERT(column != Column::Thousands);
    return Box(3 - int(column));
}

TEdit *Sheet::MultiplierBox(Column column) const {
    Q_ASSERT(column == Column::Ones || column == Column::Tens);
    return Box(5 - int(column));
}

QList<TEdit *> Sheet::WorkedBoxes(const Step &s) const {
    if (s.work == Work::Product)
        return {MultiplicandBox(s.multiplicandColumn), MultiplierBox(s.multiplierColumn)};
    // A 0 the school writes in the shifted row's empty place is a digit of the sum, in no box.
    QList<TEdit *> boxes;
    for (Row row : {Row::First, Row::Second})
        if (TEdit *box = BoxAt({row, s.column}))
            boxes << box;
    return boxes;
}

std::optional<QPoint> Sheet::CarryPlace(const Step &adding, const QSize &size) const {
    const auto centredOn = [&](const QWidget *box, int bottom) {
        return QPoint(box->x() + (box->width() - size.width()) / 2, bottom - size.height());
    };
    if (adding.work == Work::Product) {
        if (m_school->productCarry == SchoolWorksheet::ProductCarry::InHead)
            return std::nullopt;
        const TEdit *digit = MultiplicandBox(adding.multiplicandColumn);
        return centredOn(digit, digit->y());
    }
    if (m_school->sumCarry == SchoolWorksheet::SumCarry::UnderLastRow)
        return centredOn(BoxAt({Row::Answer, adding.column}), m_ruleUnderRows->y());
    const TEdit *top = WorkedBoxes(adding).constFirst();
    return centredOn(top, top->y());
}

void Sheet::ShowMarks(bool shown) const {
    if (m_shiftMark)
        m_shiftMark->setVisible(shown);
}

void Sheet::Give(int k, int digit) {
    TEdit *box = Box(k);
    {
        const QSignalBlocker quiet(box);
        box->setText(QString::number(digit));
    }
    box->setReadOnly(true);
    m_given.set(std::size_t(k));
}

void Sheet::Release(int k, bool cleared) {
    TEdit *box = Box(k);
    if (cleared) {
        const QSignalBlocker quiet(box);
        box->setText(QString());
    }
    m_given.reset(std::size_t(k));
    box->setReadOnly(false);
    if (cleared)
        box->setColor(clSilver);
}

bool Sheet::IsGiven(const QObject *box) const {
    for (int k = kFirstWorkBox; k <= kLastWorkBox; ++k)
        if (Box(k) == box)
            return IsGiven(k);
    return false;
}

void Sheet::ReleaseAll() {
    for (TEdit *box : m_workBoxes)
        box->setReadOnly(false);
    m_given.reset();
}

QString Sheet::WorkBoxName(Row row, Column column) const {
    switch (row) {
    case Row::First:
        switch (column) {
        case Column::Ones:
            return tr("first row, units digit");
        case Column::Tens:
            return tr("first row, tens digit");
        case Column::Hundreds:
            return tr("first row, hundreds digit");
        case Column::Thousands:
            break;
        }
        return tr("first row, thousands digit");
    case Row::Second:
        switch (column) {
        case Column::Ones:
            return tr("second row, units digit");
        case Column::Tens:
            return tr("second row, tens digit");
        case Column::Hundreds:
            return tr("second row, hundreds digit");
        case Column::Thousands:
            break;
        }
        return tr("second row, thousands digit");
    case Row::Answer:
        break;
    }
    switch (column) {
    case Column::Ones:
        return tr("answer, units digit");
    case Column::Tens:
        return tr("answer, tens digit");
    case Column::Hundreds:
        return tr("answer, hundreds digit");
    case Column::Thousands:
        break;
    }
    return tr("answer, thousands digit");
}

// The place a row shifted left leaves empty in the ones column, marked as the school marks it:
// in the style of a digit the program wrote, but no box, so it is neither chosen nor focused.
// A screen reader hears it with the row's boxes.
void Sheet::ShowShiftMark(QWidget *paper) {
    const QString mark = m_school->ShiftMark();
    if (mark.isEmpty() || m_layout.LowerRowShift() != Shift::Left)
        return;
    const TEdit *onesColumn = BoxAt({Row::Answer, Column::Ones});
    const TEdit *lowerRow = BoxAt({Row::Second, m_layout.LastColumn(Row::Second)});
    TLabel *laShiftMark = m_shiftMark = new TLabel(paper);
    laShiftMark->setObjectName(QStringLiteral("laShiftMark"));
    laShiftMark->setFont(lowerRow->font());
    laShiftMark->setAlignment(Qt::AlignCenter);
    laShiftMark->setGeometry(QRect(QPoint(onesColumn->x(), lowerRow->y()), lowerRow->size()));
    // On the given digits' own pale blue, flat: it reads at 7.6:1 in any colour scheme, and no
    // frame makes it look like a box to click.
    QPalette p = laShiftMark->palette();
    p.setColor(QPalette::WindowText, kGivenText);
    p.setColor(QPalette::Window, ToQColor(clGiven));
    laShiftMark->setPalette(p);
    laShiftMark->setAutoFillBackground(true);
    laShiftMark->setText(mark);
    const QString said =
        mark == QLatin1String("0")
            ? tr("this row is shifted one place to the left: its ones place holds a 0")
            : tr("this row is shifted one place to the left: its ones place is marked with a dot");
    laShiftMark->setAccessibleDescription(said);
    for (int step = 1; step <= StepCount; ++step) {
        if (m_layout.RowOfStep(step) != Row::Second)
            continue;
        TEdit *box = StepBox(step);
        box->setAccessibleDescription(box->accessibleDescription() + QStringLiteral("; ") + said);
    }
    laShiftMark->show();
}
