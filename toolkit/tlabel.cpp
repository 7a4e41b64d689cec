#include "tlabel.h"

#include "fontheight.h"

TLabel::TLabel(QWidget *parent) : QLabel(parent) {}

void TLabel::setAutoSize(bool on) {
    m_autoSize = on;
    fitToText();
}

void TLabel::setText(const QString &text) {
    QLabel::setText(text);
    fitToText();
}

void TLabel::setBold(bool on) {
    QFont f = font();
    f.setBold(on);
    setFont(f);
    fitToText();
}

int TLabel::fontHeight() const {
    return FontHeightOf(font());
}

void TLabel::setFontHeight(int height) {
    setFont(WithFontHeight(font(), height));
    fitToText();
}

void TLabel::fitToText() {
    if (m_autoSize)
        resize(sizeHint());
}
