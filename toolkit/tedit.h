#pragma once

#include "colors.h"

#include <QLineEdit>

// A single-line edit box with the two events the worksheet relies on:
//  - Change runs on every real change of the text, typed or set by the program, before the
//    change returns; setting the text it already holds runs nothing.
//  - Click runs once per left press-and-release inside the box; the second press of a double
//    click does not count again.
// A first click into a box that has just gained the focus leaves its whole text selected.
class TEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(int fontHeight READ fontHeight WRITE setFontHeight)

public:
    explicit TEdit(QWidget *parent = nullptr);

    TColor color() const { return m_color; }
    void setColor(TColor color);

    // Negative: character height in pixels without internal leading; positive: point size.
    int fontHeight() const;
    void setFontHeight(int height);

signals:
    void Click(QObject *Sender);
    void Change(QObject *Sender);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    TColor m_color = clDefault;
    bool m_leftPressed = false;
    bool m_selectAllOnRelease = false;
};
