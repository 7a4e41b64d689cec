// The worksheet as the learner's school writes it: the German order of work worked through the
// real window, where each layout puts the rows, the marks each school writes, the boxes' names,
// and the command-line option that picks a worksheet whatever the language.

#include "fit.h"
#include "testmain.h"
#include "translations.h"
#include "window.h"
#include "worksheet.h"

#include <QAccessible>
#include <QProcess>
#include <QTemporaryDir>

using namespace PaperMethod;

Q_DECLARE_METATYPE(const PaperMethod::WorksheetLayout *)
Q_DECLARE_METATYPE(PaperMethod::Row)
Q_DECLARE_METATYPE(PaperMethod::Column)

namespace {

// The centre of a box across the worksheet: a row's digit stands under another digit when the
// two centres are at most a pixel apart (the English .ui places some boxes a pixel off).
int Middle(const QWidget *box) {
    return box->geometry().center().x();
}

// The program started with `arguments` on a display it could open, so that an option that
// must stop it before any window shows it by not finishing.
struct Run {
    bool finished = false;
    int status = -1;
    QString out, err;
};

// The program's environment: a display it could open, or none at all.
QProcessEnvironment KarvelEnvironment(bool display, const QTemporaryDir &runtime) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    if (display)
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Qt says when it makes the window's backing store: the window is being shown.
    env.insert(QStringLiteral("QT_LOGGING_RULES"),
               QStringLiteral("qt.qpa.backingstore.debug=true"));
    // Qt's word about a missing runtime directory is no part of what karvel says.
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    return env;
}

Run Karvel(const QStringList &arguments, bool display = true) {
    QTemporaryDir runtime;
    QProcess karvel;
    karvel.setProcessEnvironment(KarvelEnvironment(display, runtime));
    karvel.start(QStringLiteral(KARVEL_BINARY), arguments);
    Run run;
    run.finished = karvel.waitForFinished(10000) && karvel.exitStatus() == QProcess::NormalExit;
    run.status = karvel.exitCode();
    run.out = QString::fromLocal8Bit(karvel.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(karvel.readAllStandardError());
    if (!run.finished) {
        karvel.kill();
        karvel.waitForFinished(10000);
    }
    return run;
}

// True when the program starts its window with these arguments and says nothing of its own.
bool WindowOpens(const QStringList &arguments, bool display) {
    QTemporaryDir runtime;
    QProcess karvel;
    karvel.setProcessEnvironment(KarvelEnvironment(display, runtime));
    karvel.setReadChannel(QProcess::StandardError);
    karvel.start(QStringLiteral(KARVEL_BINARY), arguments);
    QByteArray err;
    while (!err.contains("qt.qpa.backingstore") && karvel.waitForReadyRead(30000))
        err += karvel.readAllStandardError();
    const bool opened = karvel.state() == QProcess::Running &&
                        err.contains("qt.qpa.backingstore") && !err.contains("karvel:");
    if (!opened)
        qWarning("%s", err.constData());
    karvel.kill();
    karvel.waitForFinished(10000);
    return opened;
}

// Works one step through the window: the box clicked, its digit typed.
void WorkBox(const Window &w, int box, const QString &digit) {
    w.Click(w->EditBox(box));
    w.Type(w->EditBox(box), digit);
}

// What puts the German sheet off its squared paper: every digit of the factor line, the dot,
// the rows and the answer each in a column of one grid, a box wide and a box apart (the
// multiplier's ones and tens, the dot, then the multiplicand's ones, tens and hundreds, from the
// right; each row's digits in the columns of their places), the dot centred in its column, and
// each rule from the left edge of its leftmost column to the right edge of the ones. A pixel's
// leeway for the rounding of edges as the form scales.
QString GermanGridFault(const Window &w) {
    const auto middle = [](const QWidget *widget) {
        return QRectF(widget->geometry()).center().x();
    };
    const qreal ones = middle(w->Edit15);
    const qreal pitch = (ones - middle(w->Edit12)) / 3;
    QStringList faults;
    const auto inColumn = [&](const QWidget *widget, int column) {
        const qreal wanted = ones - column * pitch;
        if (qAbs(middle(widget) - wanted) > 1)
            faults << QStringLiteral("%1's middle at %2, not in column %3 at %4")
                          .arg(widget->objectName())
                          .arg(middle(widget))
                          .arg(column)
                          .arg(wanted);
    };
    const WorksheetLayout &layout = w->sheet.Layout();
    for (int step = 1; step <= StepCount; ++step)
        inColumn(w->sheet.StepBox(step), int(layout.PlaceOfStep(step).column));
    const std::array<const QWidget *, 6> factorLine{w->Edit5, w->Edit4, w->Label6,
                                                    w->Edit3, w->Edit2, w->Edit1};
    for (std::size_t column = 0; column < factorLine.size(); ++column)
        inColumn(factorLine[column], int(column));
    const auto spans = [&](const QWidget *rule, const QWidget *left) {
        const QRect r = rule->geometry();
        if (qAbs(r.left() - left->x()) > 1 || qAbs(r.right() - w->Edit15->geometry().right()) > 1)
            faults << QStringLiteral("%1 from %2 to %3, not from %4 to %5")
                          .arg(rule->objectName())
                          .arg(r.left())
                          .arg(r.right())
                          .arg(left->x())
                          .arg(w->Edit15->geometry().right());
    };
    spans(w->Panel1, w->Edit1);
    spans(w->Panel2, w->Edit12);
    return faults.join(QLatin1Char('\n'));
}

// The small carries on the sheet, sorted, each as "digit^k" where it stands right above box
// k, centred on it, or "digit_k" where it stands just above the rule under the rows, centred on
// the column of box k; "?" where it stands neither way, "(over a box)" where it covers one.
QString Carries(const Window &w) {
    QStringList carries;
    for (TLabel *label : w->centralWidget()->findChildren<TLabel *>(QStringLiteral("laCarry"))) {
        if (!label->isVisible())
            continue;
        const QRect g = label->geometry();
        QString place = QStringLiteral("?");
        for (int k = 1; k <= 15; ++k) {
            const QRect box = w->EditBox(k)->geometry();
            if (std::abs(g.center().x() - box.center().x()) > 1)
                continue;
            if (g.bottom() + 1 == box.top())
                place = QStringLiteral("^%1").arg(k);
            else if (k >= 12 && g.bottom() + 1 == w->Panel2->y())
                place = QStringLiteral("_%1").arg(k);
        }
        carries << label->text() + place;
        for (int k = 1; k <= 15; ++k)
            if (g.intersects(w->EditBox(k)->geometry()))
                carries << QStringLiteral("(over Edit%1)").arg(k);
    }
    carries.sort();
    return carries.join(QLatin1Char(' '));
}

} // namespace

