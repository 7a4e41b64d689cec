#include "tedit.h"

#include "fontheight.h"

#include <QFocusEvent>
#include <QMouseEvent>

TEdit::TEdit(QWidget *parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textChanged, this, [this] { emit Change(this); });
}

void TEdit::setColor(TColor color) {
    m_color = color;
    ApplyColor(this, QPalette::Base, color);
}

int TEdit::fontHeight() const {
    return FontHeightOf(font());
}

void TEdit::setFontHeight(int height) {
    setFont(WithFontHeight(font(), height));
}

void TEdit::focusInEvent(QFocusEvent *event) {
    // The press that brought the focus has not been handled yet; its release would leave a
    // bare cursor, so the selection is made there.
    m_selectAllOnRelease = event->reason() == Qt::MouseFocusReason;
    QLineEdit::focusInEvent(event);
}

void TEdit::mousePressEvent(QMouseEvent *event) {
    m_leftPressed = event->button() == Qt::LeftButton;
    QLineEdit::mousePressEvent(event);
}

void TEdit::mouseReleaseEvent(QMouseEvent *event) {
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    if (m_selectAllOnRelease) {
        m_selectAllOnRelease = false;
        selectAll();
    }
    // A double click arrives as press, release, double-click, release: the second release
    // finds no press of its own and so makes no second click.
    const bool click = m_leftPressed && rect().contains(event->position().toPoint());
    m_leftPressed = false;
    if (click)
        emit Click(this);
}
