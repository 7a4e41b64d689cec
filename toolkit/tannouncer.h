#pragma once

#include <QWidget>

// Says a text to a screen reader. Screen readers present a notification when it shows, whole,
// and drop the name changes of ordinary labels; so the text becomes the name of this small
// notification, which is then shown afresh. It draws nothing and takes no input: the window
// looks and behaves the same with or without it.
class TAnnouncer : public QWidget {
    Q_OBJECT

public:
    explicit TAnnouncer(QWidget *parent = nullptr);

    void Say(const QString &text);
    QString LastSaid() const { return accessibleName(); }
};
