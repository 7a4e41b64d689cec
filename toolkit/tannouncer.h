#pragma once

#include <QList>
#include <QPair>
#include <QWidget>

// Says a text to a screen reader. Screen readers present a notification when it shows, whole,
// and drop the name changes of ordinary labels; so the text becomes the name of this small
// notification, which is then shown afresh. It draws nothing and takes no input: the window
// looks and behaves the same with or without it.
class TAnnouncer : public QWidget {
    Q_OBJECT

public:
    explicit TAnnouncer(QWidget *parent = nullptr);

    // Screen readers at their usual settings say no signs such as "×" or "=": every text said
    // has its signs put in these words (sign, word), while what is shown keeps them.
    void SetSignWords(const QList<QPair<QString, QString>> &words);

    void Say(const QString &text);
    // The text last said, as the window wrote it (signs and all), and as the screen reader is
    // given it.
    QString LastSaid() const { return said; }
    QString Heard() const { return accessibleName(); }

private:
    QString InWords(QString text) const;

    QList<QPair<QString, QString>> signWords;
    QString said;
};
