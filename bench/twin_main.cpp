// The plain-Qt twin of Karvel's window, ended after its first frame like the others.

#include "twin.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    BuildTwin(&window);
    window.show();
    return app.exec();
}
