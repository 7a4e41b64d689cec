#pragma once

// What the robustness tests share: the worksheet's fixed facts (step order, layout, message
// texts) written down independently of the program, and checks of the rules that must hold
// after anything the student does.

#include "application.h"
#include "karvelf1.h"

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

// Everything the feedback and instruction lines may show once an action has run its course.
// "One moment please...." is missing on purpose: the generator always replaces it before it
// returns, so seeing it afterwards would be a fault.
inline const QStringList kFeedbackTexts{QString(), kWelcome,    kNowTryThis, kWrongBox,
                                        kRightBox, kRightDigit, kWrongDigit, kCompleted};
inline const QStringList kInstructionTexts{QString(), kDoFirst, kEnterDigit, kDoNext, kHint};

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

// The problem's numbers and digits must fit together, and fit the worksheet.
inline QString ProblemFault(const TKarvelf1 &w) {
    const auto &D = w.D;
    const auto &N = w.N;
    for (int k = 1; k <= 15; ++k)
        if (D[k] > 9)
            return QStringLiteral("D[%1] = %2 is no digit").arg(k).arg(D[k]);
    const auto number = [&](int first, int count) {
        qint32 v = 0;
        for (int k = first; k < first + count; ++k)
            v = 10 * v + D[k];
        return v;
    };
    const QString problem = QStringLiteral("%1 x %2").arg(N[1]).arg(N[2]);
    if (N[1] != number(1, 3) || N[2] != number(4, 2))
        return problem + QStringLiteral(": N[1], N[2] disagree with D[1..5]");
    if (N[1] < 100 || N[1] > 299)
        return problem + QStringLiteral(": multiplicand outside 100..299");
    if (D[4] < 1 || D[4] > 3 || D[5] < 1)
        return problem + QStringLiteral(": multiplier outside 11..39 or ending in 0");
    if (N[3] != D[5] * N[1] || N[4] != D[4] * N[1] || N[5] != N[1] * N[2])
        return problem +
               QStringLiteral(": products wrong: %1, %2, %3").arg(N[3]).arg(N[4]).arg(N[5]);
    if (N[3] < 100 || N[3] > 999 || N[4] < 100 || N[4] > 999 || N[5] < 1000 || N[5] > 9999)
        return problem + QStringLiteral(": a product does not fit its row");
    if (N[5] != N[3] + 10 * N[4])
        return problem + QStringLiteral(": the sum of the partial products is not the answer");
    if (number(6, 3) != N[3] || number(9, 3) != N[4] || number(12, 4) != N[5])
        return problem + QStringLiteral(": D[6..15] are not the digits of the products");
    if (w.PrevN1 != N[1] || w.PrevN2 != N[2])
        return problem + QStringLiteral(": PrevN1/PrevN2 = %1/%2").arg(w.PrevN1).arg(w.PrevN2);
    return {};
}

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
