#include "controls.h"
#include "fit.h"
#include "testmain.h"
#include "window.h"
#include "worksheet.h"

#include <QAccessible>

namespace {

QList<QWidget *> FullWidthLines(const Window &w) {
    return {w->laMsgs1, w->laCopyright, w->laAdvert, w->Memo1};
}

QList<QWidget *> Worksheet(const Window &w) {
    QList<QWidget *> controls;
    for (int k = 1; k <= 15; ++k)
        controls << w->EditBox(k);
    return controls << w->Panel1 << w->Panel2;
}

// What the student can see of the exercise, to show that something left it alone.
QStringList Snapshot(const Window &w) {
    QStringList s{w->laMsgs1->text(),           w->laMsgs2->text(),
                  w->LabelScore->text(),        QString::number(w->Score),
                  QString::number(w->Progress), QString::number(w->SolutionProgress)};
    for (int k = 1; k <= 15; ++k) {
        TEdit *box = w->EditBox(k);
        s << box->text() << QString::number(box->color()) << QString::number(box->isEnabled());
    }
    return s;
}

// Counts how often the announcer is shown afresh, which is when a screen reader speaks it.
class SayCounter : public QObject {
public:
    explicit SayCounter(QWidget *announcer) { announcer->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Show)
            ++count;
        return false;
    }
};

bool PanelOpen(const Window &w) {
    bool worksheet = true, panel = true;
    for (QWidget *c : Worksheet(w)) {
        worksheet = worksheet && c->isVisible();
        panel = panel && !c->isVisible();
    }
    worksheet = worksheet && !w->Memo1->isVisible() && !w->buCloseAbout->isVisible();
    panel = panel && w->Memo1->isVisible() && w->buCloseAbout->isVisible();
    if (worksheet == panel)
        qWarning("neither display is cleanly on");
    return panel;
}

} // namespace

class TstApp : public QObject {
    Q_OBJECT

private slots:
    // Every place and size asserted here is measured in the design font.
    void initTestCase() { KARVEL_REQUIRE_DESIGN_FONT(); }
    void cleanup() { ChooseWorksheet(nullptr); }

    void startUp() {
        Window w;
        QVERIFY(w.ok);
        QCOMPARE(w->pos(), QPoint(100, 60));
        QCOMPARE(w->size(), QSize(348, 443));
        QCOMPARE(w->centralWidget()->size(), QSize(348, 423));
        QCOMPARE(w->windowTitle(),
                 QStringLiteral("Karvel: long multiplication practice, version 14 Nov 12"));
        QCOMPARE(w->laMsgs1->text(), QStringLiteral("Welcome to the long multiplication helper!"));
        QVERIFY(!w->laMsgs1->bold());
        QCOMPARE(w->laMsgs2->text(),
                 QStringLiteral("Click on the box which should be done first."));
        QCOMPARE(w->LabelScore->text(), QStringLiteral("Score is 0"));
        QCOMPARE(w->Label6->text(), QStringLiteral("X"));
        QVERIFY(w->Label6->isVisible());
        QCOMPARE(w->Score, 0);
        QCOMPARE(int(w->Progress), 1);
        QCOMPARE(w->SolutionProgress, RtBoxNotChosen);
        QCOMPARE(w->PrevN1, w->N[1]);
        QCOMPARE(w->PrevN2, w->N[2]);

        for (int k = 1; k <= 5; ++k)
            QCOMPARE(w->EditBox(k)->text(), QString::number(w->D[k]));
        QCOMPARE(w->N[1], 100 * w->D[1] + 10 * w->D[2] + w->D[3]);
        QCOMPARE(w->N[2], 10 * w->D[4] + w->D[5]);
        for (int k = 6; k <= 15; ++k) {
            TEdit *box = w->EditBox(k);
            QCOMPARE(box->text(), QString());
            QVERIFY(box->isEnabled());
            QCOMPARE(box->color(), clSilver);
            QCOMPARE(w.Shade(box), QColor(192, 192, 192));
        }
        QVERIFY2(w.ProblemBoxesNotDefault().isEmpty(), qPrintable(w.ProblemBoxesNotDefault()));
        QCOMPARE(w.Shade(w->Panel1), QColor(128, 128, 128));
        for (TLabel *side : {w->Label1, w->Label2, w->Label3, w->Label4, w->Label5})
            QVERIFY(!side->isVisible());
        QVERIFY(!PanelOpen(w));
        for (QWidget *line : {w->laMsgs1, w->laCopyright, w->laAdvert})
            QCOMPARE(line->geometry(), QRect(10, line->y(), 328, line->height()));
        QVERIFY(!w->laCopyright->text().isEmpty() && w->laCopyright->text() != "laCopyright");
        QVERIFY(!w->laAdvert->text().isEmpty() && w->laAdvert->text() != "laAdvert");
    }

