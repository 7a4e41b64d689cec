#pragma once

#include <QApplication>
#include <QColor>
#include <QPalette>
#include <QWidget>
#include <QtGlobal>

#include <algorithm>
#include <cmath>

// Colours are stored the classic way, 0x00BBGGRR, with a few flag values above 24 bits.
using TColor = quint32;

inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clGray = 0x808080;
// Not a colour: asks the control to use its own default (for an edit box, the style's base colour).
inline constexpr TColor clDefault = 0x20000000;

inline QColor ToQColor(TColor c) {
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

// WCAG 2's relative luminance, 0 for black to 1 for white.
inline double RelativeLuminance(const QColor &c) {
    const auto channel = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// WCAG 2's contrast ratio, 1:1 to 21:1; text wants at least 4.5:1.
inline double ContrastRatio(const QColor &a, const QColor &b) {
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The scheme's own text colour where it reads on the given colour (4.5:1), so that a light
// scheme keeps its look; otherwise black or white, whichever reads better.
inline QColor TextColorOn(const QColor &background, const QColor &schemeText) {
    if (ContrastRatio(background, schemeText) >= 4.5)
        return schemeText;
    return ContrastRatio(background, Qt::black) >= ContrastRatio(background, Qt::white)
               ? QColor(Qt::black)
               : QColor(Qt::white);
}

// Paints one palette role of a control; clDefault hands the role back to the style and the
// desktop's colour scheme. A colour of its own brings a text colour that reads on it, in
// every state, whatever the scheme gives the rest of the window.
inline void ApplyColor(QWidget *control, QPalette::ColorRole role, TColor color) {
    if (color == clDefault) {
        control->setPalette(QPalette());
        return;
    }
    const QColor background = ToQColor(color);
    const QPalette::ColorRole textRole =
        role == QPalette::Base ? QPalette::Text : QPalette::WindowText;
    QPalette p = control->palette();
    p.setColor(role, background);
    p.setColor(textRole, TextColorOn(background, QApplication::palette(control).color(textRole)));
    control->setPalette(p);
}
