#pragma once

#include <QAction>
#include <QMenuBar>

// Menu items are plain actions; placed straight on the bar, a click triggers them.
using TMenuItem = QAction;

class TMainMenu : public QMenuBar {
    Q_OBJECT

public:
    static constexpr int BarHeight = 20;

    explicit TMainMenu(QWidget *parent = nullptr);
};
