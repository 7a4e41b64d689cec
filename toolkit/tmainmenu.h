#pragma once

#include <QAction>
#include <QMenuBar>

// Menu items are plain actions; placed straight on the bar, a click triggers them.
using TMenuItem = QAction;

// The bar is as tall as its font needs and never lower than the layout's bar, so no item is
// ever pushed behind the overflow button and the default font keeps the stored height.
class TMainMenu : public QMenuBar {
    Q_OBJECT

public:
    static constexpr int BarHeight = 20;

    explicit TMainMenu(QWidget *parent = nullptr);

    // Takes the height the bar's font needs; the form calls it once its items are in place,
    // and the bar itself whenever its font or style changes.
    void FitToFont();

protected:
    bool event(QEvent *event) override;
};
