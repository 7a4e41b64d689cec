#pragma once

#include "application.h"

#include <QTest>

// Qt Test's main, but with the program's own application object, so forms are created the
// way the program creates them.
#define KARVEL_TEST_MAIN(TestClass)                                                                \
    int main(int argc, char **argv) {                                                              \
        TApplication app(argc, argv);                                                              \
        QApplication::setApplicationName(QStringLiteral("Karvel"));                                \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        TestClass tc;                                                                              \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }
