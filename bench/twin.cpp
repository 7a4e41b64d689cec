#include "twin.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPalette>
#include <QString>

#include <array>

namespace {

// Control, font, colour and text as Karvel's start-up leaves them; places in layout pixels at
// Qt's default font, where the layout's pixels are the screen's.

template <class Control> Control *Add(QWidget *parent, const char *name, const QRect &geometry) {
    auto *control = new Control(parent);
    control->setObjectName(QLatin1String(name));
    control->setGeometry(geometry);
    return control;
}

// A label that takes the size of its text keeps only its place from the layout.
QLabel *AddLabel(QWidget *parent, const char *name, const QRect &geometry, const QString &text,
                 Qt::Alignment alignment, bool autoSize) {
    auto *label = Add<QLabel>(parent, name, geometry);
    label->setAlignment(alignment);
    label->setText(text);
    if (autoSize)
        label->resize(label->sizeHint());
    return label;
}

QFont BoldFont(const char *family) {
    QFont font;
    font.setFamilies({QLatin1String(family)});
    font.setBold(true);
    font.setPixelSize(19);
    return font;
}

void SetColors(QWidget *control, QPalette::ColorRole role, QPalette::ColorRole textRole,
               const QColor &background) {
    QPalette palette = control->palette();
    palette.setColor(role, background);
    palette.setColor(textRole, Qt::black);
    control->setPalette(palette);
}

QFrame *AddRule(QWidget *parent, const char *name, const QRect &geometry,
                const QString &accessibleName) {
    auto *rule = Add<QFrame>(parent, name, geometry);
    rule->setFrameStyle(QFrame::Panel | QFrame::Raised);
    rule->setLineWidth(1);
    rule->setAutoFillBackground(true);
    SetColors(rule, QPalette::Window, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    rule->setAccessibleName(accessibleName);
    return rule;
}

struct Box {
    const char *name;
    QRect geometry;
    const char *accessibleName;
};

constexpr std::array<Box, 15> kBoxes{{
    {"Edit1", {121, 104, 40, 32}, "multiplicand, hundreds digit"},
    {"Edit2", {168, 104, 40, 32}, "multiplicand, tens digit"},
    {"Edit3", {216, 104, 40, 32}, "multiplicand, units digit"},
    {"Edit4", {168, 152, 40, 32}, "multiplier, tens digit"},
    {"Edit5", {216, 152, 40, 32}, "multiplier, units digit"},
    {"Edit6", {121, 216, 40, 32}, "first row, hundreds digit"},
    {"Edit7", {169, 216, 40, 32}, "first row, tens digit"},
    {"Edit8", {216, 216, 40, 32}, "first row, units digit"},
    {"Edit9", {64, 256, 40, 32}, "second row, thousands digit"},
    {"Edit10", {121, 256, 40, 32}, "second row, hundreds digit"},
    {"Edit11", {168, 256, 40, 32}, "second row, tens digit"},
    {"Edit12", {64, 320, 40, 32}, "answer, thousands digit"},
    {"Edit13", {120, 320, 40, 32}, "answer, hundreds digit"},
    {"Edit14", {168, 320, 40, 32}, "answer, tens digit"},
    {"Edit15", {216, 320, 40, 32}, "answer, units digit"},
}};

} // namespace

void BuildTwin(QMainWindow *window) {
    window->setObjectName(QStringLiteral("TKarvelf1"));
    window->resize(348, 443);
    window->move(100, 60);
    window->setWindowTitle(
        QStringLiteral("Karvel: long multiplication practice, version 14 Nov 12"));
    auto *newProblem = new QAction(QStringLiteral("New problem"), window);
    newProblem->setObjectName(QStringLiteral("NewProblem1"));
    auto *about = new QAction(QStringLiteral("About Karvel"), window);
    about->setObjectName(QStringLiteral("About1"));
    auto *quit = new QAction(QStringLiteral("Quit"), window);
    quit->setObjectName(QStringLiteral("N1"));
    auto *hint = new QAction(QStringLiteral("Hint"), window);
    hint->setObjectName(QStringLiteral("Hint1"));
    hint->setShortcut(Qt::Key_F1);
    window->addAction(hint);
    auto *show = new QAction(QStringLiteral("Show me"), window);
    show->setObjectName(QStringLiteral("Show1"));
    show->setShortcut(Qt::Key_F2);
    window->addAction(show);

    auto *area = new QWidget(window);
    area->setObjectName(QStringLiteral("ClientArea"));
    const Qt::Alignment left = Qt::AlignLeading | Qt::AlignLeft | Qt::AlignVCenter;
    // The full-width lines span the window less a margin of 10 on either side.
    AddLabel(area, "laMsgs1", {10, 8, 328, 16},
             QStringLiteral("Welcome to the long multiplication helper!"), left, false)
        ->setAccessibleDescription(QStringLiteral("feedback on your last move"));
    AddLabel(area, "laMsgs2", {16, 32, 44, 16},
             QStringLiteral("Click on the box which should be done first."), left, true)
        ->setAccessibleDescription(QStringLiteral("what to do next"));
    AddLabel(area, "LabelScore", {16, 112, 58, 16}, QStringLiteral("Score is 0"), left, true)
        ->setAccessibleDescription(QStringLiteral("your score"));
    QLabel *help = AddLabel(area, "laHelp", {16, 54, 322, 34}, QString(),
                            Qt::AlignLeading | Qt::AlignLeft | Qt::AlignTop, false);
    help->setWordWrap(true);
    help->setTextFormat(Qt::PlainText);
    help->setAccessibleDescription(QStringLiteral("a hint for the step you are on"));
    help->hide();
    const std::array<QRect, 5> sides{{{264, 120, 35, 16},
                                      {264, 160, 35, 16},
                                      {265, 224, 35, 16},
                                      {264, 264, 35, 16},
                                      {264, 336, 35, 16}}};
    for (int i = 0; i < 5; ++i) {
        const QString name = QStringLiteral("Label%1").arg(i + 1);
        AddLabel(area, qPrintable(name), sides[i], name, left, true)->hide();
    }
    auto *times = Add<QLabel>(area, "Label6", {136, 157, 14, 23});
    times->setFont(BoldFont("Arial"));
    times->setAlignment(left);
    times->setText(QStringLiteral("X"));
    times->resize(times->sizeHint());
    times->setAccessibleDescription(QStringLiteral("multiplication sign"));
    AddLabel(area, "laCopyright", {10, 368, 328, 16},
             QStringLiteral("Copyright (c) 2012-2026 the Karvel authors"), Qt::AlignCenter, false)
        ->setAccessibleDescription(QStringLiteral("copyright notice"));
    AddLabel(area, "laAdvert", {10, 392, 328, 16},
             QStringLiteral("More drills and their source: karvel.example.org"), Qt::AlignCenter,
             false)
        ->setAccessibleDescription(QStringLiteral("notice"));
    QFrame *rule1 =
        AddRule(area, "Panel1", {64, 192, 192, 6}, QStringLiteral("rule under the multiplier"));
    QFrame *rule2 =
        AddRule(area, "Panel2", {64, 296, 192, 6}, QStringLiteral("rule under the second row"));

    const QString problem = QString::number(kTwinMultiplicand) + QString::number(kTwinMultiplier);
    const QFont digits = BoldFont("Times New Roman");
    std::array<QLineEdit *, 15> boxes{};
    for (int k = 0; k < 15; ++k) {
        QLineEdit *box = Add<QLineEdit>(area, kBoxes[k].name, kBoxes[k].geometry);
        box->setFont(digits);
        box->setAlignment(Qt::AlignCenter);
        box->setAccessibleName(QLatin1String(kBoxes[k].accessibleName));
        if (k < 5) {
            box->setText(problem.at(k));
            box->setAccessibleDescription(QStringLiteral("a digit of the problem"));
        } else {
            SetColors(box, QPalette::Base, QPalette::Text, QColor(0xC0, 0xC0, 0xC0));
            box->setToolTip(
                QStringLiteral("Press F1 for a hint, F2 to see how it is done, F3 to find a slip"));
            box->setAccessibleDescription(
                QStringLiteral("click this box when it is the one to work next, then type its "
                               "digit; F1 gives a hint, F2 shows how it is done, F3 brings a "
                               "problem with one slip to find"));
        }
        boxes[k] = box;
    }

    window->setCentralWidget(area);

    auto *bar = new QMenuBar(window);
    bar->setObjectName(QStringLiteral("MainMenu1"));
    bar->setNativeMenuBar(false);
    bar->setFixedHeight(20);
    bar->setGeometry(0, 0, 348, 20);
    window->setMenuBar(bar);

    // The layout's tab order.
    const std::array<QWidget *, 17> order{boxes[0],  boxes[1],  boxes[2], boxes[3],  boxes[4],
                                          boxes[5],  boxes[6],  boxes[7], boxes[8],  boxes[9],
                                          boxes[10], boxes[11], rule1,    boxes[12], boxes[13],
                                          boxes[14], rule2};
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    bar->addAction(newProblem);
    bar->addAction(about);
    bar->addAction(quit);
}