class TstWorksheet : public QObject {
    Q_OBJECT

private slots:
    // The one place that knows which box stands at which place of the paper: the steps of
    // 147 x 32 on each worksheet and the places no step writes. The boxes run as the learner
    // reads them, so each step keeps its box on every worksheet.
    void boxesOfPlaces_data() {
        QTest::addColumn<const WorksheetLayout *>("layout");
        QTest::addColumn<int>("number"); // the step written there, 0 for none
        QTest::addColumn<Row>("row");
        QTest::addColumn<Column>("column");
        QTest::addColumn<int>("box"); // 0 for no box
        const struct {
            Row row;
            Column english, german;
            int box;
        } steps[] = {{Row::First, Column::Ones, Column::Tens, 8},
                     {Row::First, Column::Tens, Column::Hundreds, 7},
                     {Row::First, Column::Hundreds, Column::Thousands, 6},
                     {Row::Second, Column::Tens, Column::Ones, 11},
                     {Row::Second, Column::Hundreds, Column::Tens, 10},
                     {Row::Second, Column::Thousands, Column::Hundreds, 9},
                     {Row::Answer, Column::Ones, Column::Ones, 15},
                     {Row::Answer, Column::Tens, Column::Tens, 14},
                     {Row::Answer, Column::Hundreds, Column::Hundreds, 13},
                     {Row::Answer, Column::Thousands, Column::Thousands, 12}};
        for (int n = 1; n <= StepCount; ++n) {
            const auto &s = steps[n - 1];
            QTest::addRow("English step %d in Edit%d", n, s.box)
                << &EnglishLayout << n << s.row << s.english << s.box;
            QTest::addRow("German step %d in Edit%d", n, s.box)
                << &GermanLayout << n << s.row << s.german << s.box;
        }
        QTest::newRow("French step 7 in Edit15, beside the 0 written in the shift")
            << &ZeroShiftLayout << 7 << Row::Answer << Column::Ones << 15;
        QTest::newRow("French step 8 in Edit14")
            << &ZeroShiftLayout << 8 << Row::Answer << Column::Tens << 14;
        QTest::newRow("French: the 0 in the shift is in no box")
            << &ZeroShiftLayout << 0 << Row::Second << Column::Ones << 0;
        QTest::newRow("Spanish step 7 in Edit15, beside the dot")
            << &DotShiftLayout << 7 << Row::Answer << Column::Ones << 15;
        QTest::newRow("English: the lower row has no ones")
            << &EnglishLayout << 0 << Row::Second << Column::Ones << 0;
        QTest::newRow("English: the upper row has no thousands")
            << &EnglishLayout << 0 << Row::First << Column::Thousands << 0;
        QTest::newRow("German: the upper row has no ones")
            << &GermanLayout << 0 << Row::First << Column::Ones << 0;
        QTest::newRow("German: the lower row has no thousands")
            << &GermanLayout << 0 << Row::Second << Column::Thousands << 0;
    }
    void boxesOfPlaces() {
        QFETCH(const WorksheetLayout *, layout);
        QFETCH(int, number);
        QFETCH(Row, row);
        QFETCH(Column, column);
        QFETCH(int, box);
        QCOMPARE(layout->StepAt({row, column}), number);
        QCOMPARE(BoxNumber(*layout, {row, column}), box);
        QCOMPARE(StepBoxNumber(*layout, number), box);
        if (number)
            QCOMPARE(int(TKarvelf1::StepBox[std::size_t(number)]), box);
        // The window's sheet answers the same, in both directions.
        ChooseWorksheet(FindWorksheet(layout == &GermanLayout      ? QStringLiteral("de")
                                      : layout == &ZeroShiftLayout ? QStringLiteral("fr")
                                      : layout == &DotShiftLayout  ? QStringLiteral("es")
                                                                   : QStringLiteral("en")));
        Window w(147, 32);
        QVERIFY(w.ok);
        QCOMPARE(w->sheet.School().layout, layout);
        QCOMPARE(w->sheet.BoxAt({row, column}), box ? w->EditBox(box) : nullptr);
        QCOMPARE(w->sheet.StepBox(number), box ? w->EditBox(box) : nullptr);
        if (box) {
            QCOMPARE(w->sheet.StepOfBox(w->EditBox(box)), number);
            QCOMPARE(w->sheet.PlaceOfBox(w->EditBox(box)), (Place{row, column}));
        }
    }

    // The answer boxes and no others hold steps; no step is written outside 1..10.
    void workBoxes() {
        Window w;
        QVERIFY(w.ok);
        for (int k = 1; k <= 15; ++k)
            QCOMPARE(w->sheet.StepOfBox(w->EditBox(k)) != 0, k >= 6);
        QCOMPARE(w->sheet.StepOfBox(w->Label6), 0);
        QCOMPARE(StepBoxNumber(EnglishLayout, 0), 0);
        QCOMPARE(StepBoxNumber(EnglishLayout, 11), 0);
        QCOMPARE(w->sheet.StepBox(11), nullptr);
        QCOMPARE(int(w->sheet.WorkBoxes().size()), 10);
        for (int k = 6; k <= 15; ++k)
            QCOMPARE(w->sheet.WorkBoxes()[std::size_t(k - 6)], w->EditBox(k));
    }

    void cleanup() {
        RemoveTranslations();
        ChooseWorksheet(nullptr);
    }

    // 147 x 32 on the German worksheet, chosen on the command line with English texts: the
    // upper row 147 x 3 = 441 from the tens to the thousands, the lower row 147 x 2 = 294 from
    // the ones, the answer 4704. The English first digit is wrong here, the German one right.
    void germanProblemThroughTheWindow() {
        ChooseWorksheet(FindWorksheet(QStringLiteral("de")));
        Window w(147, 32);
        QVERIFY(w.ok);
        const QList<int> digits{4, 4, 1, 2, 9, 4, 4, 7, 0, 4}; // Edit6..Edit15
        for (int k = 6; k <= 15; ++k)
            QCOMPARE(int(w->D[k]), digits[k - 6]);

        w.Click(w->Edit11); // the English ones row's box: not the first here
        QCOMPARE(w->laMsgs1->text(), QStringLiteral("No, sorry... try again"));
        QCOMPARE(w->Score, 0);
        w.Click(w->Edit8);
        QCOMPARE(w->laMsgs1->text(), QStringLiteral("Right box, yes"));
        QCOMPARE(w->Score, 4);
        w.Type(w->Edit8, QStringLiteral("4")); // 7 x 2, the English first digit
        QCOMPARE(w->laMsgs1->text(), QStringLiteral("No, sorry..."));
        QCOMPARE(w->Score, 3);
        QTest::keyClick(w->Edit8, Qt::Key_Backspace); // an empty box is no right digit either
        QCOMPARE(w->Score, 2);
        w.Type(w->Edit8, QStringLiteral("1")); // 7 x 3 = 21
        QCOMPARE(w->laMsgs1->text(), QStringLiteral("Correct digit, good"));
        QCOMPARE(w->Score, 6);
        w.Click(w->Edit12);
        QCOMPARE(w->Score, 4);
        // The rest in the German order: the upper row, the lower row from the ones, the answer.
        for (int k : {7, 6, 11, 10, 9, 15, 14, 13, 12}) {
            QCOMPARE(w->sheet.StepBoxNumber(w->Progress), k);
            WorkBox(w, k, QString::number(digits[k - 6]));
        }
        QCOMPARE(w->laMsgs1->text(), QStringLiteral("Problem completed! Well done!"));
        QCOMPARE(w->Score, 4 + 9 * 8);
        QCOMPARE(w->SolutionProgress, Done);
    }

    // F1 names the German places and work, and a slip of the German layout is read as one:
    // the English multiplier digit, the lower row written without its shift to the right.
    void germanHints() {
        ChooseWorksheet(FindWorksheet(QStringLiteral("de")));
        Window w(147, 32);
        QVERIFY(w.ok);
        w.PressF1();
        QCOMPARE(w.HelpText(), QStringLiteral("Next: the tens of the first row: 7 × 3."));
        w.Click(w->Edit8);
        w.Type(w->Edit8, QStringLiteral("4"));
        QCOMPARE(w.HelpText(),
                 QStringLiteral("You wrote 4. That is multiplying by 2, but this row is "
                                "multiplied by 3."));
        QTest::keyClick(w->Edit8, Qt::Key_Backspace);
        w.Type(w->Edit8, QStringLiteral("1"));
        while (w->Progress < 7)
            w.WorkStep();
        w.Click(w->Edit15);
        w.PressF1();
        QCOMPARE(w.HelpText(),
                 QStringLiteral("Only the second row reaches the ones column: it is shifted one "
                                "place to the right."));
        w.Type(w->Edit15, QStringLiteral("4"));
        // 1 + 9 in the tens; the lower row's 4 of the ones taken in as if unshifted: 1 + 4.
        w.Click(w->Edit14);
        w.Type(w->Edit14, QStringLiteral("5"));
        QCOMPARE(w.HelpText(),
                 QStringLiteral("You wrote 5. The second row is shifted one place to the right, "
                                "so its 4 is not in this column."));
    }

