// The window on the desktops learners have: any system font from 8 to 14 pt, light, dark and
// high-contrast colour schemes.

#include "colors.h"
#include "findtheslip.h"
#include "fit.h"
#include "languages.h"
#include "mistakes.h"
#include "testmain.h"
#include "translations.h"
#include "window.h"
#include "worksheet.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QSettings>
#include <QStyle>
#include <QTemporaryDir>

#include <cmath>
#include <functional>
#include <set>
#include <tuple>

// A face not installed for the machine is taken from the faces the build unpacked, in the row's
// own process; a face in neither fails the row with the way to get it.
#define KARVEL_WITH_FACE(face)                                                                     \
    do {                                                                                           \
        if (!(face).isEmpty() && !QFontDatabase::hasFamily(face))                                  \
            KARVEL_IN_OWN_PROCESS(                                                                 \
                {{QStringLiteral("FONTCONFIG_FILE"), QStringLiteral(KARVEL_FACES_FONTCONFIG)}});   \
        if (!(face).isEmpty())                                                                     \
            QVERIFY2(QFontDatabase::hasFamily(face),                                               \
                     qPrintable((face) + QStringLiteral(" is neither installed nor unpacked for "  \
                                                        "the tests: scripts/setup fetches its "    \
                                                        "package, and configuring the build "      \
                                                        "unpacks it")));                           \
    } while (false)

namespace {

// A qt6ct colour scheme file: per colour group, one colour per palette role in Qt's order.
QPalette Qt6ctScheme(const QString &path) {
    QPalette p;
    QSettings scheme(path, QSettings::IniFormat);
    const std::pair<const char *, QPalette::ColorGroup> groups[] = {
        {"ColorScheme/active_colors", QPalette::Active},
        {"ColorScheme/inactive_colors", QPalette::Inactive},
        {"ColorScheme/disabled_colors", QPalette::Disabled}};
    for (const auto &[key, group] : groups) {
        const QStringList colours = scheme.value(QLatin1String(key)).toStringList();
        for (int role = 0; role < colours.size() && role < QPalette::NColorRoles; ++role)
            p.setColor(group, QPalette::ColorRole(role), QColor(colours[role].trimmed()));
    }
    return p;
}

QPalette HighContrastBlack() {
    QPalette p(Qt::white, Qt::black); // window text, window
    for (auto role : {QPalette::Base, QPalette::Button, QPalette::AlternateBase})
        p.setColor(role, Qt::black);
    for (auto role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
        p.setColor(role, Qt::white);
    p.setColor(QPalette::Highlight, QColor(0x1a, 0xeb, 0xff));
    p.setColor(QPalette::HighlightedText, Qt::black);
    return p;
}

class ApplicationPalette {
public:
    explicit ApplicationPalette(const QPalette &p) : m_saved(QApplication::palette()) {
        QApplication::setPalette(p);
    }
    ~ApplicationPalette() { QApplication::setPalette(m_saved); }

private:
    QPalette m_saved;
};

// The contrast of a text with what lies behind it, read from the rendered window: the most
// common colour in the text's area is its background, the pixel furthest from it in luminance
// is the text's own colour (the inside of a stroke, clear of smoothing).
struct Reading {
    QColor background, text;
    double contrast = 1.0;
};

Reading ReadContrast(const QImage &shot, const QRect &area) {
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[shot.pixel(x, y)];
    QRgb common = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > counts.value(common, -1))
            common = it.key();
    Reading r{QColor(common), QColor(common), 1.0};
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double c = ContrastRatio(r.background, QColor(it.key()));
        if (c > r.contrast)
            r = {r.background, QColor(it.key()), c};
    }
    return r;
}

QString Describe(const QString &what, const Reading &r) {
    return QStringLiteral("%1: %2 on %3 is %4:1")
        .arg(what, r.text.name(), r.background.name())
        .arg(r.contrast, 0, 'f', 1);
}

// Every kind of hint on the help line, on 139 x 37 (973, 417, 5143) and then 147 x 32 (294,
// 441, 4704): which box, the work to do, the working with and without a carry, each slip said
// unasked as the digit is typed (the carry left out, the carry written, the carry multiplied,
// the other multiplier digit, the whole result, a fact slip, the next column, the second row's
// shift, one row only), the pointer to F1, the slip asked for, how to put it right, and the end.
// An entry that no slip explains yet leaves the pointer on the line.
void WalkThroughHints(const Window &w, const std::function<void(const QString &)> &check) {
    const auto hint = [&](const QString &state) {
        w.PressF1();
        check(QStringLiteral("hint, ") + state);
    };
    const auto enter = [&](const QString &entry) {
        w.StepBox()->selectAll();
        w.Type(w.StepBox(), entry);
        check(QStringLiteral("unasked, you wrote ") + entry);
    };
    // The right digit over a wrong one: the step is done and its hints go.
    const auto putRight = [&] {
        w.StepBox()->selectAll();
        w.Type(w.StepBox(), w.StepDigit());
    };
    const auto workTo = [&](int step) {
        while (w->Progress < step)
            w.WorkStep();
    };
    // 9 x 7: the box not chosen yet.
    hint(QStringLiteral("which box"));
    hint(QStringLiteral("working"));
    w.WorkStep();
    // 3 x 7 + 6 = 27, the box chosen: the work, then slips typed one after another: the carry
    // left out, the carry written, the carry multiplied, the other multiplier digit, one no slip
    // explains, the whole result, a digit too many, and two fact slips (4 x 7 + 6, 3 x 8 + 6).
    w.Click(w.StepBox());
    hint(QStringLiteral("the work to do"));
    for (const char *slip : {"1", "2", "3", "5", "6", "27", "47", "4", "0"})
        enter(QLatin1String(slip));
    hint(QStringLiteral("you wrote 0"));
    hint(QStringLiteral("put it right"));
    putRight();
    // 9 x 3, where the second row starts: why it starts under the tens.
    workTo(4);
    w.Click(w.StepBox());
    hint(QStringLiteral("the work to do where the second row starts"));
    hint(QStringLiteral("working where the second row starts"));
    // 3 x 3 + 2 = 11.
    workTo(5);
    hint(QStringLiteral("which box, with a carry"));
    hint(QStringLiteral("working with a carry"));
    // The ones of the answer: one digit.
    workTo(7);
    hint(QStringLiteral("which box, one digit"));
    hint(QStringLiteral("nothing to add"));
    w.WorkStep();
    // 7 + 7 = 14: the next column's 9, one row's 7 alone, the second row's 1 unshifted, the carry.
    w.Click(w.StepBox());
    hint(QStringLiteral("the work to do in a sum"));
    for (const char *slip : {"6", "7", "8", "1"})
        enter(QLatin1String(slip));
    hint(QStringLiteral("put it right in a sum"));
    putRight();
    // 9 + 1 + 1 = 11: the carry left out, the second row's 4 unshifted, the first row's 9
    // alone, the second row's 1 with the carry.
    hint(QStringLiteral("which box in a sum with a carry"));
    hint(QStringLiteral("a column with a carry"));
    w.Click(w.StepBox());
    for (const char *slip : {"0", "4", "9", "2"})
        enter(QLatin1String(slip));
    hint(QStringLiteral("put it right in a sum with a carry"));
    putRight();
    // 4 + 1: one digit and the carry.
    w.Click(w.StepBox());
    hint(QStringLiteral("the work to do with one digit and a carry"));
    hint(QStringLiteral("working with one digit and a carry"));
    w.WorkStep();
    hint(QStringLiteral("done"));

    // 147 x 32: the columns of one digit, with the box chosen first.
    ScriptedRandom script;
    ScopedRandomSource scoped(ScriptFor(147, 32, &script));
    w.Menu(w->NewProblem1);
    workTo(7);
    w.Click(w.StepBox());
    hint(QStringLiteral("the work to do in the ones"));
    workTo(10);
    w.Click(w.StepBox());
    hint(QStringLiteral("the work to do in the thousands"));
    hint(QStringLiteral("nothing to add in the thousands"));
    w.Type(w.StepBox(), QStringLiteral("9"));
    hint(QStringLiteral("you wrote 9 in the thousands"));
    hint(QStringLiteral("put it right in the thousands"));
}

