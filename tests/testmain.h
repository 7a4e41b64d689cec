#pragma once

#include "application.h"

#include <QApplication>
#include <QFontInfo>
#include <QList>
#include <QPair>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

// Some rows need what only a new process has: settings Qt reads once, before or as the
// application starts (the screen's resolution, the session's language). Such a row runs again
// in a process of its own, this same test program asked for just that row, with the settings in
// its environment; its verdict is the row's. A null value takes the variable out.
using Environment = QList<QPair<QString, QString>>;

inline QString ThisRow() {
    return QString::fromLatin1(QTest::currentTestFunction()) + QLatin1Char(':') +
           QString::fromLatin1(QTest::currentDataTag());
}

// The variable that marks the process of one row.
inline constexpr char kOwnProcessRow[] = "KARVEL_TEST_OWN_PROCESS_ROW";

inline bool InRowsOwnProcess() {
    return qEnvironmentVariable(kOwnProcessRow) == ThisRow();
}

inline void RunRowInOwnProcess(const Environment &settings) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kOwnProcessRow), ThisRow());
    for (const auto &[name, value] : settings) {
        if (value.isNull())
            env.remove(name);
        else
            env.insert(name, value);
    }
    QProcess row;
    row.setProcessEnvironment(env);
    row.setProcessChannelMode(QProcess::MergedChannels);
    row.start(QCoreApplication::applicationFilePath(), {ThisRow()});
    QVERIFY2(row.waitForFinished(240000), "the row's own process did not finish");
    const QString output = QString::fromLocal8Bit(row.readAll());
    // What went wrong there, without the lines of a test run that went right.
    QStringList report;
    static const QRegularExpression routine(
        QStringLiteral("^(PASS|QWARN|Config:|\\*{9}|Totals:|QStandardPaths:)"));
    for (const QString &line : output.split(QLatin1Char('\n')))
        if (!routine.match(line).hasMatch() && !line.trimmed().isEmpty())
            report << line;
    QVERIFY2(row.exitStatus() == QProcess::NormalExit && row.exitCode() == 0,
             qPrintable(report.join(QLatin1Char('\n'))));
    // The row itself ran there and passed, not just the program.
    const QString passed = QStringLiteral("::%1(%2)")
                               .arg(QString::fromLatin1(QTest::currentTestFunction()),
                                    QString::fromLatin1(QTest::currentDataTag()));
    bool rowPassed = false;
    for (const QString &line : output.split(QLatin1Char('\n')))
        rowPassed = rowPassed || (line.startsWith(QLatin1String("PASS")) && line.endsWith(passed));
    QVERIFY2(rowPassed, qPrintable(output));
}

// The font the window is designed in. Tests of its exact pixels measure them in it, and on a
// machine whose default sans-serif is another face they say so, once, instead of failing on
// every place and size.
inline constexpr char kDesignFace[] = "DejaVu Sans";
inline constexpr int kDesignPoints = 9;

// Empty at the design font; else the sentence that says which font the pixels are measured in.
inline QString DesignFontMissing() {
    const QFontInfo in(QApplication::font());
    if (in.family() == QLatin1String(kDesignFace) && in.pointSize() == kDesignPoints)
        return QString();
    return QStringLiteral("the default font is %1 %2 pt and these pixels are measured in it, but "
                          "this machine's default sans-serif is %3 %4 pt: install "
                          "fonts-dejavu-core (scripts/setup does)")
        .arg(QLatin1String(kDesignFace))
        .arg(kDesignPoints)
        .arg(in.family())
        .arg(in.pointSize());
}

// In initTestCase of a test program that asserts the design font's pixels. A row in its own
// process runs with the font settings its row gives.
#define KARVEL_REQUIRE_DESIGN_FONT()                                                               \
    do {                                                                                           \
        if (qEnvironmentVariableIsEmpty(kOwnProcessRow))                                           \
            QVERIFY2(DesignFontMissing().isEmpty(), qPrintable(DesignFontMissing()));              \
    } while (false)

// Runs the rest of the test function in the row's own process, with these settings.
#define KARVEL_IN_OWN_PROCESS(...)                                                                 \
    do {                                                                                           \
        if (!InRowsOwnProcess()) {                                                                 \
            RunRowInOwnProcess(__VA_ARGS__);                                                       \
            return;                                                                                \
        }                                                                                          \
    } while (false)

// Qt Test's main, but with the program's own application object, so forms are created the
// way the program creates them. Every test sees a 96 dpi screen, but a row that runs in its
// own process at a resolution of its own (QT_FONT_DPI).
#define KARVEL_TEST_MAIN(TestClass)                                                                \
    int main(int argc, char **argv) {                                                              \
        TApplication app(argc, argv);                                                              \
        QApplication::setApplicationName(QStringLiteral("Karvel"));                                \
        app.setAttribute(Qt::AA_Use96Dpi, qEnvironmentVariableIsEmpty(kOwnProcessRow) ||           \
                                              qEnvironmentVariableIsEmpty("QT_FONT_DPI"));         \
        TestClass tc;                                                                              \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }
