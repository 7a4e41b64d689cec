#include "tmainmenu.h"

TMainMenu::TMainMenu(QWidget *parent) : QMenuBar(parent) {
    // One pixel more than the style's own bar, so the form's client area comes out at the
    // stored height.
    setFixedHeight(BarHeight);
    // Keep the bar on the form on every desktop, as the layout places it.
    setNativeMenuBar(false);
}
