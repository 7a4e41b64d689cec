#include "worksheet.h"

#include "colors.h"
#include "karvelf1.h"
#include "translations.h"

#include <array>

using namespace PaperMethod;

namespace {

// English first: a language without a row of its own gets it. In the schools that shift the
// lower row left, the French, Italian and Dutch write a 0 in the place it leaves empty and many
// Spanish teachers a dot; Brazilian children leave it empty, having taken the place for a plus
// sign too often. German schools shift the other way, into no place a mark would fill. English
// keeps the bold X it has always shown; the translations write the sign their schools write.
constexpr std::array<SchoolWorksheet, 7> kWorksheets{{
    {"en", &EnglishLayout, "X"},
    {"de", &GermanLayout, "\xC2\xB7"},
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

// The German exercise book: the problem on one line, 347 · 26, ruled off beneath; each row of
// products ends under the multiplier digit it multiplies by, the answer under the lower row,
// the two rows ruled off from it. The problem's line stands below the score, which a score of
// any length at any font would otherwise run into.
const WorksheetGeometry kGermanGeometry{
    &GermanLayout,
    {QPoint(80, 144), QPoint(128, 144), QPoint(176, 144), QPoint(248, 144), QPoint(296, 144)},
    QPoint(232, 160),
    {296, 248, 200, 152},
    {208, 248, 312},
    QRect(80, 184, 256, 6),
    QRect(152, 288, 184, 6)};

const WorksheetGeometry *GeometryOf(const WorksheetLayout &layout) {
    return &layout == kGermanGeometry.layout ? &kGermanGeometry : nullptr;
}

constexpr std::array<Row, 3> kRows{Row::First, Row::Second, Row::Answer};

} // namespace

// Before the form scales to the learner's font: every place here is in layout pixels.
void TKarvelf1::SetUpWorksheet() {
    school = &WorksheetInForce();
    worksheetLayout = *school->layout;
    PlaceWorksheet();
    if (school != &EnglishWorksheet()) {
        // Centred where the English X stands, or where the geometry puts it: on the true
        // centre, which QRect::center() rounds half a pixel up and to the left, so that a sign
        // as wide as the X would stand a pixel off it.
        const WorksheetGeometry *geometry = GeometryOf(*school->layout);
        const QPointF centre =
            geometry ? QPointF(geometry->signCentre) : QRectF(Label6->geometry()).center();
        Label6->setText(school->Sign());
        Label6->move(qRound(centre.x() - Label6->width() / 2.0),
                     qRound(centre.y() - Label6->height() / 2.0));
    }
    NameWorkBoxes();
    ShowShiftMark();
}

void TKarvelf1::PlaceWorksheet() {
    const WorksheetGeometry *geometry = GeometryOf(*school->layout);
    if (!geometry)
        return;
    for (int k = 1; k <= 5; ++k)
        EditBox(k)->setGeometry(QRect(geometry->factorBoxes[std::size_t(k - 1)], kBox));
    for (Row row : kRows)
        for (int place = 0; place < WorksheetLayout::RowLength(row); ++place) {
            const auto column = std::size_t(int(worksheetLayout.LastColumn(row)) + place);
            EditBox(worksheetLayout.RowBoxes(row)[place])
                ->setGeometry(
                    QRect(QPoint(geometry->columnLeft[column], geometry->rowTop[std::size_t(row)]),
                          kBox));
        }
    Panel1->setGeometry(geometry->ruleUnderProblem);
    Panel1->setAccessibleName(tr("rule under the problem"));
    Panel2->setGeometry(geometry->ruleUnderRows);
}

// Each work box by its row and column, as the layout in force puts it.
void TKarvelf1::NameWorkBoxes() {
    for (Row row : kRows)
        for (int place = 0; place < WorksheetLayout::RowLength(row); ++place) {
            const Column column = Column(int(worksheetLayout.LastColumn(row)) + place);
            EditBox(worksheetLayout.RowBoxes(row)[place])
                ->setAccessibleName(WorkBoxName(row, column));
        }
}

QString TKarvelf1::WorkBoxName(Row row, Column column) const {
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
void TKarvelf1::ShowShiftMark() {
    const QString mark = school->ShiftMark();
    if (mark.isEmpty() || worksheetLayout.LowerRowShift() != Shift::Left)
        return;
    const TEdit *onesColumn = EditBox(worksheetLayout.Box(Row::Answer, Column::Ones));
    const TEdit *lowerRow = EditBox(worksheetLayout.RowBoxes(Row::Second)[0]);
    laShiftMark = new TLabel(centralWidget());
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
    for (int place = 0; place < WorksheetLayout::RowLength(Row::Second); ++place) {
        TEdit *box = EditBox(worksheetLayout.RowBoxes(Row::Second)[place]);
        box->setAccessibleDescription(box->accessibleDescription() + QStringLiteral("; ") + said);
    }
    laShiftMark->show();
}
