#include "tform.h"

TForm::TForm(QWidget *parent) : QMainWindow(parent) {}

void TForm::DoCreate() {
    emit Create(this);
}

void TForm::resizeEvent(QResizeEvent *event) {
    QMainWindow::resizeEvent(event);
    emit Resize(this);
}
