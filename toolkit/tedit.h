#pragma once

#include "colors.h"

#include <QLineEdit>

// A single-line edit box with the two events the worksheet relies on:
//  - Change runs on every real change of the text, typed or set by the program, before the
//    change returns; setting the text it already holds runs nothing.
//  - Click runs once per left press-and-release inside the box; the second press of a double
//    click does not count again. Return, keypad Enter and the accessibility action "Press"
//    click the box too, for learners without a mouse.
// A first click into a box that has just gained the focus leaves its whole text selected, and
// so do Return, Enter and Press, so that the next key typed replaces the text.
class TEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(int fontHeight READ fontHeight WRITE setFontHeight)

public:
    explicit TEdit(QWidget *parent = nullptr);

    TColor color() const { return m_color; }
    void setColor(TColor color);

    // Negative: character height in pixels without internal leading; positive: point size.
    // A layout gives the height before the face, as a classic form stores a font: until the box
    // has a font of its own the height waits for it, so that the box looks its font up once,
    // at the size it shows, and not first at the window's size.
    int fontHeight() const;
    void setFontHeight(int height);
    // Hides QWidget::setFont: a font that brings no size of its own takes the height given.
    void setFont(const QFont &font);

    // What a click does, without the mouse: focus, select the whole text, click.
    void Press();

    // The next left click selects the whole text, as the first click into the box does, even
    // when the box has the focus already.
    void SelectAllOnNextClick() { m_selectAllOnRelease = true; }

signals:
    void Click(QObject *Sender);
    void Change(QObject *Sender);
    // After Change, when the learner's own editing made the change (not the program's setText).
    void Edited(QObject *Sender);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    TColor m_color = clDefault;
    int m_fontHeight = 0;
    bool m_leftPressed = false;
    bool m_selectAllOnRelease = false;
    bool m_edited = false;
};
