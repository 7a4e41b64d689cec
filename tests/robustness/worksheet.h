#pragma once

// What the robustness tests share: the worksheet's fixed facts (step order, layout, message
// texts) written down independently of the program, and checks of the rules that must hold
// after anything the student does.

#include "application.h"
#include "karvelf1.h"
#include "problem.h"
#include "showmelines.h"

#include <QApplication>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTest>

#include <array>
#include <limits>

namespace worksheet {

constexpr qint32 kTopScore = std::numeric_limits<qint32>::max();

// The box of each step, in the order of the paper method: the first partial product right to
// left, the second right to left, the sum right to left.
constexpr std::array<int, 11> kStepBox{0, 8, 7, 6, 11, 10, 9, 15, 14, 13, 12};

// Where the fifteen boxes stand in the client area; they never move, whatever the window does.
constexpr std::array<QRect, 16> kBoxGeometry{QRect(),
                                             QRect(121, 104, 40, 32),
                                             QRect(168, 104, 40, 32),
                                             QRect(216, 104, 40, 32),
                                             QRect(168, 152, 40, 32),
                                             QRect(216, 152, 40, 32),
                                             QRect(121, 216, 40, 32),
                                             QRect(169, 216, 40, 32),
                                             QRect(216, 216, 40, 32),
                                             QRect(64, 256, 40, 32),
                                             QRect(121, 256, 40, 32),
                                             QRect(168, 256, 40, 32),
                                             QRect(64, 320, 40, 32),
                                             QRect(120, 320, 40, 32),
                                             QRect(168, 320, 40, 32),
                                             QRect(216, 320, 40, 32)};
// The German worksheet, on squared paper: the factors on one line below the score, the dot in a
// column of its own, each row of products ending under the multiplier digit it multiplies by
// (the upper row under the tens), the answer under the ones, every digit in one of the columns
// a box and a gap apart.
constexpr std::array<QRect, 16> kGermanBoxGeometry{QRect(),
                                                   QRect(56, 144, 40, 32),
                                                   QRect(104, 144, 40, 32),
                                                   QRect(152, 144, 40, 32),
                                                   QRect(248, 144, 40, 32),
                                                   QRect(296, 144, 40, 32),
                                                   QRect(152, 208, 40, 32),
                                                   QRect(200, 208, 40, 32),
                                                   QRect(248, 208, 40, 32),
                                                   QRect(200, 248, 40, 32),
                                                   QRect(248, 248, 40, 32),
                                                   QRect(296, 248, 40, 32),
                                                   QRect(152, 320, 40, 32),
                                                   QRect(200, 320, 40, 32),
                                                   QRect(248, 320, 40, 32),
                                                   QRect(296, 320, 40, 32)};
constexpr QRect kCloseButtonGeometry(65, 240, 191, 25);

inline const QString kWelcome = QStringLiteral("Welcome to the long multiplication helper!");
inline const QString kNowTryThis = QStringLiteral("Now try this one....");
inline const QString kWrongBox = QStringLiteral("No, sorry... try again");
inline const QString kRightBox = QStringLiteral("Right box, yes");
inline const QString kRightDigit = QStringLiteral("Correct digit, good");
inline const QString kWrongDigit = QStringLiteral("No, sorry...");
inline const QString kCompleted = QStringLiteral("Problem completed! Well done!");
inline const QString kDoFirst = QStringLiteral("Click on the box which should be done first.");
inline const QString kEnterDigit = QStringLiteral("Now enter correct digit for that box.");
inline const QString kDoNext = QStringLiteral("Click on the box which should be done next.");
inline const QString kHint = QStringLiteral("          (Click 'New problem' or 'Quit')");
inline const QString kSlipTask = QStringLiteral("One digit in this problem is a slip.");
inline const QString kSlipClickIt = QStringLiteral("Click the digit where it happened.");
inline const QString kSlipFollows =
    QStringLiteral("That digit is wrong, but only because of an earlier slip. Look before it.");

// Everything the feedback and instruction lines may show once an action has run its course.
// "One moment please...." is missing on purpose: the generator always replaces it before it
// returns, so seeing it afterwards would be a fault.
// Show me's own lines, while it shows the way and once it has shown the last step, are among
// them.
inline const QStringList kFeedbackTexts{QString(), kWelcome,    kNowTryThis, kWrongBox,
                                        kRightBox, kRightDigit, kWrongDigit, kCompleted,
                                        kShowing,  kShown,      kSlipTask};
inline const QStringList kInstructionTexts{QString(), kDoFirst,  kEnterDigit,  kDoNext,
                                           kHint,     kTakeOver, kTryYourself, kSlipClickIt};

inline QString ScoreCaption(qint64 score) {
    return QStringLiteral("Score is %1").arg(score);
}

// The window created as the program creates it, shown and active; gone at the end of the scope.
class Window {
public:
    Window() {
        Application->CreateForm(Karvelf1);
        w = Karvelf1;
    }
    ~Window() {
        delete Karvelf1;
        Karvelf1 = nullptr;
    }
    Window(const Window &) = delete;
    Window &operator=(const Window &) = delete;

    [[nodiscard]] bool Show() {
        w->show();
        w->activateWindow();
        return QTest::qWaitForWindowActive(w);
    }

    TKarvelf1 *w = nullptr;
};

// laMsgs1, laCopyright, laAdvert and Memo1 sit 10 pixels from the left and leave 10 pixels on
// the right; with less than 20 pixels there is no room and they get width 0.
inline QString FullWidthFault(const TKarvelf1 &w) {
    const int expected = std::max(0, w.width() - 20);
    const std::array<QWidget *, 4> lines{w.laMsgs1, w.laCopyright, w.laAdvert, w.Memo1};
    for (QWidget *line : lines)
        if (line->x() != 10 || line->width() != expected)
            return QStringLiteral("window width %1: %2 at x %3 width %4, expected x 10 width %5")
                .arg(w.width())
                .arg(line->objectName())
                .arg(line->x())
                .arg(line->width())
                .arg(expected);
    if (w.wTmp != expected)
        return QStringLiteral("window width %1: wTmp %2, expected %3")
            .arg(w.width())
            .arg(w.wTmp)
            .arg(expected);
    return {};
}

} // namespace worksheet
