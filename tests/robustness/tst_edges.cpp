// The far edges of the drill: a score at the top of its range, a window narrower than its
// margins, and the generator asked for problem after problem.

#include "testmain.h"
#include "worksheet.h"

#include <QElapsedTimer>
#include <QRegularExpression>

#include <set>
#include <utility>

using namespace worksheet;

class TstEdges : public QObject {
    Q_OBJECT

private slots:
    void init();
    void scoreAtTheTopStaysAtTheMaximum_data();
    void scoreAtTheTopStaysAtTheMaximum();
    void narrowWindowGivesFullWidthLinesNoWidth_data();
    void narrowWindowGivesFullWidthLinesNoWidth();
    void problemAfterProblemIsValidAndNeverRepeats();
};

void TstEdges::init() {
    // The offscreen platform's notes on what it cannot do aside, any Qt warning is a fault.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("^(?!This plugin does not support )")));
}

void TstEdges::scoreAtTheTopStaysAtTheMaximum_data() {
    QTest::addColumn<QString>("move");
    QTest::addColumn<qint32>("before");
    QTest::addColumn<qint32>("after");

    QTest::newRow("right box at the maximum keeps the maximum") << "box" << kTopScore << kTopScore;
    QTest::newRow("right box one below stops at the maximum")
        << "box" << kTopScore - 1 << kTopScore;
    QTest::newRow("right box three below stops at the maximum")
        << "box" << kTopScore - 3 << kTopScore;
    QTest::newRow("right box four below lands on the maximum")
        << "box" << kTopScore - 4 << kTopScore;
    QTest::newRow("right box five below adds all four") << "box" << kTopScore - 5 << kTopScore - 1;
    QTest::newRow("right digit at the maximum keeps the maximum")
        << "digit" << kTopScore << kTopScore;
    QTest::newRow("right digit two below stops at the maximum")
        << "digit" << kTopScore - 2 << kTopScore;
    QTest::newRow("wrong box at the maximum costs two")
        << "wrong box" << kTopScore << kTopScore - 2;
    QTest::newRow("wrong digit at the maximum costs one")
        << "wrong digit" << kTopScore << kTopScore - 1;
}

void TstEdges::scoreAtTheTopStaysAtTheMaximum() {
    QFETCH(QString, move);
    QFETCH(qint32, before);
    QFETCH(qint32, after);

    Window window;
    QVERIFY(window.Show());
    TKarvelf1 *w = window.w;
    TEdit *stepBox = w->EditBox(kStepBox[1]);
    TEdit *otherBox = w->EditBox(kStepBox[2]);
    const QString rightDigit = QString::number(w->D[kStepBox[1]]);
    const QString wrongDigit = QString::number((w->D[kStepBox[1]] + 1) % 10);

    // Hundreds of millions of right moves would get there; the test puts the score there.
    if (move == "box" || move == "wrong box") {
        w->Score = before;
        QTest::mouseClick(move == "box" ? stepBox : otherBox, Qt::LeftButton);
    } else {
        QTest::mouseClick(stepBox, Qt::LeftButton);
        QCOMPARE(w->SolutionProgress, RtBoxChosen);
        w->Score = before;
        QTest::keyClicks(stepBox, move == "digit" ? rightDigit : wrongDigit);
    }

    QCOMPARE(w->Score, after);
    QCOMPARE(w->LabelScore->text(), ScoreCaption(after));
}

void TstEdges::narrowWindowGivesFullWidthLinesNoWidth_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("panelOpen");
    QTest::addColumn<int>("lineWidth");

    for (bool panel : {false, true}) {
        const char *display = panel ? "panel" : "worksheet";
        QTest::addRow("%s, 0 wide", display) << 0 << panel << 0;
        QTest::addRow("%s, 1 wide", display) << 1 << panel << 0;
        QTest::addRow("%s, 19 wide", display) << 19 << panel << 0;
        QTest::addRow("%s, 20 wide", display) << 20 << panel << 0;
        QTest::addRow("%s, 21 wide", display) << 21 << panel << 1;
        QTest::addRow("%s, 4000 wide", display) << 4000 << panel << 3980;
    }
}

void TstEdges::narrowWindowGivesFullWidthLinesNoWidth() {
    QFETCH(int, width);
    QFETCH(bool, panelOpen);
    QFETCH(int, lineWidth);

    Window window;
    QVERIFY(window.Show());
    TKarvelf1 *w = window.w;
    if (panelOpen) {
        QTest::mouseClick(w->MainMenu1, Qt::LeftButton, {},
                          w->MainMenu1->actionGeometry(w->About1).center());
        QVERIFY(w->Memo1->isVisible());
    }

    // A real resize: nothing in the window asks for a minimum width, so the toolkit grants it.
    w->resize(width, 443);
    QTRY_COMPARE(w->width(), width);
    for (QWidget *line :
         {static_cast<QWidget *>(w->laMsgs1), static_cast<QWidget *>(w->laCopyright),
          static_cast<QWidget *>(w->laAdvert), static_cast<QWidget *>(w->Memo1)}) {
        QCOMPARE(line->x(), 10);
        QCOMPARE(line->width(), lineWidth);
    }

    // And back: nothing of the narrow spell remains.
    w->resize(348, 443);
    QTRY_COMPARE(w->width(), 348);
    QCOMPARE(FullWidthFault(*w), QString());
    QCOMPARE(w->laMsgs1->width(), 328);
}

void TstEdges::problemAfterProblemIsValidAndNeverRepeats() {
    // Every problem the generator can accept: its first stage proposes a superset of what the
    // later stages propose, and the range tests decide.
    std::set<std::pair<int, int>> possible;
    for (int n1 = 100; n1 <= 299; ++n1)
        for (int n2 = 10; n2 <= 39; ++n2) {
            if (n1 >= 200 && n2 % 10 > 3)
                continue;
            const int n3 = (n2 % 10) * n1, n4 = (n2 / 10) * n1, n5 = n1 * n2;
            if (n3 >= 100 && n3 <= 999 && n4 >= 100 && n4 <= 999 && n5 >= 1000 && n5 <= 9999)
                possible.insert({n1, n2});
        }

    // The program's own random source, seeded from the clock as at start-up.
    Window window;
    TKarvelf1 *w = window.w;
    QCOMPARE(ProblemFault(*w), QString());

    // A million if they fit in a few seconds; never fewer than enough to meet every problem.
    constexpr int kMost = 1'000'000, kLeast = 100'000;
    constexpr qint64 kBudgetMs = 4000;
    std::set<std::pair<int, int>> seen;
    QElapsedTimer clock;
    clock.start();
    int made = 0;
    for (; made < kMost && (made < kLeast || clock.elapsed() < kBudgetMs); ++made) {
        const qint32 lastN1 = w->N[1], lastN2 = w->N[2];
        w->ChooseProb();
        const QString fault = ProblemFault(*w);
        if (!fault.isEmpty())
            QFAIL(qPrintable(QStringLiteral("problem %1: %2").arg(made).arg(fault)));
        if (w->N[1] == lastN1 || w->N[2] == lastN2)
            QFAIL(qPrintable(QStringLiteral("problem %1: %2 x %3 repeats a number of %4 x %5")
                                 .arg(made)
                                 .arg(w->N[1])
                                 .arg(w->N[2])
                                 .arg(lastN1)
                                 .arg(lastN2)));
        seen.insert({w->N[1], w->N[2]});
        for (int k = 1; k <= 5; ++k)
            if (w->EditBox(k)->text() != QString::number(w->D[k]))
                QFAIL(qPrintable(QStringLiteral("problem %1: Edit%2 shows '%3', D[%2] = %4")
                                     .arg(made)
                                     .arg(k)
                                     .arg(w->EditBox(k)->text())
                                     .arg(w->D[k])));
        if (w->Progress != 1 || w->SolutionProgress != RtBoxNotChosen ||
            w->laMsgs1->text() != kNowTryThis || w->laMsgs1->bold() ||
            !w->laMsgs2->text().isEmpty())
            QFAIL(qPrintable(QStringLiteral("problem %1: not back at step 1").arg(made)));
    }
    qInfo("%d problems in %lld ms, %zu different", made, qint64(clock.elapsed()), seen.size());

    QVERIFY(std::includes(possible.begin(), possible.end(), seen.begin(), seen.end()));
    // Each possible problem turns up about once in 4200; after 100,000 the chance that one is
    // still missing from a fair generator is below one in ten million.
    for (const auto &[n1, n2] : possible)
        if (!seen.count({n1, n2}))
            QFAIL(qPrintable(
                QStringLiteral("%1 x %2 never came up in %3 problems").arg(n1).arg(n2).arg(made)));
}

KARVEL_TEST_MAIN(TstEdges)
#include "tst_edges.moc"