    // Two launches begin with different problems only if each seeds the source afresh.
    void startUpSeedsTheSourceOnceBeforeTheFirstProblem() {
        ScriptedRandom script;
        ScopedRandomSource scoped(ScriptFor(147, 32, &script));
        Window w;
        QVERIFY(w.ok);
        QCOMPARE(script.Seeds().size(), std::size_t(1));
        QCOMPARE(script.Seeds()[0].afterDraws, std::size_t(0));
        QCOMPARE(w->N[1], 147);
    }

    // The information panel's controls are built when it first opens: their rows open it.
    void layout_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<bool>("panel");
        const int boxes[15][2] = {{121, 104}, {168, 104}, {216, 104}, {168, 152}, {216, 152},
                                  {121, 216}, {169, 216}, {216, 216}, {64, 256},  {121, 256},
                                  {168, 256}, {64, 320},  {120, 320}, {168, 320}, {216, 320}};
        for (int k = 1; k <= 15; ++k)
            QTest::newRow(qPrintable(QStringLiteral("Edit%1").arg(k)))
                << QStringLiteral("Edit%1").arg(k)
                << QRect(boxes[k - 1][0], boxes[k - 1][1], 40, 32) << false;
        QTest::newRow("Panel1") << "Panel1" << QRect(64, 192, 192, 6) << false;
        QTest::newRow("Panel2") << "Panel2" << QRect(64, 296, 192, 6) << false;
        QTest::newRow("buCloseAbout") << "buCloseAbout" << QRect(65, 240, 191, 25) << true;
        QTest::newRow("Memo1 once prepared") << "Memo1" << QRect(10, 0, 328, 330) << true;
        QTest::newRow("laHelp, in the band above the score")
            << "laHelp" << QRect(16, 54, 322, 34) << false;
    }
    void layout() {
        QFETCH(QString, control);
        QFETCH(QRect, geometry);
        QFETCH(bool, panel);
        Window w;
        QVERIFY(w.ok);
        if (panel)
            w.Menu(w->About1);
        auto *widget = w->findChild<QWidget *>(control);
        QVERIFY(widget);
        QCOMPARE(widget->geometry(), geometry);
        QCOMPARE(widget->parentWidget(), w->centralWidget());
        if (auto *box = qobject_cast<TEdit *>(widget)) {
            QCOMPARE(box->font().family(), QStringLiteral("Times New Roman"));
            QVERIFY(box->font().bold());
            QCOMPARE(box->font().pixelSize(), 19);
            QCOMPARE(box->alignment(), Qt::AlignCenter);
            QVERIFY(!box->isReadOnly());
        }
    }

    void fontsAndStacking() {
        Window w;
        QVERIFY(w.ok);
        QCOMPARE(w->Label6->font().family(), QStringLiteral("Arial"));
        QVERIFY(w->Label6->font().bold());
        QCOMPARE(w->Label6->font().pixelSize(), 19);
        QCOMPARE(w->laCopyright->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
        // Boxed controls above the labels, the button above the memo (built when it opens).
        w.Menu(w->About1);
        const QObjectList order = w->centralWidget()->children();
        const auto at = [&](QObject *o) { return order.indexOf(o); };
        QVERIFY(at(w->laMsgs1) < at(w->Memo1));
        QVERIFY(at(w->LabelScore) < at(w->Memo1));
        QVERIFY(at(w->Label6) < at(w->Edit4));
        QVERIFY(at(w->Memo1) < at(w->buCloseAbout));
        QCOMPARE(w->MainMenu1->height(), 20);
        QCOMPARE(w->MainMenu1->actions(), (QList<QAction *>{w->NewProblem1, w->About1, w->N1}));
        for (QAction *item : w->MainMenu1->actions()) {
            QVERIFY(!item->menu());
            QVERIFY(item->shortcut().isEmpty());
            QVERIFY(!item->text().contains(u'&'));
        }
    }

    // Most learners never open the information panel: start-up and the drill leave it unbuilt,
    // and the first "About Karvel" builds it as the layout would have, in its place among the
    // client area's controls (above the others, under the announcer) and in the tab order
    // (after Edit5, and after Panel2), at the width the window has by then.
    void panelIsBuiltWhenItFirstOpens() {
        Window w(147, 32);
        QVERIFY(w.ok);
        QWidget *area = w->centralWidget();
        const auto built = [&] {
            return area->findChild<QWidget *>(QStringLiteral("Memo1")) ||
                   area->findChild<QWidget *>(QStringLiteral("buCloseAbout"));
        };
        QVERIFY(!built());
        w->resize(500, 443);
        QTRY_COMPARE(w->width(), 500);
        w.WorkStep();
        w.PressF1();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        QCOMPARE(int(w->Progress), 3); // F2 worked a step without building the panel
        w.Menu(w->NewProblem1);
        w->Edit1->setFocus();
        for (int k = 2; k <= 15; ++k)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(!built());
        QVERIFY(!w->PanelOpen());

        w.Menu(w->About1);
        QVERIFY(built());
        QVERIFY(PanelOpen(w));
        QCOMPARE(w->Memo1->parentWidget(), area);
        QCOMPARE(w->buCloseAbout->parentWidget(), area);
        QCOMPARE(w->Memo1->geometry(), QRect(10, 0, 480, 330));
        QCOMPARE(w->buCloseAbout->geometry(), QRect(65, 240, 191, 25));
        const QObjectList order = area->children();
        QCOMPARE(order.mid(order.size() - 3),
                 (QObjectList{w->Memo1, w->buCloseAbout, w->Announcer}));

        // The next control Tab can reach in the focus chain, shown or not.
        const auto next = [&](QWidget *c) {
            QWidget *n = c->nextInFocusChain();
            while (!(n->focusPolicy() & Qt::TabFocus))
                n = n->nextInFocusChain();
            return n;
        };
        QCOMPARE(next(w->Edit5), w->Memo1);
        QCOMPARE(next(w->Memo1), w->Edit6);
        QCOMPARE(next(w->Edit15), w->buCloseAbout);
        QCOMPARE(next(w->buCloseAbout), w->Edit1);

        // What a screen reader finds.
        QAccessibleInterface *memo = QAccessible::queryAccessibleInterface(w->Memo1);
        QCOMPARE(memo->text(QAccessible::Name), QStringLiteral("About Karvel"));
        QCOMPARE(memo->text(QAccessible::Description),
                 QStringLiteral("information about Karvel; its button, or About Karvel again, "
                                "closes it"));
        QAccessibleInterface *button = QAccessible::queryAccessibleInterface(w->buCloseAbout);
        QCOMPARE(button->role(), QAccessible::Button);
        QCOMPARE(button->text(QAccessible::Name), QStringLiteral("Close this information panel"));

        // Built once: closing and opening again builds nothing more.
        QWidget *first = w->Memo1;
        w.Click(w->buCloseAbout);
        w.Menu(w->About1);
        QCOMPARE(static_cast<QWidget *>(w->Memo1), first);
        QCOMPARE(area->findChildren<TMemo *>().size(), 1);
        QCOMPARE(area->findChildren<TButton *>().size(), 1);
    }

    // Built later, at a larger font, the panel stands where it would had it been built at the
    // layout's font and then followed the desktop's font.
    void panelBuiltAtALargeFont() {
        QList<QRect> followed;
        {
            Window w;
            QVERIFY(w.ok);
            w.Menu(w->About1);
            ApplicationFontSize font(12);
            QTRY_COMPARE(w->Scale(), 4.0 / 3);
            followed = {w->Memo1->geometry(), w->buCloseAbout->geometry()};
        }
        ApplicationFontSize font(12);
        Window w;
        QVERIFY(w.ok);
        w.Menu(w->About1);
        QCOMPARE((QList<QRect>{w->Memo1->geometry(), w->buCloseAbout->geometry()}), followed);
        QVERIFY2(TextFitProblems(*w.w).isEmpty(),
                 qPrintable(TextFitProblems(*w.w).join(QLatin1Char('\n'))));
    }

    // The boxes keep their reading order on every worksheet, and so does the tab order.
    void tabVisitsTheBoxesInOrder_data() {
        QTest::addColumn<QString>("worksheet");
        QTest::newRow("English") << "";
        QTest::newRow("German") << "de";
    }
    void tabVisitsTheBoxesInOrder() {
        QFETCH(QString, worksheet);
        if (!worksheet.isEmpty())
            ChooseWorksheet(FindWorksheet(worksheet));
        Window w;
        QVERIFY(w.ok);
        w->Edit1->setFocus();
        for (int k = 2; k <= 15; ++k) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), w->EditBox(k));
        }
    }

    void problemBoxesHaveNoHandlers() {
        Window w;
        QVERIFY(w.ok);
        const QStringList before = Snapshot(w);
        w.Click(w->Edit2);
        w.Type(w->Edit2, QStringLiteral("7x"));
        w.Click(w->Edit4);
        QStringList after = Snapshot(w);
        QCOMPARE(w->Edit2->text(), QStringLiteral("7x")); // the first click selected the digit
        after[6 + 3 * 1] = before[6 + 3 * 1];             // Edit2's own text
        QCOMPARE(after, before);
    }

    void resize_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("panelOpen");
        QTest::addColumn<QString>("worksheet");
        QTest::newRow("wider, worksheet") << 600 << false << "";
        QTest::newRow("wider, panel open") << 600 << true << "";
        QTest::newRow("narrower") << 250 << false << "";
        QTest::newRow("German, wider") << 600 << false << "de";
        QTest::newRow("German, narrower, panel open") << 250 << true << "de";
    }
    void resize() {
        QFETCH(int, width);
        QFETCH(bool, panelOpen);
        QFETCH(QString, worksheet);
        if (!worksheet.isEmpty())
            ChooseWorksheet(FindWorksheet(worksheet));
        Window w;
        QVERIFY(w.ok);
        if (panelOpen)
            w.Menu(w->About1);
        QList<QRect> fixed;
        QList<QWidget *> others = Worksheet(w)
                                  << w->laMsgs2 << w->LabelScore << w->Label6 << w->buCloseAbout;
        for (QWidget *c : others)
            fixed << c->geometry();
        QList<int> tops;
        for (QWidget *line : FullWidthLines(w))
            tops << line->y();

        w->resize(width, 443);
        QTRY_COMPARE(w->width(), width);
        QCOMPARE(int(w->wTmp), width - 20);
        const QList<QWidget *> lines = FullWidthLines(w);
        for (int i = 0; i < lines.size(); ++i)
            QCOMPARE(lines[i]->geometry().topLeft(), QPoint(10, tops[i]));
        for (QWidget *line : lines)
            QCOMPARE(line->width(), width - 20);
        QCOMPARE(w->Memo1->height(), 330);
        // The help line keeps its place and reaches the right margin.
        QCOMPARE(w->laHelp->geometry(), QRect(16, 54, width - 26, 34));
        for (int i = 0; i < others.size(); ++i)
            QCOMPARE(others[i]->geometry(), fixed[i]);
        QCOMPARE(PanelOpen(w), panelOpen);
    }

    // ---- the menu and the information panel ----

    void aboutTogglesThePanel() {
        Window w;
        QVERIFY(w.ok);
        QVERIFY(!PanelOpen(w));
        w.Menu(w->About1);
        QVERIFY(PanelOpen(w));
        const QStringList lines = w->Memo1->Lines();
        QCOMPARE(lines.size(), 12);
        QCOMPARE(lines[0],
                 QStringLiteral("This program is a 'work in progress'...but it does work!! "));
        QCOMPARE(lines[1], QStringLiteral("(Please tell me if you find bugs!)"));
        QCOMPARE(lines[5], QStringLiteral("Other freeware, shareware is available at..."));
        for (int blank : {2, 4, 6, 8, 10})
            QCOMPARE(lines[blank], QString());
        QCOMPARE(lines[11], QStringLiteral("Karvel, Version: 14 Nov 12"));
        QVERIFY(w->Memo1->isReadOnly());
        QCOMPARE(w->Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(w->Memo1->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        // The notice lines below the memo stay in view.
        QVERIFY(w->laCopyright->isVisible() && w->laAdvert->isVisible());

        w.Menu(w->About1);
        QVERIFY(!PanelOpen(w));
        w.Menu(w->About1);
        QVERIFY(PanelOpen(w));
        w.Click(w->buCloseAbout);
        QVERIFY(!PanelOpen(w));
        w.Menu(w->About1);
        QVERIFY(PanelOpen(w));
    }

    void panelLeavesTheStepAsItWas_data() {
        QTest::addColumn<bool>("boxChosen");
        QTest::addColumn<bool>("closeWithButton");
        QTest::newRow("box chosen, closed by the button") << true << true;
        QTest::newRow("box chosen, closed by the menu") << true << false;
        QTest::newRow("no box chosen, closed by the menu") << false << false;
    }
    void panelLeavesTheStepAsItWas() {
        QFETCH(bool, boxChosen);
        QFETCH(bool, closeWithButton);
        Window w(147, 32);
        QVERIFY(w.ok);
        w.WorkStep();
        w.WorkStep();
        w.Click(w->Edit9); // a wrong box
        if (boxChosen) {
            w.Click(w->Edit6);
            w.Type(w->Edit6, QStringLiteral("7"));
        }
        const QStringList before = Snapshot(w);
        w.Menu(w->About1);
        QVERIFY(PanelOpen(w));

        // The hidden boxes take no input; Tab stays within the panel.
        w->Memo1->setFocus();
        QTest::keyClick(w->Memo1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w->buCloseAbout);
        QTest::keyClick(w->buCloseAbout, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w->Memo1);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("45"));
        QTest::mouseClick(w->centralWidget(), Qt::LeftButton, {}, w->Edit8->geometry().center());
        QCOMPARE(Snapshot(w), before);

        if (closeWithButton)
            w.Click(w->buCloseAbout);
        else
            w.Menu(w->About1);
        QVERIFY(!PanelOpen(w));
        QCOMPARE(Snapshot(w), before);
    }

    // What a screen reader is given to say after each move: the lines the window shows, in their
    // order on the screen. 147 x 32: Edit8 = 4, Edit7 = 9.
    void everyReplyIsSaid() {
        Window w(147, 32);
        QVERIFY(w.ok);
        const auto said = [&] { return w->Announcer->LastSaid().split(QLatin1Char('\n')); };
        QCOMPARE(said(), QStringList({"Welcome to the long multiplication helper!",
                                      "Click on the box which should be done first.",
                                      "147 times 32", "Score is 0"}));
        SayCounter counter(w->Announcer);

        w.Click(w->Edit8);
        QCOMPARE(said(), QStringList({"Right box, yes", "Now enter correct digit for that box.",
                                      "Score is 4"}));
        w.Type(w->Edit8, QStringLiteral("4"));
        QCOMPARE(said(),
                 QStringList({"Correct digit, good", "Click on the box which should be done next.",
                              "Score is 8"}));
        w.Click(w->Edit6);
        QCOMPARE(said(), QStringList({"No, sorry... try again", "Score is 6"}));
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        w.Click(w->Edit7);
        QCOMPARE(said(), QStringList({"Right box, yes", "Now enter correct digit for that box.",
                                      "Score is 10"}));
        w.Type(w->Edit7, QStringLiteral("5")); // a wrong digit no known slip explains
        QCOMPARE(said(), QStringList({"No, sorry...", "Score is 9"}));
        QCOMPARE(counter.count, 5);
        w.Click(w->Edit7); // the chosen box again: only the feedback line goes, nothing is said
        QCOMPARE(counter.count, 5);

        // Clearing the boxes for a new problem costs a point per filled box, but only the new
        // problem is said.
        ScriptedRandom script;
        ScopedRandomSource scoped(ScriptFor(123, 21, &script));
        w.Menu(w->NewProblem1);
        QCOMPARE(counter.count, 6);
        QCOMPARE(said(), QStringList({"Now try this one....", "123 times 21", "Score is 7"}));

        for (int step = 1; step <= 10; ++step)
            w.WorkStep();
        QCOMPARE(said(), QStringList({"Problem completed! Well done!",
                                      "(Click 'New problem' or 'Quit')", "Score is 87"}));
    }

    // Every answer is said with the score, also when the score did not move: at 0 a wrong box
    // costs nothing, and the learner still hears where they stand.
    void replyAtAScoreThatDidNotMove_data() {
        QTest::addColumn<QStringList>("wrongBoxes"); // clicked in turn from the start
        QTest::newRow("a wrong box at score 0") << QStringList{"Edit6"};
        QTest::newRow("a second wrong box at score 0") << QStringList{"Edit6", "Edit9"};
    }
    void replyAtAScoreThatDidNotMove() {
        QFETCH(QStringList, wrongBoxes);
        Window w(147, 32);
        QVERIFY(w.ok);
        SayCounter counter(w->Announcer);
        for (const QString &name : wrongBoxes) {
            QTest::qWait(QApplication::doubleClickInterval() + 50);
            const int before = counter.count;
            w.Click(w->findChild<TEdit *>(name));
            QCOMPARE(w->Score, 0);
            QCOMPARE(counter.count, before + 1);
            QCOMPARE(w->Announcer->LastSaid().split(QLatin1Char('\n')),
                     QStringList({"No, sorry... try again", "Score is 0"}));
        }
    }

    // The panel takes the focus to its button and is read out; closing it gives the focus back
    // to the box that had it, never leaving it on a hidden control.
    void panelMovesTheFocusToWhatShows_data() {
        QTest::addColumn<QString>("close");
        QTest::newRow("closed by the button") << "button";
        QTest::newRow("closed by the button from the keyboard") << "space";
        QTest::newRow("closed by the menu") << "menu";
        QTest::newRow("closed by New problem") << "new";
    }
    void panelMovesTheFocusToWhatShows() {
        QFETCH(QString, close);
        Window w(147, 32);
        QVERIFY(w.ok);
        w->Edit9->setFocus();
        QTest::keyClick(w->Edit9, Qt::Key_Tab);
        QVERIFY(w->Edit10->hasFocus());
        w.Menu(w->About1);
        QVERIFY(PanelOpen(w));
        QCOMPARE(QApplication::focusWidget(), w->buCloseAbout);
        QStringList text = w->Memo1->Lines();
        text.removeAll(QString());
        QCOMPARE(w->Announcer->LastSaid(), text.join(QLatin1Char('\n')));

        if (close == "button")
            w.Click(w->buCloseAbout);
        else if (close == "space")
            QTest::keyClick(w->buCloseAbout, Qt::Key_Space);
        else
            w.Menu(close == "menu" ? w->About1 : w->NewProblem1);
        QVERIFY(!PanelOpen(w));
        QCOMPARE(QApplication::focusWidget(), w->Edit10);
    }

    void newProblemFromTheOpenPanel() {
        Window w(147, 32);
        QVERIFY(w.ok);
        w.WorkStep();
        w.Menu(w->About1);
        bool worksheetBackFirst = false;
        connect(w->Edit6, &TEdit::Change, this, [&] { worksheetBackFirst = !PanelOpen(w); });
        w->Edit6->setText(QStringLiteral("3")); // no box chosen: costs nothing when cleared
        ScriptedRandom script;
        ScopedRandomSource scoped(ScriptFor(123, 21, &script));
        w.Menu(w->NewProblem1);
        QVERIFY(worksheetBackFirst);
        QVERIFY(!PanelOpen(w));
        QCOMPARE(w->Score, 8);
        QCOMPARE(w->N[1], 123);
        QCOMPARE(int(w->Progress), 1);
        QCOMPARE(w->laMsgs1->text(), QStringLiteral("Now try this one...."));
        for (int k = 6; k <= 15; ++k)
            QCOMPARE(w->EditBox(k)->color(), clSilver);
    }

    void quitClosesTheWindowFromEitherDisplay_data() {
        QTest::addColumn<bool>("panelOpen");
        QTest::newRow("worksheet") << false;
        QTest::newRow("panel") << true;
    }
    void quitClosesTheWindowFromEitherDisplay() {
        QFETCH(bool, panelOpen);
        Window w;
        QVERIFY(w.ok);
        w.Click(w->Edit8);
        if (panelOpen)
            w.Menu(w->About1);
        // Quit from inside the program's own event loop: the loop must end, with status 0.
        QTimer::singleShot(0, this, [&] { w.Menu(w->N1); });
        QTimer safety; // a loop that does not end fails the test instead of hanging it
        safety.setSingleShot(true);
        connect(&safety, &QTimer::timeout, this, [] { QCoreApplication::exit(99); });
        safety.start(10000);
        QCOMPARE(Application->MainForm(), w.w);
        QCOMPARE(Application->Run(), 0);
        QVERIFY(!w->isVisible());
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }
};

KARVEL_TEST_MAIN(TstApp)
#include "tst_app.moc"