// The hints on a worksheet of another layout, read from the method so that no list of entries
// has to be worked out for each: at every step of the problems given, the box, the work, each
// slip the method knows typed in turn, the whole result, how to put it right, and the end.
void WalkThroughSlips(const Window &w, const std::function<void(const QString &)> &check,
                      const QList<std::pair<int, int>> &problems) {
    for (const auto &[n1, n2] : problems) {
        if (w->N[1] != n1) {
            ScriptedRandom script;
            ScopedRandomSource scoped(ScriptFor(n1, n2, &script));
            w.Menu(w->NewProblem1);
        }
        QCOMPARE(w->N[2], n2);
        const PaperMethod::Problem problem{n1, n2};
        const PaperMethod::Steps steps = PaperMethod::WorkOut(problem, w->sheet.Layout());
        for (const PaperMethod::Step &s : steps) {
            const QString at = QStringLiteral("%1 x %2, step %3, ").arg(n1).arg(n2).arg(s.number);
            w.PressF1();
            check(at + QStringLiteral("which box"));
            w.Click(w.StepBox());
            w.PressF1();
            check(at + QStringLiteral("the work to do"));
            QStringList entries;
            for (const PaperMethod::Slip &slip :
                 PaperMethod::Slips(problem, s.number, w->sheet.Layout()))
                if (!entries.contains(QString::number(slip.digit)))
                    entries << QString::number(slip.digit);
            // Typed key by key: a whole result that starts with the digit would finish the step.
            if (s.result >= 10 && s.result / 10 != s.digit)
                entries << QString::number(s.result);
            for (const QString &entry : entries) {
                w.StepBox()->selectAll();
                w.Type(w.StepBox(), entry);
                check(at + QStringLiteral("unasked, you wrote ") + entry);
            }
            w.PressF1();
            w.PressF1();
            check(at + QStringLiteral("put it right"));
            w.StepBox()->selectAll();
            w.Type(w.StepBox(), w.StepDigit());
        }
        w.PressF1();
        check(QStringLiteral("%1 x %2 done").arg(n1).arg(n2));
    }
}

// Every text "Show me" (F2) puts on the help line, on the window's problem (147 x 32 for the
// whole walk): each step worked, the end of the demonstration, and, unless `stepsOnly`, the two
// part-done problems after it.
void WalkThroughShowMe(const Window &w, const std::function<void(const QString &)> &check,
                       bool stepsOnly = false) {
    for (int step = 1; step <= 10; ++step) {
        QTest::keyClick(w.w, Qt::Key_F2);
        check(QStringLiteral("%1 x %2 shown, step %3").arg(w->N[1]).arg(w->N[2]).arg(step));
    }
    if (stepsOnly)
        return;
    for (const char *stage : {"both rows given", "the first row given"}) {
        w.Menu(w->NewProblem1);
        check(QStringLiteral("part-done, ") + QLatin1String(stage));
        while (w->SolutionProgress != Done)
            w.WorkStep();
    }
}

// Every text of a find-the-slip problem (F3) on 147 x 32 with the carry left out at its second
// step: the task, the reply to a digit that follows from the slip, F1's two stages, the slip
// named once mended, and F2 mending it in a second one.
void WalkThroughFindTheSlip(const Window &w, const std::function<void(const QString &)> &check) {
    const auto slipIn147x32 = [&] {
        ScriptedRandom script({}, 0);
        ScopedRandomSource scoped(ScriptFor(147, 32, &script));
        QTest::keyClick(w.w, Qt::Key_F3);
    };
    slipIn147x32();
    check(QStringLiteral("find the slip"));
    w.Click(w->Edit14);
    check(QStringLiteral("find the slip, a digit that follows from it"));
    for (const char *stage : {"the row", "the box"}) {
        QTest::keyClick(w.w, Qt::Key_F1);
        check(QStringLiteral("find the slip, F1 for ") + QLatin1String(stage));
    }
    w.Click(w->Edit7);
    w.Type(w->Edit7, QString::number(w->D[7]));
    check(QStringLiteral("find the slip, mended"));
    {
        ScriptedRandom script;
        ScopedRandomSource scoped(ScriptFor(139, 37, &script));
        w.Menu(w->NewProblem1);
    }
    slipIn147x32();
    QTest::keyClick(w.w, Qt::Key_F2);
    check(QStringLiteral("find the slip, shown by F2"));
}

// Problems whose working runs long: carries in both rows, a sum whose carries run into a new
// digit (189 x 11: 9 + 8 = 17, then 8 + 1 + 1 = 10; 111 x 19: 9 + 1 = 10, 9 + 1 + 1 = 11), and
// 265 x 22, whose thousands can take a digit from the column to their right.
const std::pair<int, int> kLongWorkings[] = {{139, 37}, {189, 11}, {111, 19}, {265, 22}};

