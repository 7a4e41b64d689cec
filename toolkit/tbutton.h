#pragma once

#include <QPushButton>

// A push button. A caption or a font that needs more room than the button has makes it wider or
// taller; it never shrinks by itself.
class TButton : public QPushButton {
    Q_OBJECT

public:
    explicit TButton(QWidget *parent = nullptr);

    // Hides QAbstractButton::setText so that every caption, the layout's included, gets its room.
    void setText(const QString &text);

    // The least size that shows the whole caption in the button's font and style.
    QSize SizeForText() const;

signals:
    void Click(QObject *Sender);

protected:
    void changeEvent(QEvent *event) override;

private:
    void fitToText();
};