    // The words say what the sheet shows, on 106 x 24 (424 over 212, 2544): where the school
    // writes a 0 in the shifted row's ones, that 0 is added like any digit, in F1's words, F2's
    // and the screen reader's ("4 + 0 = 4"), and the row's first step says why it is there; a
    // dot or an empty place adds nothing.
    void shiftMarkInTheWords_data() {
        QTest::addColumn<QString>("worksheet");
        QTest::addColumn<QString>("rowStart"); // F1's work at the second row's first step
        QTest::addColumn<QString>("next");     // F1 at the ones of the answer, the box not chosen
        QTest::addColumn<QString>("work");     // ... chosen
        QTest::addColumn<QString>("working");  // ... and F1 again
        QTest::addColumn<QString>("shown");    // F2 there
        QTest::addColumn<QString>("said");     // what the screen reader heard of it
        for (const char *zero : {"fr", "it", "nl"})
            QTest::newRow(qPrintable(QStringLiteral("%1: a 0").arg(QLatin1String(zero))))
                << zero << "Work out 6 × 2. The 2 of 24 stands for 20, so a 0 holds the ones place."
                << "Next: the ones of the answer: 4 + 0."
                << "Work out 4 + 0."
                << "Add this column: 4 + 0 = 4. Write 4."
                << "4 + 0 = 4. 4 goes in the box."
                << "4 plus 0 is 4. 4 goes in the box.";
        QTest::newRow("es: a dot")
            << "es"
            << "Work out 6 × 2. The 2 of 24 stands for 20, so a dot keeps the ones place."
            << "Next: the ones of the answer: only the first row has a digit there."
            << "Only the first row reaches the ones column: the second row starts under the tens."
            << "Nothing to add in this column. Write 4."
            << "Nothing to add in this column, so 4 goes in the box."
            << "Nothing to add in this column, so 4 goes in the box.";
        for (const char *empty : {"en", "pt_BR"})
            QTest::newRow(qPrintable(QStringLiteral("%1: empty").arg(QLatin1String(empty))))
                << empty
                << "Work out 6 × 2. The 2 of 24 stands for 20, so this row starts under the tens."
                << "Next: the ones of the answer: only the first row has a digit there."
                << "Only the first row reaches the ones column: the second row starts under the "
                   "tens."
                << "Nothing to add in this column. Write 4."
                << "Nothing to add in this column, so 4 goes in the box."
                << "Nothing to add in this column, so 4 goes in the box.";
    }
    void shiftMarkInTheWords() {
        QFETCH(QString, worksheet);
        QFETCH(QString, rowStart);
        QFETCH(QString, next);
        QFETCH(QString, work);
        QFETCH(QString, working);
        QFETCH(QString, shown);
        QFETCH(QString, said);
        ChooseWorksheet(FindWorksheet(worksheet));
        {
            Window w(106, 24);
            QVERIFY(w.ok);
            while (w->Progress < 4)
                w.WorkStep();
            w.Click(w.StepBox());
            w.PressF1();
            QCOMPARE(w.HelpText(), rowStart);
            w.Type(w.StepBox(), w.StepDigit());
            while (w->Progress < 7)
                w.WorkStep();
            w.PressF1();
            QCOMPARE(w.HelpText(), next);
            w.PressF1();
            QCOMPARE(w.HelpText(), working);
        }
        // The box chosen first, F1 says the work; F2 then does it.
        Window w(106, 24);
        QVERIFY(w.ok);
        while (w->Progress < 7)
            w.WorkStep();
        w.Click(w.StepBox());
        w.PressF1();
        QCOMPARE(w.HelpText(), work);
        QTest::keyClick(w.w, Qt::Key_F2);
        QCOMPARE(w.HelpText(), shown);
        QVERIFY2(w->Announcer->accessibleName().contains(said),
                 qPrintable(w->Announcer->accessibleName()));
        QCOMPARE(w->Edit15->text(), QStringLiteral("4"));
    }

