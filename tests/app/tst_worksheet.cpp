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

namespace {

// The centre of a box across the worksheet: a row's digit stands under another digit when the
// two centres are at most a pixel apart (the English .ui places some boxes a pixel off).
int Middle(const QWidget *box) {
    return box->geometry().center().x();
}

// Works one step through the window: the box clicked, its digit typed.
void WorkBox(const Window &w, int box, const QString &digit) {
    w.Click(w->EditBox(box));
    w.Type(w->EditBox(box), digit);
}

} // namespace

class TstWorksheet : public QObject {
    Q_OBJECT

private slots:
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
            QCOMPARE(w->worksheetLayout.StepBox(w->Progress), k);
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
        QCOMPARE(w->laHelp->text(), QStringLiteral("Next: the tens of the first row: 7 × 3."));
        w.Click(w->Edit8);
        w.Type(w->Edit8, QStringLiteral("4"));
        QCOMPARE(w->laHelp->text(),
                 QStringLiteral("You wrote 4. That is multiplying by 2, but this row is "
                                "multiplied by 3."));
        QTest::keyClick(w->Edit8, Qt::Key_Backspace);
        w.Type(w->Edit8, QStringLiteral("1"));
        while (w->Progress < 7)
            w.WorkStep();
        w.Click(w->Edit15);
        w.PressF1();
        QCOMPARE(w->laHelp->text(),
                 QStringLiteral("Only the second row reaches the ones column: it is shifted one "
                                "place to the right."));
        w.Type(w->Edit15, QStringLiteral("4"));
        // 1 + 9 in the tens; the lower row's 4 of the ones taken in as if unshifted: 1 + 4.
        w.Click(w->Edit14);
        w.Type(w->Edit14, QStringLiteral("5"));
        QCOMPARE(w->laHelp->text(),
                 QStringLiteral("You wrote 5. The second row is shifted one place to the right, "
                                "so its 4 is not in this column."));
    }

    // F2 works the German order, and the part-done problem with one row given gives the upper
    // row: the multiplicand times the tens.
    void germanShowMe() {
        ChooseWorksheet(FindWorksheet(QStringLiteral("de")));
        Window w(147, 32);
        QVERIFY(w.ok);
        QTest::keyClick(w.w, Qt::Key_F2);
        QVERIFY(w->GivenBox(8));
        QCOMPARE(w->Edit8->text(), QStringLiteral("1"));
        QVERIFY2(w->laHelp->text().startsWith(QStringLiteral("7 × 3 = 21.")),
                 qPrintable(w->laHelp->text()));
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
        QCOMPARE(w->FadingStage(), Teaching::Stage::FirstRowGiven);
        QCOMPARE(w->Edit6->text() + w->Edit7->text() + w->Edit8->text(), QStringLiteral("417"));
        for (int k = 6; k <= 15; ++k)
            QCOMPARE(w->GivenBox(k), k <= 8);
        QCOMPARE(w->Progress, 4);
    }

    // Each school's worksheet, chosen on the command line or by the language shown: each row
    // of products ends under the multiplier digit it multiplies by and the answer under the
    // ones; the sign and the mark in the shifted place are the school's; the boxes are named by
    // the rows they stand in; every text has room from 8 to 14 pt.
    void schools_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("option");
        QTest::addColumn<bool>("german");
        QTest::addColumn<QString>("sign");
        QTest::addColumn<QString>("mark");
        const QString times = QStringLiteral("×");
        QTest::newRow("English") << ""
                                 << "" << false << "X"
                                 << "";
        QTest::newRow("German") << "de"
                                << "" << true << "·"
                                << "";
        QTest::newRow("Spanish") << "es"
                                 << "" << false << times << ".";
        QTest::newRow("French") << "fr"
                                << "" << false << times << "0";
        QTest::newRow("Italian") << "it"
                                 << "" << false << times << "0";
        QTest::newRow("Dutch") << "nl"
                               << "" << false << times << "0";
        QTest::newRow("Brazilian Portuguese") << "pt_BR"
                                              << "" << false << times << "";
        QTest::newRow("German worksheet in English") << ""
                                                     << "de" << true << "·"
                                                     << "";
        QTest::newRow("French worksheet in German") << "de"
                                                    << "fr" << false << times << "0";
        QTest::newRow("English worksheet in German") << "de"
                                                     << "en" << false << "X"
                                                     << "";
    }
    void schools() {
        QFETCH(QString, language);
        QFETCH(QString, option);
        QFETCH(bool, german);
        QFETCH(QString, sign);
        QFETCH(QString, mark);
        if (!language.isEmpty())
            QCOMPARE(InstallTranslations({language}), language);
        if (!option.isEmpty())
            ChooseWorksheet(FindWorksheet(option));
        for (qreal points : {8.0, 9.0, 11.0, 14.0}) {
            ApplicationFontSize font(points);
            Window w(147, 32);
            QVERIFY(w.ok);
            const WorksheetLayout &layout = w->worksheetLayout;
            QCOMPARE(layout.LowerRowShift(), german ? Shift::Right : Shift::Left);
            const auto multiplierBox = [&](Row row) {
                return layout.MultiplierPlace(row) == 0 ? w->Edit5 : w->Edit4;
            };
            for (Row row : {Row::First, Row::Second}) {
                const TEdit *last = w->EditBox(layout.RowBoxes(row)[0]);
                QVERIFY2(qAbs(Middle(last) - Middle(multiplierBox(row))) <= 1,
                         qPrintable(QStringLiteral("%1 at %2, its multiplier digit at %3")
                                        .arg(last->objectName())
                                        .arg(Middle(last))
                                        .arg(Middle(multiplierBox(row)))));
                QVERIFY(last->y() > w->Panel1->y());
                QVERIFY(last->y() < w->Panel2->y());
            }
            QVERIFY(qAbs(Middle(w->EditBox(layout.Box(Row::Answer, Column::Ones))) -
                         Middle(w->Edit5)) <= 1);
            QVERIFY(w->EditBox(layout.Box(Row::Answer, Column::Ones))->y() > w->Panel2->y());
            // The factors on one line in German, stacked in the others.
            QCOMPARE(w->Edit4->y() == w->Edit1->y(), german);
            QCOMPARE(w->Label6->text(), sign);
            if (german)
                QVERIFY(w->Label6->geometry().left() >= w->Edit3->geometry().right() &&
                        w->Label6->geometry().right() <= w->Edit4->geometry().left());

            if (mark.isEmpty()) {
                QVERIFY(!w->laShiftMark);
            } else {
                const TLabel *shown = w->laShiftMark;
                QVERIFY(shown && shown->isVisible());
                QCOMPARE(shown->text(), mark);
                QCOMPARE(shown->focusPolicy(), Qt::NoFocus);
                QCOMPARE(shown->palette().color(QPalette::WindowText), kGivenText);
                QCOMPARE(shown->font(), w->Edit11->font());
                // In the lower row's empty ones place, and heard with the row's boxes.
                QCOMPARE(shown->pos(), QPoint(w->Edit15->x(), w->Edit11->y()));
                QVERIFY(qAbs(shown->width() - w->Edit11->width()) <= 1);
                for (int k : {9, 10, 11})
                    QVERIFY(w->EditBox(k)->accessibleDescription().endsWith(
                        shown->accessibleDescription()));
                w.Click(w->laShiftMark);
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
            QCOMPARE(name(6), german ? w->WorkBoxName(Row::First, Column::Thousands)
                                     : w->WorkBoxName(Row::First, Column::Hundreds));
            QCOMPARE(name(11), german ? w->WorkBoxName(Row::Second, Column::Ones)
                                      : w->WorkBoxName(Row::Second, Column::Tens));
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
    // naming the values, with status 2; --help lists it. Any other argument is refused the same
    // way, once Qt has taken its own options (which start the window as ever), and without a
    // display too: that is not what is said then.
    void option_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("display");
        QTest::addColumn<int>("status"); // -1: the window opens
        QTest::addColumn<QString>("said");
        const QString unknown =
            QStringLiteral("karvel: unknown worksheet \"%1\"; --worksheet takes one of de, en, "
                           "es, fr, it, nl, pt_BR");
        const QString refused = QStringLiteral("karvel: %1; karvel --help lists the options");
        QTest::newRow("an unknown school")
            << QStringList{"--worksheet=xx"} << true << 2 << unknown.arg("xx");
        QTest::newRow("a language's case")
            << QStringList{"--worksheet=DE"} << true << 2 << unknown.arg("DE");
        QTest::newRow("the value apart")
            << QStringList{"--worksheet", "it_IT"} << true << 2 << unknown.arg("it_IT");
        QTest::newRow("no value") << QStringList{"--worksheet"} << true << 2 << unknown.arg("");
        QTest::newRow("help") << QStringList{"--help"} << true << 0
                              << "--worksheet=SCHOOL  lay the problem out as the schools of that "
                                 "language do,";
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
        QProcess karvel;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QString::fromLatin1(name));
        // A display it could open: an unknown argument must stop it before any window.
        if (display)
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Qt says when it makes the window's backing store: the window is being shown.
        env.insert(QStringLiteral("QT_LOGGING_RULES"),
                   QStringLiteral("qt.qpa.backingstore.debug=true"));
        // Qt's word about a missing runtime directory is no part of what karvel says.
        QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        karvel.setProcessEnvironment(env);
        karvel.setReadChannel(QProcess::StandardError);
        karvel.start(QStringLiteral(KARVEL_BINARY), arguments);
        if (status < 0) {
            QByteArray err;
            while (!err.contains("qt.qpa.backingstore") && karvel.waitForReadyRead(30000))
                err += karvel.readAllStandardError();
            const QString output = QString::fromLocal8Bit(err);
            QVERIFY2(karvel.state() == QProcess::Running &&
                         output.contains(QLatin1String("qt.qpa.backingstore")),
                     qPrintable(output));
            QVERIFY2(!output.contains(QLatin1String("karvel:")), qPrintable(output));
            karvel.kill();
            QVERIFY(karvel.waitForFinished(10000));
            return;
        }
        QVERIFY(karvel.waitForFinished(10000));
        QCOMPARE(karvel.exitStatus(), QProcess::NormalExit);
        QCOMPARE(karvel.exitCode(), status);
        const QString out = QString::fromLocal8Bit(karvel.readAllStandardOutput());
        const QString err = QString::fromLocal8Bit(karvel.readAllStandardError());
        if (status == 2) {
            QCOMPARE(err, said + QLatin1Char('\n'));
            QVERIFY(out.isEmpty());
        } else {
            QVERIFY2(out.contains(said), qPrintable(out));
            QVERIFY(out.contains(QLatin1String("de, en, es, fr, it, nl, pt_BR")));
        }
    }
};

KARVEL_TEST_MAIN(TstWorksheet)
#include "tst_worksheet.moc"
