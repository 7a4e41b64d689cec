#pragma once

#include <QPushButton>

class TButton : public QPushButton {
    Q_OBJECT

public:
    explicit TButton(QWidget *parent = nullptr);

signals:
    void Click(QObject *Sender);
};
