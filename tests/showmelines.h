#pragma once

#include <QColor>
#include <QString>

// What Show me puts on the screen, as the learner sees it: the message lines while it shows the
// way and once it has shown the last step, the help line's words after a worked example, on a
// part-done problem and on a click on a given box, and the shades of a given box and of the
// mark.
inline const QString kShowing = QStringLiteral("Watch how I do it.");
inline const QString kTakeOver = QStringLiteral("Press F2 again, or click the next box yourself.");
inline const QString kShown = QStringLiteral("That is how it is done.");
inline const QString kTryYourself = QStringLiteral("Click 'New problem' and try one yourself.");
inline const QString kTryOne = QStringLiteral("That is how it is done. Click 'New problem' and "
                                              "try one yourself: part of it is done for you.");
inline const QString kRowsGivenLine =
    QStringLiteral("The two rows are done for you. Add them up, from the ones.");
inline const QString kFirstRowGivenLine =
    QStringLiteral("The first row is done for you. Work the second row, then add them up.");
inline const QString kAlreadyDone = QStringLiteral("This box is already done for you.");
inline const QColor kGivenBase(0xCF, 0xE2, 0xFF);
inline const QColor kGivenDigits(0x0B, 0x3D, 0x91); // dark blue
inline const QColor kMarkBase(0xFF, 0xFF, 0x80);
inline const QColor kWorkBase(0xC6, 0xEF, 0xCE); // the two digits being worked
