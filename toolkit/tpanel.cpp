/*
 * Draws a raised frame filled with a settable colour.
 */
#include "tpanel.h"

TPanel::TPanel(QWidget *parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    // Without this a child panel's Window colour stays unpainted.
    setAutoFillBackground(true);
}

void TPanel::setColor(TColor color) {
    m_color = color;
    ApplyColor(this, QPalette::Window, color);
}