    // F2 works the German order, and the part-done problem with one row given gives the upper
    // row: the multiplicand times the tens.
    void germanShowMe() {
        ChooseWorksheet(FindWorksheet(QStringLiteral("de")));
        Window w(147, 32);
        QVERIFY(w.ok);
        QTest::keyClick(w.w, Qt::Key_F2);
        QVERIFY(w->sheet.IsGiven(8));
        QCOMPARE(w->Edit8->text(), QStringLiteral("1"));
        QVERIFY2(w.HelpText().startsWith(QStringLiteral("7 × 3 = 21.")), qPrintable(w.HelpText()));
        for (int step = 2; step <= 10; ++step)
            QTest::keyClick(w.w, Qt::Key_F2);
        for (int k = 6; k <= 15; ++k)
            QCOMPARE(w->EditBox(k)->text(), QString::number(w->D[k]));
        // Both rows given, then the upper row: 139 x 37 gives 139 x 3 = 417 there.
        for (const auto &[n1, n2] : {std::pair(125, 41), std::pair(139, 37)}) {
            ScriptedRandom script;
            ScopedRandomSource scoped(ScriptFor(n1, n2, &script));
            w.Menu(w->NewProblem1);
            QCOMPARE(w->N[1], n1);
            if (n1 == 125)
                while (w->SolutionProgress != Done)
                    w.WorkStep();
        }
        QCOMPARE(w->showMe.FadingStage(), Teaching::Stage::FirstRowGiven);
        QCOMPARE(w->Edit6->text() + w->Edit7->text() + w->Edit8->text(), QStringLiteral("417"));
        for (int k = 6; k <= 15; ++k)
            QCOMPARE(w->sheet.IsGiven(k), k <= 8);
        QCOMPARE(w->Progress, 4);
    }

