#pragma once

#include "colors.h"

#include <QFrame>

// A plain coloured area with a one-pixel raised edge.
class TPanel : public QFrame {
    Q_OBJECT
    Q_PROPERTY(uint color READ color WRITE setColor)

public:
    explicit TPanel(QWidget *parent = nullptr);

    TColor color() const { return m_color; }
    void setColor(TColor color);

private:
    TColor m_color = clDefault;
};
