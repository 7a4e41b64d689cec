// The floor for start-up: the least any Qt Widgets program pays to show a window. One empty
// window of the worksheet's size, so both programs paint a frame of the same area.

#include <QApplication>
#include <QWidget>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(348, 443);
    window.show();
    return app.exec();
}
