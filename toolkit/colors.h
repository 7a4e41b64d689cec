#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>
#include <QtGlobal>

// Colours are stored the classic way, 0x00BBGGRR, with a few flag values above 24 bits.
using TColor = quint32;

inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clGray = 0x808080;
// Not a colour: asks the control to use its own default (for an edit box, the style's base colour).
inline constexpr TColor clDefault = 0x20000000;

inline QColor ToQColor(TColor c) {
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

// Paints one palette role of a control; clDefault hands the role back to the style.
inline void ApplyColor(QWidget *control, QPalette::ColorRole role, TColor color) {
    if (color == clDefault) {
        control->setPalette(QPalette());
        return;
    }
    QPalette p = control->palette();
    p.setColor(role, ToQColor(color));
    control->setPalette(p);
}
