#include "tmemo.h"

TMemo::TMemo(QWidget *parent) : QPlainTextEdit(parent) {
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab leaves the memo instead of being swallowed, as in any other focusable control.
    setTabChangesFocus(true);
}

void TMemo::LinesAdd(const QString &line) {
    appendPlainText(line);
}

QStringList TMemo::Lines() const {
    return toPlainText().split(QLatin1Char('\n'));
}
