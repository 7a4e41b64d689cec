#include "tmainmenu.h"

#include <QEvent>

TMainMenu::TMainMenu(QWidget *parent) : QMenuBar(parent) {
    setFixedHeight(BarHeight);
    // Keep the bar on the form on every desktop, as the layout places it.
    setNativeMenuBar(false);
}

bool TMainMenu::event(QEvent *event) {
    const bool handled = QMenuBar::event(event);
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
        FitToFont();
        break;
    default:
        break;
    }
    return handled;
}

void TMainMenu::FitToFont() {
    // At Qt's default font the style's own bar is one pixel lower than the layout's.
    setFixedHeight(qMax(BarHeight, QMenuBar::sizeHint().height()));
}
