#include "tlabel.h"

#include "fontheight.h"

#include <QEvent>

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
}

int TLabel::fontHeight() const {
    return FontHeightOf(font());
}

void TLabel::setFontHeight(int height) {
    setFont(WithFontHeight(font(), height));
}

void TLabel::changeEvent(QEvent *event) {
    QLabel::changeEvent(event);
    // A new font, the desktop's or the form's, brings a new size for the text.
    if (event->type() == QEvent::FontChange)
        fitToText();
}

void TLabel::fitToText() {
    if (m_autoSize)
        resize(sizeHint());
}
