#include "tlabel.h"

#include "fontheight.h"

TLabel::TLabel(QWidget *parent) : QLabel(parent) {}

void TLabel::setAutoSize(bool on) {
    m_autoSize = on;
    FitToText();
}

void TLabel::setText(const QString &text) {
    QLabel::setText(text);
    FitToText();
}

void TLabel::setBold(bool on) {
    QFont f = font();
    f.setBold(on);
    setFont(f);
    FitToText();
}

int TLabel::fontHeight() const {
    return FontHeightOf(font());
}

void TLabel::setFontHeight(int height) {
    setFont(WithFontHeight(font(), height));
    FitToText();
}

void TLabel::FitToText() {
    if (m_autoSize)
        resize(sizeHint());
}
