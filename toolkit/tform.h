#pragma once

#include <QMainWindow>

// A top-level window whose controls live in its central widget (the client area, below the
// menu bar). Create runs once after the form's layout is built; Resize when the window is
// first shown and after every change of its size.
class TForm : public QMainWindow {
    Q_OBJECT
    // The stored layout's place on the screen (the frame's top-left corner).
    Q_PROPERTY(QPoint position READ pos WRITE setPosition)

public:
    explicit TForm(QWidget *parent = nullptr);

    // Called by the application once the form is fully constructed.
    void DoCreate();

    void setPosition(const QPoint &topLeft) { move(topLeft); }

signals:
    void Create(QObject *Sender);
    void Resize(QObject *Sender);

protected:
    void resizeEvent(QResizeEvent *event) override;
};
