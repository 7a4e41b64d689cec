#include "tbutton.h"

TButton::TButton(QWidget *parent) : QPushButton(parent) {
    connect(this, &QPushButton::clicked, this, [this] { emit Click(this); });
}
