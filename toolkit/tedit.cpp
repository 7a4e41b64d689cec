#include "tedit.h"

#include "editaccessible.h"
#include "fontheight.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include <utility>

TEdit::TEdit(QWidget *parent) : QLineEdit(parent) {
    InstallEditAccessibleFactory();
    // The line edit reports a learner's edit just before the change itself.
    connect(this, &QLineEdit::textEdited, this, [this] { m_edited = true; });
    connect(this, &QLineEdit::textChanged, this, [this] {
        const bool edited = std::exchange(m_edited, false);
        emit Change(this);
        if (edited)
            emit Edited(this);
    });
}

void TEdit::setColor(TColor color) {
    m_color = color;
    ApplyColor(this, QPalette::Base, color);
}

int TEdit::fontHeight() const {
    return m_fontHeight && !testAttribute(Qt::WA_SetFont) ? m_fontHeight : FontHeightOf(font());
}

void TEdit::setFontHeight(int height) {
    m_fontHeight = height;
    if (testAttribute(Qt::WA_SetFont))
        QWidget::setFont(WithFontHeight(font(), height));
}

void TEdit::setFont(const QFont &font) {
    const bool sized = font.resolveMask() & QFont::SizeResolved;
    QWidget::setFont(sized || !m_fontHeight ? font : WithFontHeight(font, m_fontHeight));
}

void TEdit::focusInEvent(QFocusEvent *event) {
    // The press that brought the focus has not been handled yet; its release would leave a
    // bare cursor, so the selection is made there.
    m_selectAllOnRelease = event->reason() == Qt::MouseFocusReason;
    QLineEdit::focusInEvent(event);
}

void TEdit::Press() {
    if (!hasFocus())
        setFocus(Qt::OtherFocusReason);
    selectAll();
    emit Click(this);
}

void TEdit::keyPressEvent(QKeyEvent *event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        // A key held down repeats; a press is one click, as a mouse button gives one.
        if (!event->isAutoRepeat())
            Press();
        return;
    }
    QLineEdit::keyPressEvent(event);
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