// F2 at every step of each of them, every text held against its room.
void WalkLongWorkings(QStringList &problems) {
    for (const auto &[n1, n2] : kLongWorkings) {
        Window worked(n1, n2);
        QVERIFY(worked.ok);
        WalkThroughShowMe(
            worked,
            [&](const QString &state) {
                for (const QString &p : TextFitProblems(*worked.w))
                    problems << state + QStringLiteral(": ") + p;
            },
            true);
    }
}

// A slip planted by F3 and the two draws that plant it: the kind, then which of its slips.
struct PlantedSlip {
    int step = 0;
    PaperMethod::Slip slip;
    int kindDraw = 0, slipDraw = 0;
};

// One slip of every kind that can be planted at each step of the problem (for a digit from
// another column, one from each side), with the draws that make F3 plant it, found by trying
// the draws on the method.
std::vector<PlantedSlip> EveryKindOfSlip(const PaperMethod::Problem &problem,
                                         const PaperMethod::WorksheetLayout &layout) {
    using Teaching::FindTheSlip;
    std::vector<int> asked;
    const auto draw = [&](int kindDraw, int slipDraw) {
        asked.clear();
        return FindTheSlip::Draw(problem, layout, [&](int n) {
            asked.push_back(n);
            // F3's draws after the second are scripted as 0.
            return asked.size() == 1 ? kindDraw : asked.size() == 2 ? slipDraw : 0;
        });
    };
    std::vector<PlantedSlip> planted;
    if (!draw(0, 0))
        return planted;
    const int kindDraws = asked[0];
    std::set<PaperMethod::Mistake> kinds;
    std::set<std::tuple<int, PaperMethod::Mistake, bool>> seen;
    for (int kindDraw = 0; kindDraw < kindDraws; ++kindDraw) {
        const auto first = draw(kindDraw, 0);
        if (!first || !kinds.insert(first->slip.reading.mistake).second)
            continue;
        const int slipDraws = asked.size() > 1 ? asked[1] : 1;
        for (int slipDraw = 0; slipDraw < slipDraws; ++slipDraw) {
            const auto paper = draw(kindDraw, slipDraw);
            const PaperMethod::Diagnosis &d = paper->slip.reading;
            const PaperMethod::Step s =
                PaperMethod::WorkOut(problem, layout)[std::size_t(paper->step - 1)];
            const bool fromLeft =
                d.mistake == PaperMethod::Mistake::WrongColumn && d.usedColumn > s.column;
            if (seen.insert({paper->step, d.mistake, fromLeft}).second)
                planted.push_back({paper->step, paper->slip, kindDraw, slipDraw});
        }
    }
    return planted;
}

// The texts of find the slip at every step of the problems above: for one slip of each kind at
// each step (and side), F3's task, F1's row and box, and the slip named once mended; at each
// step once, F2 mending it. The same problem never comes twice in a row, so another comes
// between two of the same.
void WalkThroughEverySlip(const Window &w, const std::function<void(const QString &)> &check) {
    const auto plant = [&](int n1, int n2, const PlantedSlip &p) {
        if (w->N[1] == n1 || w->N[2] == n2) {
            ScriptedRandom between;
            ScopedRandomSource scoped(ScriptFor(111, 11, &between));
            w.Menu(w->NewProblem1);
        }
        ScriptedRandom script({}, 0);
        ScopedRandomSource scoped(ScriptFor(n1, n2, &script));
        script.Queue({p.kindDraw, p.slipDraw});
        QTest::keyClick(w.w, Qt::Key_F3);
        return w->findSlip.Paper() && w->findSlip.Paper()->step == p.step &&
               w->findSlip.Paper()->slip.digit == p.slip.digit;
    };
    for (const auto &[n1, n2] : kLongWorkings) {
        std::set<int> mendedByF2;
        for (const PlantedSlip &p : EveryKindOfSlip({n1, n2}, w->sheet.Layout())) {
            const QString at = QStringLiteral("%1 x %2, a slip of kind %3 at step %4, ")
                                   .arg(n1)
                                   .arg(n2)
                                   .arg(int(p.slip.reading.mistake))
                                   .arg(p.step);
            if (!plant(n1, n2, p)) {
                check(at + QStringLiteral("not planted"));
                QFAIL(qPrintable(at + QStringLiteral("not planted")));
            }
            check(at + QStringLiteral("the task"));
            QTest::keyClick(w.w, Qt::Key_F1);
            check(at + QStringLiteral("F1 for the row"));
            QTest::keyClick(w.w, Qt::Key_F1);
            check(at + QStringLiteral("F1 for the box"));
            w.Click(w.StepBox());
            w.Type(w.StepBox(), w.StepDigit());
            check(at + QStringLiteral("named once mended"));
            if (!mendedByF2.insert(p.step).second)
                continue;
            QVERIFY(plant(n1, n2, p));
            QTest::keyClick(w.w, Qt::Key_F2);
            check(at + QStringLiteral("mended by F2"));
        }
    }
}

} // namespace

class TstDesktop : public QObject {
    Q_OBJECT

private slots:
    // Every place and size asserted here is measured in the design font.
    void initTestCase() { KARVEL_REQUIRE_DESIGN_FONT(); }
    void cleanup() { RemoveTranslations(); }

