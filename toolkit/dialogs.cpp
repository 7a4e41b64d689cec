#include "dialogs.h"

#include <QApplication>
#include <QMessageBox>

void ShowMessage(const QString &text) {
    QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), text,
                    QMessageBox::Ok, QApplication::activeWindow());
    // Plain text needs no selection; a selectable label is laid out through the rich-text
    // machinery many times over, which more than doubles the time the box takes to come up.
    box.setTextInteractionFlags(Qt::NoTextInteraction);
    box.exec();
}
