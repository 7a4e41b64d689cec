#pragma once

#include "application.h"
#include "karvelf1.h"
#include "random.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

// The draws that make the first problem n1 x n2 when the generator's first try takes them.
inline ScriptedRandom *ScriptFor(int n1, int n2, ScriptedRandom *source) {
    const int d1 = n1 / 100, d2 = n1 / 10 % 10, d3 = n1 % 10, d4 = n2 / 10, d5 = n2 % 10;
    source->Queue({d1, d2, d3, d4, d5, d1 - 1, d4 - 1});
    if (d1 == 2)
        source->Queue({d4 - 1, d5});
    return source;
}

// Zeros on every try but the chosen one, which takes the queued draws. A try is recognised by
// its five leading digit draws, so the script needs no knowledge of the stages.
class TryScript : public RandomSource {
public:
    TryScript(int chosenTry, std::vector<int> draws)
        : m_chosen(chosenTry), m_draws(std::move(draws)) {}

    int Next(int n) override {
        if (n == 10 && m_lastN != 10)
            ++m_try;
        m_lastN = n;
        if (m_try == m_chosen)
            m_askedOnChosen.push_back(n);
        if (m_try != m_chosen || m_next >= m_draws.size())
            return 0;
        return m_draws[m_next++] % n;
    }

    int Tries() const { return m_try + 1; }
    const std::vector<int> &AskedOnChosen() const { return m_askedOnChosen; }

private:
    int m_chosen;
    std::vector<int> m_draws;
    std::size_t m_next = 0;
    int m_try = -1;
    int m_lastN = 0;
    std::vector<int> m_askedOnChosen;
};

// The real window, created the way the program creates it and shown on screen. With n1 and
// n2 given, the first problem is n1 x n2; otherwise it is drawn at random.
class Window {
public:
    explicit Window(int n1 = 0, int n2 = 0) {
        // Offscreen style noise that says nothing about the program.
        QTest::failOnWarning(
            QRegularExpression(QStringLiteral("^(?!This plugin does not support).*")));
        ScriptedRandom script;
        std::unique_ptr<ScopedRandomSource> scoped;
        if (n1)
            scoped = std::make_unique<ScopedRandomSource>(ScriptFor(n1, n2, &script));
        Application->CreateForm(Karvelf1);
        w = Karvelf1;
        w->show();
        w->activateWindow();
        ok = QTest::qWaitForWindowActive(w);
    }
    ~Window() {
        delete w;
        Karvelf1 = nullptr;
    }
    Window(const Window &) = delete;
    Window &operator=(const Window &) = delete;

    TKarvelf1 *operator->() const { return w; }

    TEdit *StepBox() const { return w->EditBox(TKarvelf1::StepBox[w->Progress]); }
    QString StepDigit() const { return QString::number(w->D[TKarvelf1::StepBox[w->Progress]]); }

    void Click(QWidget *box) const {
        QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
    }
    // A real double click: press, release, double-click, release.
    void DoubleClick(QWidget *box) const {
        const QPoint c = box->rect().center();
        QTest::mouseClick(box, Qt::LeftButton, {}, c);
        QTest::mouseDClick(box, Qt::LeftButton, {}, c);
        QTest::mouseRelease(box, Qt::LeftButton, {}, c);
    }
    void Type(QWidget *box, const QString &keys) const { QTest::keyClicks(box, keys); }

    // F1, where the learner's keys go: the focused control, else the window.
    void PressF1() const {
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : w, Qt::Key_F1);
    }

    // The help line's words as written: the spaces that hold an equation on one line are still
    // spaces.
    QString HelpText() const { return w->laHelp->text().replace(QChar(0xa0), QLatin1Char(' ')); }

    // Clicks the box of the current step and types its digit.
    void WorkStep() const {
        TEdit *box = StepBox();
        Click(box);
        Type(box, StepDigit());
    }

    void Menu(QAction *item) const {
        QTest::mouseClick(w->MainMenu1, Qt::LeftButton, {},
                          w->MainMenu1->actionGeometry(item).center());
    }

    // The colour the student sees inside a box, away from its frame and text.
    QColor Shade(QWidget *box) const {
        const QImage shot = w->grab().toImage();
        return shot.pixelColor(box->mapTo(w, QPoint(4, box->height() / 2)));
    }

    // The five problem boxes keep their default colour whatever the answer boxes do; those
    // `worked` (marked while a step is shown) are left to the caller.
    QString ProblemBoxesNotDefault(const QList<int> &worked = {}) const {
        for (int k = 1; k <= 5; ++k) {
            if (worked.contains(k))
                continue;
            TEdit *box = w->EditBox(k);
            if (box->color() != clDefault || Shade(box) != QColor(Qt::white))
                return QStringLiteral("Edit%1 is %2, shown as %3")
                    .arg(k)
                    .arg(box->color(), 0, 16)
                    .arg(Shade(box).name());
        }
        return {};
    }

    TKarvelf1 *w = nullptr;
    bool ok = false;
};

// Answers every modal message box that comes up, recording its text.
class MessageBoxAnswerer : public QObject {
public:
    MessageBoxAnswerer() {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                texts << box->text();
                if (onShown)
                    onShown();
                if (QAbstractButton *ok = box->button(QMessageBox::Ok))
                    ok->click();
            }
        });
        m_timer.start(5);
    }
    QStringList texts;
    std::function<void()> onShown; // runs while the box is still up

private:
    QTimer m_timer;
};