    void fonts_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<qreal>("points");
        QTest::addColumn<QString>("face"); // empty for the default font, the design face
        // The walk is long in each face; the test runner gives each face a run of its own.
        QStringList faces = kDesktopFaces;
        if (qEnvironmentVariableIsSet("KARVEL_FIT_FACES"))
            faces = qEnvironmentVariable("KARVEL_FIT_FACES").split(QLatin1Char(','));
        for (const QString &face : faces) {
            QVERIFY2(kDesktopFaces.contains(face),
                     qPrintable(face + QStringLiteral(" is no face of the walk")));
            for (const QString &language :
                 QStringList{QStringLiteral("en")} + TranslatedLanguages())
                for (qreal points : {8.0, 9.0, 10.0, 11.0, 12.0, 14.0}) {
                    QString name = QStringLiteral("%1, %2 pt").arg(language).arg(points);
                    const bool design = face == QLatin1String(kDesignFace);
                    if (!design)
                        name += QStringLiteral(", ") + face;
                    QTest::newRow(qPrintable(name))
                        << language << points << (design ? QString() : face);
                }
        }
    }
    // Every text has room and the menu shows its items, in every display and message the
    // learner meets, in every language, with the worksheet scaled as a whole to the learner's
    // font, in the faces desktops give it. A face with wider or taller lines than the design
    // face's widens the window and heightens the lines.
    void fonts() {
        QFETCH(QString, language);
        QFETCH(qreal, points);
        QFETCH(QString, face);
        KARVEL_WITH_FACE(face);
        InstallTranslations({language});
        ApplicationFontSize font(points, face);
        Window w(147, 32);
        QVERIFY(w.ok);
        // Where two foundries give a family, the name carries the foundry ("Nimbus Sans [urw]").
        if (!face.isEmpty())
            QVERIFY2(QFontInfo(w->laMsgs1->font()).family().startsWith(face),
                     qPrintable(QFontInfo(w->laMsgs1->font()).family()));
        const double scale = points / 9.0;
        QCOMPARE(w->laMsgs1->font().pointSizeF(), points);
        QCOMPARE(w->Edit1->font().pixelSize(), int(std::lround(19 * scale)));
        const int bar = w->MainMenu1->height();
        QVERIFY(bar >= TMainMenu::BarHeight);
        QCOMPARE(w->centralWidget()->y(), bar);
        const QSize client(int(std::lround(348 * scale)), int(std::lround(423 * scale)));
        if (face.isEmpty()) {
            QCOMPARE(w->centralWidget()->size(), client);
        } else {
            QCOMPARE(w->centralWidget()->height(), client.height());
            QVERIFY(w->centralWidget()->width() >= client.width());
        }
        // The answer's thousands, where the language's worksheet puts it.
        const QPoint answer = language == QLatin1String("de") ? QPoint(152, 320) : QPoint(64, 320);
        QCOMPARE(w->Edit12->geometry(),
                 QRect(QPoint(int(std::lround(answer.x() * scale)),
                              int(std::lround(answer.y() * scale))),
                       QPoint(int(std::lround((answer.x() + 40) * scale)) - 1,
                              int(std::lround((answer.y() + 32) * scale)) - 1)));

        QStringList problems;
        const auto check = [&](const QString &state) {
            for (const QString &p : TextFitProblems(*w.w))
                problems << state + QStringLiteral(": ") + p;
        };
        check(QStringLiteral("start"));
        w.Click(w->Edit6);
        check(QStringLiteral("wrong box"));
        w.Click(w.StepBox());
        check(QStringLiteral("right box"));
        w.Type(w.StepBox(), QStringLiteral("0"));
        check(QStringLiteral("wrong digit"));
        QTest::keyClick(w.StepBox(), Qt::Key_Backspace);
        w.Type(w.StepBox(), w.StepDigit());
        check(QStringLiteral("right digit"));
        while (w->SolutionProgress != Done)
            w.WorkStep();
        QVERIFY(w->laMsgs1->bold());
        check(QStringLiteral("completed"));
        w.Menu(w->About1);
        if (!w->Memo1->isVisible())
            problems << QStringLiteral("\"About Karvel\" did not open the panel");
        check(QStringLiteral("panel"));
        w.Menu(w->NewProblem1);
        check(QStringLiteral("new problem"));

        Window hints(139, 37);
        QVERIFY(hints.ok);
        const auto hintShown = [&](const QString &state) {
            if (hints->laHelp->text().isEmpty())
                problems << state + QStringLiteral(": no hint shown");
            // Two lines of its own font, however tall they are in this face.
            const int twoLines = int(std::ceil(2 * QFontMetricsF(hints->laHelp->font()).height()));
            if (hints->laHelp->height() < twoLines)
                problems << state + QStringLiteral(": the help line is %1 high, lower than two "
                                                   "lines of its font (%2)")
                                        .arg(hints->laHelp->height())
                                        .arg(twoLines);
            for (const QString &p : TextFitProblems(*hints.w))
                problems << state + QStringLiteral(": ") + p;
        };
        // The fixed walk is worked out for the English order of work; each step of problems
        // whose carries run into a new digit follows on every worksheet.
        const QList<std::pair<int, int>> carriesIntoANewDigit{{189, 11}, {111, 19}};
        if (hints->sheet.Layout().LowerRowShift() == PaperMethod::Shift::Left)
            WalkThroughHints(hints, hintShown);
        else
            WalkThroughSlips(hints, hintShown, {{139, 37}, {147, 32}});
        WalkThroughSlips(hints, hintShown, carriesIntoANewDigit);

        Window shown(147, 32);
        QVERIFY(shown.ok);
        WalkThroughShowMe(shown, [&](const QString &state) {
            if (shown->laHelp->text().isEmpty())
                problems << state + QStringLiteral(": nothing on the help line");
            for (const QString &p : TextFitProblems(*shown.w))
                problems << state + QStringLiteral(": ") + p;
        });

        // F2 at every step of problems whose working runs long.
        WalkLongWorkings(problems);

        Window slip(139, 37);
        QVERIFY(slip.ok);
        WalkThroughFindTheSlip(slip, [&](const QString &state) {
            for (const QString &p : TextFitProblems(*slip.w))
                problems << state + QStringLiteral(": ") + p;
        });

        Window slips(147, 32);
        QVERIFY(slips.ok);
        WalkThroughEverySlip(slips, [&](const QString &state) {
            if (slips->laHelp->text().isEmpty() && !state.endsWith(QLatin1String("the task")))
                problems << state + QStringLiteral(": nothing on the help line");
            for (const QString &p : TextFitProblems(*slips.w))
                problems << state + QStringLiteral(": ") + p;
        });
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // A worksheet chosen on the command line holds whatever the language: F1's hints and
    // slips and F2's working at every step of the problems with long workings fit there too,
    // on the German layout and on the sheets that mark the shift with a dot or a 0.
    void otherWorksheets_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("worksheet");
        QTest::addColumn<qreal>("points");
        for (const QString &language : QStringList{QStringLiteral("en")} + TranslatedLanguages())
            for (const char *school : {"de", "es", "fr"}) {
                const SchoolWorksheet &own = WorksheetForLanguage(language);
                const SchoolWorksheet *other = FindWorksheet(QLatin1String(school));
                if (own.layout->shiftMark == other->layout->shiftMark &&
                    own.layout->LowerRowShift() == other->layout->LowerRowShift())
                    continue;
                for (qreal points : {8.0, 10.0, 12.0, 14.0})
                    QTest::newRow(qPrintable(QStringLiteral("%1 on the %2 worksheet, %3 pt")
                                                 .arg(language, QLatin1String(school))
                                                 .arg(points)))
                        << language << QString::fromLatin1(school) << points;
            }
    }
    void otherWorksheets() {
        QFETCH(QString, language);
        QFETCH(QString, worksheet);
        QFETCH(qreal, points);
        InstallTranslations({language});
        const auto anyLanguage = qScopeGuard([] { ChooseWorksheet(nullptr); });
        ChooseWorksheet(FindWorksheet(worksheet));
        ApplicationFontSize font(points);
        QStringList problems;
        {
            Window hints(139, 37);
            QVERIFY(hints.ok);
            QCOMPARE(&hints->sheet.School(), FindWorksheet(worksheet));
            WalkThroughSlips(hints,
                             [&](const QString &state) {
                                 for (const QString &p : TextFitProblems(*hints.w))
                                     problems << state + QStringLiteral(": ") + p;
                             },
                             {{139, 37}, {147, 32}, {189, 11}, {111, 19}});
        }
        WalkLongWorkings(problems);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // The worksheet scales by the real pixel height of the learner's font, however the desktop
    // gives it: in points at the screen's own resolution (Xft.dpi, a desktop's text scaling,
    // QT_FONT_DPI), or in pixels (as a hand-written qt6ct.conf may). A screen other than the
    // 96 dpi every other test sees needs a process of its own.
    void scaleFollowsTheFontsPixelHeight_data() {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<QString>("font");
        QTest::addColumn<double>("scale");
        QTest::newRow("16 px at 96 dpi") << 96 << "16 px" << 16.0 / 12;
        QTest::newRow("9 pt at 120 dpi") << 120 << "9 pt" << 15.0 / 12;
        QTest::newRow("12 pt at 120 dpi") << 120 << "12 pt" << 20.0 / 12;
        QTest::newRow("16 px at 120 dpi") << 120 << "16 px" << 16.0 / 12;
    }
    void scaleFollowsTheFontsPixelHeight() {
        QFETCH(int, dpi);
        QFETCH(QString, font);
        QFETCH(double, scale);
        if (dpi != 96)
            // Qt's own scaling off, as with a larger system font: the screen's logical dpi
            // grows and the device pixel ratio stays 1.
            KARVEL_IN_OWN_PROCESS({{QStringLiteral("QT_FONT_DPI"), QString::number(dpi)},
                                   {QStringLiteral("QT_ENABLE_HIGHDPI_SCALING"), "0"},
                                   {QStringLiteral("QT_QPA_PLATFORM"), "offscreen"}});
        const QFont saved = QApplication::font();
        const auto restore = qScopeGuard([&] { QApplication::setFont(saved); });
        QFont learners = saved;
        const int size = font.section(QLatin1Char(' '), 0, 0).toInt();
        if (font.endsWith(QLatin1String("px")))
            learners.setPixelSize(size);
        else
            learners.setPointSize(size);
        QApplication::setFont(learners);

        Window w(147, 32);
        QVERIFY(w.ok);
        QCOMPARE(w->logicalDpiY(), dpi);
        QCOMPARE(w->devicePixelRatio(), 1.0);
        QCOMPARE(QFontInfo(w->laMsgs1->font()).pixelSize(), int(std::lround(12 * scale)));
        QCOMPARE(w->Scale(), scale);
        QCOMPARE(w->Edit1->font().pixelSize(), int(std::lround(19 * scale)));
        QCOMPARE(w->centralWidget()->size(),
                 QSize(int(std::lround(348 * scale)), int(std::lround(423 * scale))));
        QCOMPARE(w->width(), 348);
        QVERIFY2(TextFitProblems(*w.w).isEmpty(),
                 qPrintable(TextFitProblems(*w.w).join(QLatin1Char('\n'))));
        while (w->SolutionProgress != Done)
            w.WorkStep();
        QVERIFY2(TextFitProblems(*w.w).isEmpty(),
                 qPrintable(TextFitProblems(*w.w).join(QLatin1Char('\n'))));
        w.Menu(w->About1);
        QVERIFY(w->Memo1->isVisible());
        QVERIFY2(TextFitProblems(*w.w).isEmpty(),
                 qPrintable(TextFitProblems(*w.w).join(QLatin1Char('\n'))));
    }

    // A desktop whose font changes while Karvel is open: the window follows it, landing where a
    // window opened at that font stands, and comes back to the layout when the font does; so
    // too in faces whose lines make the window wider or the lines taller than the layout's.
    void fontChangeWhileOpen_data() {
        QTest::addColumn<QString>("face"); // empty for the default font
        QTest::newRow("design font") << QString();
        QTest::newRow("Liberation Mono, widened for its lines")
            << QStringLiteral("Liberation Mono");
        QTest::newRow("Nimbus Sans, taller lines") << QStringLiteral("Nimbus Sans");
        QTest::newRow("Noto Sans, taller lines") << QStringLiteral("Noto Sans");
    }
    void fontChangeWhileOpen() {
        QFETCH(QString, face);
        KARVEL_WITH_FACE(face);
        ApplicationFontSize base(9, face);
        const auto geometries = [](const Window &w) {
            QList<QRect> g{QRect(QPoint(), w->size()), w->MainMenu1->geometry()};
            for (QWidget *c :
                 w->centralWidget()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
                g << c->geometry();
            return g;
        };
        QList<QRect> atTwelve;
        {
            ApplicationFontSize font(12, face);
            Window w;
            QVERIFY(w.ok);
            atTwelve = geometries(w);
        }
        Window w;
        QVERIFY(w.ok);
        const QList<QRect> atNine = geometries(w);
        {
            ApplicationFontSize font(12, face);
            QTRY_COMPARE(geometries(w), atTwelve);
            QVERIFY2(TextFitProblems(*w.w).isEmpty(),
                     qPrintable(TextFitProblems(*w.w).join(QLatin1Char('\n'))));
        }
        QTRY_COMPARE(geometries(w), atNine);
    }

    // In a face wider than the layout's, a line that gets a longer text widens the window to
    // hold it, as far as the text needs and no further; a width the learner chose stands until
    // the font changes again.
    void windowMakesRoomForItsLines() {
        InstallTranslations({QStringLiteral("de")});
        ApplicationFontSize font(9, QStringLiteral("Liberation Mono"));
        const auto needed = [](const Window &w) {
            return w->laMsgs2->x() + w->laMsgs2->width() + w->ToPixels(kSomeComponentsLeftMargin);
        };
        Window w(147, 32);
        QVERIFY(w.ok);
        QVERIFY(w->centralWidget()->width() >= needed(w));
        w.Click(w.StepBox());
        const int widened = w->centralWidget()->width();
        QVERIFY2(
            widened == needed(w) || widened == needed(w) + 1,
            qPrintable(QStringLiteral("%1 for a line that needs %2").arg(widened).arg(needed(w))));
        QVERIFY2(TextFitProblems(*w.w).isEmpty(),
                 qPrintable(TextFitProblems(*w.w).join(QLatin1Char('\n'))));

        w->resize(300, w->height());
        QTRY_COMPARE(w->QMainWindow::width(), 300);
        w.Type(w.StepBox(), QStringLiteral("0"));
        QTest::keyClick(w.StepBox(), Qt::Key_Backspace);
        w.Type(w.StepBox(), w.StepDigit());
        QCOMPARE(w->QMainWindow::width(), 300);

        ApplicationFontSize larger(10, QStringLiteral("Liberation Mono"));
        QTRY_VERIFY(w->centralWidget()->width() >= needed(w));
        QVERIFY2(TextFitProblems(*w.w).isEmpty(),
                 qPrintable(TextFitProblems(*w.w).join(QLatin1Char('\n'))));
    }

    // A resize in layout pixels fits the full-width lines to the scaled window.
    void resizeAtALargeFont() {
        ApplicationFontSize font(12);
        Window w;
        QVERIFY(w.ok);
        w->resize(800, w->QMainWindow::height());
        QTRY_COMPARE(w->QMainWindow::width(), 800);
        QCOMPARE(int(w->wTmp), 600 - 20);
        QCOMPARE(w->laAdvert->geometry().left(), 13);
        QCOMPARE(w->laAdvert->width(), 800 - 27);
        QVERIFY2(TextFitProblems(*w.w).isEmpty(),
                 qPrintable(TextFitProblems(*w.w).join(QLatin1Char('\n'))));
    }

    // Where no window can open, karvel says so in one line, naming what is missing and the
    // package that really brings it (and no other), and exits with status 1. The real binary
    // runs in a session with no display server, with all of Qt's platform plugins or with a
    // copy of it whose qt.conf points at a folder holding only some.
    void startUpFailureNamesThePackage_data() {
        QTest::addColumn<QString>("plugins"); // "all", or the one kind there: "xcb", "wayland"
        QTest::addColumn<Environment>("session");
        QTest::addColumn<QStringList>("said");
        QTest::addColumn<QStringList>("packages"); // exactly those the line names
        const auto var = [](const char *name, const char *value) {
            return qMakePair(QString::fromLatin1(name), QString::fromLatin1(value));
        };
        QTest::newRow("X11 session without the xcb plugin")
            << "wayland" << Environment{var("DISPLAY", ":4711"), var("XDG_SESSION_TYPE", "x11")}
            << QStringList{"\"xcb\" is missing"} << QStringList{"qt6-qpa-plugins"};
        QTest::newRow("xcb asked for, its plugin missing")
            << "wayland" << Environment{var("DISPLAY", ":4711"), var("QT_QPA_PLATFORM", "xcb")}
            << QStringList{"\"xcb\" is missing"} << QStringList{"qt6-qpa-plugins"};
        QTest::newRow("Wayland session without the wayland plugin")
            << "xcb"
            << Environment{var("WAYLAND_DISPLAY", "wayland-4711"),
                           var("XDG_SESSION_TYPE", "wayland")}
            << QStringList{"\"wayland\" is missing"} << QStringList{"qt6-wayland"};
        QTest::newRow("wayland asked for, its plugin missing")
            << "xcb"
            << Environment{var("WAYLAND_DISPLAY", "wayland-4711"),
                           var("QT_QPA_PLATFORM", "wayland")}
            << QStringList{"\"wayland\" is missing"} << QStringList{"qt6-wayland"};
        QTest::newRow("an unknown platform")
            << "all"
            << Environment{var("DISPLAY", ":4711"), var("QT_QPA_PLATFORM", "nosuchplatform")}
            << QStringList{"\"nosuchplatform\"", "QT_QPA_PLATFORM", "wayland (package qt6-wayland)",
                           "xcb (package qt6-qpa-plugins)"}
            << QStringList{"qt6-qpa-plugins", "qt6-wayland"};
        QTest::newRow("no compositor")
            << "all"
            << Environment{var("WAYLAND_DISPLAY", "no-such-compositor"),
                           var("QT_QPA_PLATFORM", "wayland")}
            << QStringList{"Wayland display \"no-such-compositor\""} << QStringList{};
        QTest::newRow("no compositor in a Wayland session")
            << "all"
            << Environment{var("WAYLAND_DISPLAY", "no-such-compositor"),
                           var("XDG_SESSION_TYPE", "wayland")}
            << QStringList{"Wayland display \"no-such-compositor\""} << QStringList{};
        QTest::newRow("no X server") << "all" << Environment{var("DISPLAY", ":4711")}
                                     << QStringList{"X display \":4711\""} << QStringList{};
        QTest::newRow("no display at all")
            << "all" << Environment{} << QStringList{"no display", "xvfb-run karvel"}
            << QStringList{};
    }
    void startUpFailureNamesThePackage() {
        QFETCH(QString, plugins);
        QFETCH(Environment, session);
        QFETCH(QStringList, said);
        QFETCH(QStringList, packages);
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        QString binary = QStringLiteral(KARVEL_BINARY);
        if (plugins != QLatin1String("all")) {
            // Qt finds its plugins through the qt.conf beside the binary.
            const QDir from(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                            QStringLiteral("/platforms"));
            QVERIFY(QDir(scratch.path()).mkpath(QStringLiteral("plugins/platforms")));
            const QStringList kind{QStringLiteral("libq%1*.so").arg(plugins)};
            QVERIFY(!from.entryList(kind).isEmpty());
            for (const QString &plugin : from.entryList(kind))
                QVERIFY(
                    QFile::link(from.filePath(plugin),
                                scratch.filePath(QStringLiteral("plugins/platforms/") + plugin)));
            const QString copy = scratch.filePath(QStringLiteral("karvel"));
            QVERIFY(QFile::copy(binary, copy));
            QFile conf(scratch.filePath(QStringLiteral("qt.conf")));
            QVERIFY(conf.open(QIODevice::WriteOnly));
            conf.write("[Paths]\nPlugins=" + scratch.filePath(QStringLiteral("plugins")).toUtf8() +
                       "\n");
            conf.close();
            binary = copy;
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM",
                                 "XDG_SESSION_TYPE", "QT_FATAL_WARNINGS", "QT_QPA_PLATFORMTHEME"})
            env.remove(QString::fromLatin1(name));
        QVERIFY(QDir(scratch.path()).mkdir(QStringLiteral("runtime")));
        QFile::setPermissions(scratch.filePath(QStringLiteral("runtime")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                  QFileDevice::ExeOwner);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), scratch.filePath(QStringLiteral("runtime")));
        for (const auto &[name, value] : session)
            env.insert(name, value);
        QProcess karvel;
        karvel.setProcessEnvironment(env);
        karvel.setProcessChannelMode(QProcess::MergedChannels);
        karvel.start(binary, {});
        QVERIFY(karvel.waitForFinished(60000));
        const QString output = QString::fromLocal8Bit(karvel.readAll()).trimmed();
        QVERIFY2(karvel.exitStatus() == QProcess::NormalExit && karvel.exitCode() == 1,
                 qPrintable(output));
        QVERIFY2(!output.contains(QLatin1Char('\n')) &&
                     output.startsWith(QLatin1String("karvel: ")),
                 qPrintable(output));
        for (const QString &part : said)
            QVERIFY2(output.contains(part), qPrintable(output));
        QStringList named;
        for (const QString &package :
             {QStringLiteral("qt6-qpa-plugins"), QStringLiteral("qt6-wayland")})
            if (output.contains(package))
                named << package;
        QVERIFY2(named == packages, qPrintable(output));
    }

    // The check itself finds each kind of fault it is for.
    void fitCheckFindsFaults_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("reported");
        QTest::newRow("instruction line fixed and clipped") << "laMsgs2 fixed"
                                                            << "laMsgs2";
        QTest::newRow("line too low for its text") << "laCopyright low"
                                                   << "laCopyright";
        QTest::newRow("box over the score") << "Edit1 on score"
                                            << "overlaps";
        QTest::newRow("label past the window's edge") << "laAdvert wide"
                                                      << "edge";
        QTest::newRow("button over the memo's text") << "button high"
                                                     << "covers the memo";
        QTest::newRow("menu bar too low") << "bar low"
                                          << "menu";
        QTest::newRow("hint wrapped past its two lines") << "laHelp narrow"
                                                         << "laHelp";
        QTest::newRow("hint broken inside an equation") << "laHelp equation broken"
                                                        << "breaks inside an equation";
    }
    void fitCheckFindsFaults() {
        QFETCH(QString, fault);
        QFETCH(QString, reported);
        Window w;
        QVERIFY(w.ok);
        QVERIFY(TextFitProblems(*w.w).isEmpty());
        if (fault == "laMsgs2 fixed") {
            w->laMsgs2->setAutoSize(false);
            w->laMsgs2->resize(200, w->laMsgs2->height());
        } else if (fault == "laCopyright low") {
            w->laCopyright->resize(w->laCopyright->width(), 10);
        } else if (fault == "Edit1 on score") {
            w->Edit1->move(60, 104);
        } else if (fault == "laAdvert wide") {
            w->laAdvert->resize(400, w->laAdvert->height());
        } else if (fault == "button high") {
            w.Menu(w->About1);
            w->buCloseAbout->move(65, 20);
        } else if (fault == "laHelp narrow") {
            w.PressF1();
            w->laHelp->resize(100, w->laHelp->height());
        } else if (fault == "laHelp equation broken") {
            // F1's working at 9 + 1 + 1 = 11 on 147 x 32, its signs' spaces made breakable
            // again, on a line so narrow that it breaks at every space.
            while (w->Progress < 8)
                w.WorkStep();
            w.PressF1();
            w.PressF1();
            w.PressF1();
            w->laHelp->resize(60, w->laHelp->height());
            const QRect narrow = w->laHelp->contentsRect();
            QVERIFY2(fit::EquationBreaks(w->laHelp, narrow).isEmpty(),
                     qPrintable(fit::EquationBreaks(w->laHelp, narrow).join('\n')));
            QVERIFY(w->laHelp->text().contains(QStringLiteral("\u00a0+\u00a0")));
            w->laHelp->setText(w.HelpText());
        } else if (fault == "bar low") {
            w->MainMenu1->setFixedHeight(12);
            QTest::qWait(0);
        }
        const QString found = TextFitProblems(*w.w).join(QLatin1Char('\n'));
        QVERIFY2(found.contains(reported), qPrintable(found));
    }

    void contrast_data() {
        QTest::addColumn<QPalette>("palette");
        QTest::addColumn<QColor>("silverText"); // a light scheme's own text colour stays
        QTest::newRow("light") << QApplication::style()->standardPalette() << QColor(Qt::black);
        QPalette breeze = QApplication::style()->standardPalette();
        for (auto role : {QPalette::Text, QPalette::WindowText})
            breeze.setColor(role, QColor(0x23, 0x26, 0x27));
        QTest::newRow("light, dark grey text") << breeze << QColor(0x23, 0x26, 0x27);
        // Mid-grey reads on the window (6:1) but not on silver (3.85:1): the digits there go black.
        QPalette midGrey = QApplication::style()->standardPalette();
        for (auto role : {QPalette::Text, QPalette::WindowText})
            midGrey.setColor(role, QColor(0x59, 0x59, 0x59));
        QTest::newRow("light, mid-grey text") << midGrey << QColor(Qt::black);
        QTest::newRow("qt6ct darker")
            << Qt6ctScheme(QStringLiteral("/usr/share/qt6ct/colors/darker.conf"))
            << QColor(Qt::black);
        QTest::newRow("high contrast black") << HighContrastBlack() << QColor(Qt::black);
    }
    // Every text reads against what lies behind it, at least 4.5:1, in each state of the boxes.
    void contrast() {
        QFETCH(QPalette, palette);
        QFETCH(QColor, silverText);
        QVERIFY2(palette.color(QPalette::Window).isValid() &&
                     palette.color(QPalette::Window) != palette.color(QPalette::WindowText),
                 "the colour scheme could not be read");
        ApplicationPalette scheme(palette);
        Window w(147, 32);
        QVERIFY(w.ok);
        QStringList faults;
        const auto readIn = [&](const Window &w, const QString &state,
                                const QList<QWidget *> &controls) {
            const QImage shot = w->grab().toImage();
            for (QWidget *c : controls) {
                // Inside a boxed control's frame; a label's own rectangle.
                const int inset = qobject_cast<QLabel *>(c) ? 0 : 3;
                QRect area = c->rect().adjusted(inset, inset, -inset, -inset);
                if (c == w->Memo1)
                    area.setBottom(w->buCloseAbout->y() - 1);
                area.moveTopLeft(c->mapTo(w.w, area.topLeft()));
                const Reading r = ReadContrast(shot, area);
                if (r.contrast < 4.5)
                    faults << Describe(state + QStringLiteral(", ") + c->objectName(), r);
            }
        };
        const auto read = [&](const QString &state, const QList<QWidget *> &controls) {
            readIn(w, state, controls);
        };
        QList<QWidget *> lines{w->laMsgs1, w->laMsgs2,     w->LabelScore,
                               w->Label6,  w->laCopyright, w->laAdvert};
        QList<QWidget *> problemBoxes;
        for (int k = 1; k <= 5; ++k)
            problemBoxes << w->EditBox(k);
        read(QStringLiteral("start"), lines + problemBoxes);
        w.PressF1(); // Edit8 marked, the help line naming it
        QCOMPARE(w->Edit8->color(), clHintMark);
        w.Type(w->Edit8, QStringLiteral("4")); // typed before choosing: a digit on the mark
        read(QStringLiteral("hint"), {w->Edit8, w->laHelp});
        QTest::keyClick(w->Edit8, Qt::Key_Backspace);

        w.WorkStep(); // Edit8 holds its digit in the chosen box's colour
        read(QStringLiteral("chosen"), {w->Edit8});
        w.Click(w.StepBox()); // and now in silver
        QCOMPARE(w->Edit8->color(), clSilver);
        QCOMPARE(w.Shade(w->Edit8), QColor(192, 192, 192));
        read(QStringLiteral("silver"), {w->Edit8});
        QCOMPARE(w->Edit8->palette().color(QPalette::Text), silverText);
        while (w->SolutionProgress != Done)
            w.WorkStep();
        QList<QWidget *> answers;
        for (int k = 6; k <= 15; ++k)
            answers << w->EditBox(k);
        read(QStringLiteral("completed"), answers + lines);
        w.Menu(w->About1);
        read(QStringLiteral("panel"), {w->Memo1, w->buCloseAbout});

        // "Show me": the given digits, the last one on the hint's mark, and the help line; at
        // the end of the demonstration beside the learner's completed boxes; then a part-done
        // problem. The given box looks like no other state of a box.
        w.Menu(w->About1);
        w.Menu(w->NewProblem1);
        w.WorkStep(); // a digit of the learner's own, for comparison
        for (int p = 0; p < 3; ++p)
            QTest::keyClick(w.w, Qt::Key_F2);
        QCOMPARE(w->Edit6->color(), clGiven);
        QCOMPARE(w->Edit11->color(), clHintMark);
        read(QStringLiteral("shown"), {w->Edit7, w->Edit6, w->Edit11, w->Edit8, w->laHelp});
        const QColor given = w.Shade(w->Edit7);
        for (const QColor &other : {QColor(192, 192, 192), QColor(0xFF, 0xFF, 0x80),
                                    QApplication::palette().color(QPalette::Base)})
            QVERIFY2(given != other, qPrintable(given.name()));
        QVERIFY(w->Edit7->palette().color(QPalette::Text) !=
                w->Edit8->palette().color(QPalette::Text));
        while (w->SolutionProgress != Done)
            QTest::keyClick(w.w, Qt::Key_F2);
        read(QStringLiteral("shown to the end"), answers + QList<QWidget *>{w->laHelp});
        w.Menu(w->NewProblem1);
        read(QStringLiteral("part-done"),
             {w->Edit6, w->Edit7, w->Edit8, w->Edit9, w->Edit10, w->Edit11, w->laHelp});

        // The schools' own marks: the 0 and the dot in the shifted place, the German sign.
        for (const char *school : {"fr", "es", "de"}) {
            const auto anyLanguage = qScopeGuard([] { ChooseWorksheet(nullptr); });
            ChooseWorksheet(FindWorksheet(QLatin1String(school)));
            Window marked(147, 32);
            QVERIFY(marked.ok);
            QList<QWidget *> marks{marked->Label6};
            if (marked->sheet.ShiftMark())
                marks << marked->sheet.ShiftMark();
            readIn(marked, QLatin1String(school), marks);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));

        // What F2 points at: the digits being worked, on the problem's own boxes, on a given
        // digit and on the learner's own, and the small carry; the mark looks like no other
        // state of a box. On 147 x 32 with step 2 shown: 1 x 3 with the 1 carried to it, then
        // 9 + 1 over the given 9 and the learner's 1, carrying 1.
        Window p(147, 32);
        QVERIFY(p.ok);
        const auto carries = [&] {
            QList<QWidget *> shown;
            for (TLabel *c : p->centralWidget()->findChildren<TLabel *>(QStringLiteral("laCarry")))
                if (c->isVisible())
                    shown << c;
            return shown;
        };
        const auto showUpTo = [&](int step) {
            while (p->Progress < step)
                p.WorkStep();
            QTest::keyClick(p.w, Qt::Key_F2);
        };
        showUpTo(2);
        showUpTo(6);
        const auto readShown = [&](const QString &state, const QList<QWidget *> &controls) {
            const QImage shot = p->grab().toImage();
            for (QWidget *c : controls) {
                const int inset = qobject_cast<QLabel *>(c) ? 0 : 3;
                QRect area = c->rect().adjusted(inset, inset, -inset, -inset);
                area.moveTopLeft(c->mapTo(p.w, area.topLeft()));
                const Reading r = ReadContrast(shot, area);
                if (r.contrast < 4.5)
                    faults << Describe(state + QStringLiteral(", ") + c->objectName(), r);
            }
        };
        QCOMPARE(p->Edit1->color(), clWorkMark);
        QCOMPARE(carries().size(), 1);
        readShown(QStringLiteral("worked, a product"),
                  QList<QWidget *>{p->Edit1, p->Edit4, p->Edit3, p->laHelp} + carries());
        const QColor worked = p.Shade(p->Edit1);
        for (const QColor &other :
             {QColor(192, 192, 192), QColor(0xFF, 0xFF, 0x80), given,
              QApplication::palette().color(QPalette::Base), p.Shade(p->Edit3)})
            QVERIFY2(worked != other, qPrintable(worked.name()));
        showUpTo(8);
        QVERIFY(p->sheet.IsGiven(7) && !p->sheet.IsGiven(11));
        QCOMPARE(p->Edit7->color(), clWorkMark);
        QCOMPARE(p->Edit11->color(), clWorkMark);
        QCOMPARE(carries().size(), 1);
        readShown(QStringLiteral("worked, a sum"),
                  QList<QWidget *>{p->Edit7, p->Edit11, p->Edit14, p->laHelp} + carries());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

KARVEL_TEST_MAIN(TstDesktop)
#include "tst_desktop.moc"
