#pragma once

#include "colors.h"

#include <QColor>

// The colours of a box's states besides the drill's own silver and default.

// The box the hint names: a highlighter's pale yellow, which no other state of a box uses.
inline constexpr TColor clHintMark = 0x80FFFF;
// A digit the program wrote itself: a pale blue box with dark blue digits, a pair that reads at
// 7.6:1 whatever the colour scheme (9.5:1 on the hint's mark) and that no other state uses.
inline constexpr TColor clGiven = 0xFFE2CF;
inline const QColor kGivenText = QColor(0x0B, 0x3D, 0x91);
// The two digits a step works, while a teacher would point at them: a pale green that no other
// state of a box uses. Black reads on it at 16.6:1, the given digits' blue at 8.0:1.
inline constexpr TColor clWorkMark = 0xCEEFC6;
