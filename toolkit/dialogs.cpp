#include "dialogs.h"

#include <QApplication>
#include <QMessageBox>

void ShowMessage(const QString &text) {
    QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), text,
                    QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}