    // Each school's carries where its children write them, through real F2 presses: a product's
    // small above the multiplicand's digit it is added to, or in the head in German, where
    // nothing is written over the factors; a sum's small above the column's top digit, or in
    // German small under the lower row, just above the line. Each carry shows from the press
    // that passes it on until the step that adds it is done, and none is left on the finished
    // sheet, even when the last column takes one. 147 x 32 carries in both rows' products and
    // once in the sum; 233 x 23 has no product carries and carries into the last column.
    void carriesWhereEachSchoolWrites_data() {
        QTest::addColumn<QString>("school");
        QTest::addColumn<int>("multiplicand");
        QTest::addColumn<int>("multiplier");
        // After each press of F2, the carries shown (see Carries).
        QTest::addColumn<QStringList>("shown");
        // English, French, Italian, Dutch, Brazilian: 147 x 32 = 294 + 4410; 7 x 2 carries 1
        // above the 4, 7 x 3 carries 2 above the 4, 4 x 3 + 2 carries 1 above the 1, the tens
        // 9 + 1 carry 1 above the upper row's 2 (Edit6).
        const QStringList stacked147{"1^2", "1^2", "",    "2^2", "1^1 2^2",
                                     "1^1", "",    "1^6", "1^6", ""};
        for (const char *school : {"en", "fr", "it", "nl", "pt_BR", "es"})
            QTest::addRow("%s: 147 x 32", school) << school << 147 << 32 << stacked147;
        // 233 x 23 = 699 + 4660: the tens 9 + 6 carry 1 above the upper row's 6 (Edit6), the
        // hundreds 6 + 6 + 1 carry 1 above the lower row's 4 (Edit9), gone when done.
        const QStringList stacked233{"", "", "", "", "", "", "", "1^6", "1^6 1^9", ""};
        for (const char *school : {"en", "fr", "es"})
            QTest::addRow("%s: 233 x 23", school) << school << 233 << 23 << stacked233;
        // German 147 · 32 = 4410 + 294: the products' carries in the head; the tens 1 + 9
        // carry 1 under the lower row's 2 in the hundreds (the answer's Edit13 below it).
        QTest::newRow("de: 147 · 32")
            << "de" << 147 << 32 << QStringList{"", "", "", "", "", "", "", "1_13", "1_13", ""};
        // German 233 · 23 = 4660 + 699: the tens carry under the hundreds, the hundreds carry
        // under the upper row's 4 in the thousands (Edit12 below), gone when done.
        QTest::newRow("de: 233 · 23")
            << "de" << 233 << 23
            << QStringList{"", "", "", "", "", "", "", "1_13", "1_12 1_13", ""};
    }
    void carriesWhereEachSchoolWrites() {
        QFETCH(QString, school);
        QFETCH(int, multiplicand);
        QFETCH(int, multiplier);
        QFETCH(QStringList, shown);
        ChooseWorksheet(FindWorksheet(school));
        // In the room the sheet leaves for them, clear of the boxes, at every font.
        for (qreal points : {8.0, 9.0, 14.0}) {
            ApplicationFontSize font(points);
            Window w(multiplicand, multiplier);
            QVERIFY(w.ok);
            for (int press = 1; press <= StepCount; ++press) {
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w.w,
                                Qt::Key_F2);
                QVERIFY2(Carries(w) == shown.at(press - 1),
                         qPrintable(QStringLiteral("%1 pt, press %2: '%3', not '%4'")
                                        .arg(points)
                                        .arg(press)
                                        .arg(Carries(w), shown.at(press - 1))));
            }
            QCOMPARE(w->SolutionProgress, Done);
            w.Menu(w->About1);
            w.Menu(w->About1);
            QCOMPARE(Carries(w), QString());
        }
    }

    // F1's working shows the carry as F2 does, where the school writes it: at 4 x 3 + 2 of
    // 147 x 32 the carry it adds and the one it passes on, in German in the head; at the
    // hundreds, 6 + 6 + 1, of 233 x 23, over or under the column.
    void hintCarriesWhereEachSchoolWrites_data() {
        QTest::addColumn<QString>("school");
        QTest::addColumn<int>("multiplicand");
        QTest::addColumn<int>("multiplier");
        QTest::addColumn<int>("shownFirst"); // steps F2 works before F1 is asked
        QTest::addColumn<QString>("carries");
        QTest::newRow("en: 4 x 3 + 2") << "en" << 147 << 32 << 4 << "1^1 2^2";
        QTest::newRow("fr: 4 x 3 + 2") << "fr" << 147 << 32 << 4 << "1^1 2^2";
        QTest::newRow("de: 4 · 3 + 2 in the head") << "de" << 147 << 32 << 1 << "";
        QTest::newRow("en: 6 + 6 + 1") << "en" << 233 << 23 << 8 << "1^6 1^9";
        QTest::newRow("nl: 6 + 6 + 1") << "nl" << 233 << 23 << 8 << "1^6 1^9";
        QTest::newRow("de: 6 + 6 + 1") << "de" << 233 << 23 << 8 << "1_12 1_13";
    }
    void hintCarriesWhereEachSchoolWrites() {
        QFETCH(QString, school);
        QFETCH(int, multiplicand);
        QFETCH(int, multiplier);
        QFETCH(int, shownFirst);
        QFETCH(QString, carries);
        ChooseWorksheet(FindWorksheet(school));
        Window w(multiplicand, multiplier);
        QVERIFY(w.ok);
        for (int press = 1; press <= shownFirst; ++press)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w.w,
                            Qt::Key_F2);
        w.PressF1(); // which box
        w.PressF1(); // the working
        QCOMPARE(Carries(w), carries);
        // The learner works the step and the rest: nothing is left on the finished sheet.
        while (w->SolutionProgress != Done)
            w.WorkStep();
        QCOMPARE(Carries(w), QString());
    }

    // Each school's worksheet, chosen on the command line or by the language shown: each row
    // of products ends under the multiplier digit it multiplies by and the answer under the
    // ones; the sign and the mark in the shifted place are the school's, the sign centred at
    // every font, the mark described as what it is; the boxes are named by the rows they stand
    // in; every text has room from 8 to 14 pt.
    void schools_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("option");
        QTest::addColumn<bool>("german");
        QTest::addColumn<QString>("sign");
        QTest::addColumn<QString>("mark");
        // What a screen reader is told of the mark: in English, translated for the language shown.
        QTest::addColumn<QString>("markSaid");
        const QString times = QStringLiteral("×");
        const QString zero =
            QStringLiteral("this row is shifted one place to the left: its ones place holds a 0");
        const QString dot = QStringLiteral(
            "this row is shifted one place to the left: its ones place is marked with a dot");
        QTest::newRow("English") << ""
                                 << "" << false << "X"
                                 << ""
                                 << "";
        QTest::newRow("German") << "de"
                                << "" << true << "·"
                                << ""
                                << "";
        QTest::newRow("Spanish") << "es"
                                 << "" << false << times << "." << dot;
        QTest::newRow("French") << "fr"
                                << "" << false << times << "0" << zero;
        QTest::newRow("Italian") << "it"
                                 << "" << false << times << "0" << zero;
        QTest::newRow("Dutch") << "nl"
                               << "" << false << times << "0" << zero;
        QTest::newRow("Brazilian Portuguese") << "pt_BR"
                                              << "" << false << times << ""
                                              << "";
        QTest::newRow("German worksheet in English") << ""
                                                     << "de" << true << "·"
                                                     << ""
                                                     << "";
        QTest::newRow("French worksheet in German") << "de"
                                                    << "fr" << false << times << "0" << zero;
        QTest::newRow("English worksheet in German") << "de"
                                                     << "en" << false << "X"
                                                     << ""
                                                     << "";
        QTest::newRow("Spanish worksheet in English") << ""
                                                      << "es" << false << times << "." << dot;
        QTest::newRow("Italian worksheet in English") << ""
                                                      << "it" << false << times << "0" << zero;
    }
    void schools() {
        QFETCH(QString, language);
        QFETCH(QString, option);
        QFETCH(bool, german);
        QFETCH(QString, sign);
        QFETCH(QString, mark);
        QFETCH(QString, markSaid);
        if (!language.isEmpty())
            QCOMPARE(InstallTranslations({language}), language);
        if (!option.isEmpty())
            ChooseWorksheet(FindWorksheet(option));
        const QString times = QStringLiteral("×");
        for (qreal points : {8.0, 9.0, 11.0, 14.0}) {
            ApplicationFontSize font(points);
            // Where the English X stands at this font.
            QPointF englishSign;
            if (sign == times) {
                ChooseWorksheet(&EnglishWorksheet());
                Window english(147, 32);
                QVERIFY(english.ok);
                englishSign = QRectF(english->Label6->geometry()).center();
                ChooseWorksheet(option.isEmpty() ? nullptr : FindWorksheet(option));
            }
            Window w(147, 32);
            QVERIFY(w.ok);
            const WorksheetLayout &layout = w->sheet.Layout();
            QCOMPARE(layout.LowerRowShift(), german ? Shift::Right : Shift::Left);
            const auto multiplierBox = [&](Row row) {
                return layout.MultiplierPlace(row) == 0 ? w->Edit5 : w->Edit4;
            };
            for (Row row : {Row::First, Row::Second}) {
                const TEdit *last = w->sheet.BoxAt({row, layout.LastColumn(row)});
                QVERIFY2(qAbs(Middle(last) - Middle(multiplierBox(row))) <= 1,
                         qPrintable(QStringLiteral("%1 at %2, its multiplier digit at %3")
                                        .arg(last->objectName())
                                        .arg(Middle(last))
                                        .arg(Middle(multiplierBox(row)))));
                QVERIFY(last->y() > w->Panel1->y());
                QVERIFY(last->y() < w->Panel2->y());
            }
            QVERIFY(qAbs(Middle(w->sheet.BoxAt({Row::Answer, Column::Ones})) - Middle(w->Edit5)) <=
                    1);
            QVERIFY(w->sheet.BoxAt({Row::Answer, Column::Ones})->y() > w->Panel2->y());
            // The factors on one line in German, stacked in the others.
            QCOMPARE(w->Edit4->y() == w->Edit1->y(), german);
            QCOMPARE(w->Label6->text(), sign);
            // The German dot centred in its own column, the hundreds of the rows under it, on
            // the boxes' middle line; the others' × where the English X stands. A pixel's
            // leeway for the rounding of edges as the form scales.
            if (german || sign == times) {
                const QPointF centre = QRectF(w->Label6->geometry()).center();
                const QPointF wanted = german ? QPointF(QRectF(w->Edit13->geometry()).center().x(),
                                                        QRectF(w->Edit3->geometry()).center().y())
                                              : englishSign;
                QVERIFY2(qAbs(centre.x() - wanted.x()) <= 1 && qAbs(centre.y() - wanted.y()) <= 1,
                         qPrintable(QStringLiteral("%1 pt: the sign's centre at %2, %3, not %4, %5")
                                        .arg(points)
                                        .arg(centre.x())
                                        .arg(centre.y())
                                        .arg(wanted.x())
                                        .arg(wanted.y())));
            }

            // The information panel covers the whole sheet: what it does not hide lies under
            // the memo.
            w.Menu(w->About1);
            for (QWidget *part : w->centralWidget()->findChildren<QWidget *>()) {
                const bool ofSheet = part == w->Label6 || part == w->Panel1 || part == w->Panel2 ||
                                     part == w->sheet.ShiftMark() || part->inherits("TEdit");
                if (ofSheet && part->isVisible())
                    QVERIFY2(
                        w->Memo1->geometry().contains(part->geometry()),
                        qPrintable(part->objectName() + QStringLiteral(" not under the panel")));
            }
            w.Menu(w->About1);
            if (german) {
                const QString fault = GermanGridFault(w);
                QVERIFY2(fault.isEmpty(),
                         qPrintable(QStringLiteral("%1 pt: ").arg(points) + fault));
            }

            if (mark.isEmpty()) {
                QVERIFY(!w->sheet.ShiftMark());
            } else {
                const TLabel *shown = w->sheet.ShiftMark();
                QVERIFY(shown && shown->isVisible());
                QCOMPARE(shown->text(), mark);
                QCOMPARE(shown->focusPolicy(), Qt::NoFocus);
                QCOMPARE(shown->palette().color(QPalette::WindowText), kGivenText);
                QCOMPARE(shown->font(), w->Edit11->font());
                // What it holds, for a learner who cannot see it.
                QCOMPARE(shown->accessibleDescription(),
                         QCoreApplication::translate("TKarvelf1", qPrintable(markSaid)));
                if (language.isEmpty())
                    QCOMPARE(shown->accessibleDescription(), markSaid);
                // In the lower row's empty ones place, and heard with the row's boxes.
                QCOMPARE(shown->pos(), QPoint(w->Edit15->x(), w->Edit11->y()));
                QVERIFY(qAbs(shown->width() - w->Edit11->width()) <= 1);
                for (int k : {9, 10, 11})
                    QVERIFY(w->EditBox(k)->accessibleDescription().endsWith(
                        shown->accessibleDescription()));
                w.Click(w->sheet.ShiftMark());
                QCOMPARE(w->Score, 0);
                QVERIFY(QApplication::focusWidget() != shown);
                w.Menu(w->About1);
                QVERIFY(!shown->isVisible());
                w.Menu(w->About1);
                QVERIFY(shown->isVisible());
            }

            // Named by the rows the layout puts them in: in German, Edit6 is the upper row's
            // thousands and Edit11 the lower row's ones.
            const auto name = [&](int k) {
                return QAccessible::queryAccessibleInterface(w->EditBox(k))
                    ->text(QAccessible::Name);
            };
            QCOMPARE(name(6), german ? w->sheet.WorkBoxName(Row::First, Column::Thousands)
                                     : w->sheet.WorkBoxName(Row::First, Column::Hundreds));
            QCOMPARE(name(11), german ? w->sheet.WorkBoxName(Row::Second, Column::Ones)
                                      : w->sheet.WorkBoxName(Row::Second, Column::Tens));
            if (language == QLatin1String("de") && german) {
                QCOMPARE(name(6), QStringLiteral("obere Zeile, Tausender"));
                QCOMPARE(w->Panel1->accessibleName(), QStringLiteral("Strich unter der Aufgabe"));
            }
            if (language.isEmpty() && !german)
                QCOMPARE(name(9), QStringLiteral("second row, thousands digit"));

            QStringList problems = TextFitProblems(*w.w);
            while (w->SolutionProgress != Done)
                w.WorkStep();
            problems << TextFitProblems(*w.w);
            QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("%1 pt: ").arg(points) +
                                                    problems.join(QLatin1Char('\n'))));
        }
    }

    // The option picks the worksheet before anything starts: an unknown value is one line
    // naming the values, with status 2; -h and --help print the help and stop. Every argument
    // is read, whatever came before it. Any other argument is refused the same way, once Qt has
    // taken its own options (which start the window as ever), and without a display too: that
    // is not what is said then.
    void option_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("display");
        QTest::addColumn<int>("status"); // -1: the window opens
        QTest::addColumn<QString>("said");
        const QString unknown =
            QStringLiteral("karvel: unknown worksheet \"%1\"; --worksheet takes one of de, en, "
                           "es, fr, it, nl, pt_BR");
        const QString help = QStringLiteral("--worksheet=SCHOOL  lay the problem out as the "
                                            "schools of that language do,");
        const QString refused = QStringLiteral("karvel: %1; karvel --help lists the options");
        QTest::newRow("an unknown school")
            << QStringList{"--worksheet=xx"} << true << 2 << unknown.arg("xx");
        QTest::newRow("a language's case")
            << QStringList{"--worksheet=DE"} << true << 2 << unknown.arg("DE");
        QTest::newRow("the value apart")
            << QStringList{"--worksheet", "it_IT"} << true << 2 << unknown.arg("it_IT");
        QTest::newRow("no value") << QStringList{"--worksheet"} << true << 2 << unknown.arg("");
        QTest::newRow("a good value, then an unknown one")
            << QStringList{"--worksheet=de", "--worksheet=xx"} << true << 2 << unknown.arg("xx");
        QTest::newRow("a good value apart, then no value")
            << QStringList{"--worksheet", "de", "--worksheet"} << true << 2 << unknown.arg("");
        QTest::newRow("help") << QStringList{"--help"} << true << 0 << help;
        QTest::newRow("help, short") << QStringList{"-h"} << true << 0 << help;
        QTest::newRow("a good value, then help")
            << QStringList{"--worksheet=de", "-h"} << true << 0 << help;
        QTest::newRow("an unknown option")
            << QStringList{"--bogus"} << true << 2 << refused.arg("unknown option \"--bogus\"");
        QTest::newRow("an unknown short option")
            << QStringList{"-x"} << true << 2 << refused.arg("unknown option \"-x\"");
        QTest::newRow("a positional argument") << QStringList{"--worksheet=de", "347"} << true << 2
                                               << refused.arg("unexpected argument \"347\"");
        QTest::newRow("an unknown option without a display")
            << QStringList{"--bogus"} << false << 2 << refused.arg("unknown option \"--bogus\"");
        QTest::newRow("an unknown option after Qt's and their values")
            << QStringList{"-style", "Fusion", "--platformtheme", "none", "--bogus"} << true << 2
            << refused.arg("unknown option \"--bogus\"");
        QTest::newRow("Qt's option the platform does not take")
            << QStringList{"-display", ":0"} << true << 2
            << refused.arg("the option \"-display\" is not one the platform \"offscreen\" takes");
        QTest::newRow("Qt's option without its value")
            << QStringList{"--worksheet=de", "-style"} << true << 2
            << refused.arg("the option \"-style\" needs a value");
        QTest::newRow("the platform as an option, without a display")
            << QStringList{"-platform", "offscreen"} << false << -1 << QString();
        QTest::newRow("the style as an option")
            << QStringList{"-style", "Fusion", "--worksheet", "de"} << true << -1 << QString();
        QTest::newRow("the style with two dashes and its value joined")
            << QStringList{"--style=Fusion", "-reverse"} << true << -1 << QString();
    }
    void option() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, display);
        QFETCH(int, status);
        QFETCH(QString, said);
        if (status < 0) {
            QVERIFY2(WindowOpens(arguments, display), "the window did not open");
            return;
        }
        const Run run = Karvel(arguments, display);
        QVERIFY2(run.finished, "it did not stop: it opened its window");
        QCOMPARE(run.status, status);
        if (status == 2) {
            QCOMPARE(run.err, said + QLatin1Char('\n'));
            QVERIFY(run.out.isEmpty());
        } else {
            QVERIFY2(run.out.contains(said), qPrintable(run.out));
            QVERIFY(run.out.contains(QLatin1String("de, en, es, fr, it, nl, pt_BR")));
            QVERIFY(run.err.isEmpty());
            // Every way of asking prints the one help.
            if (arguments != QStringList{"--help"})
                QCOMPARE(run.out, Karvel({QStringLiteral("--help")}).out);
        }
    }
};

KARVEL_TEST_MAIN(TstWorksheet)
#include "tst_worksheet.moc"
