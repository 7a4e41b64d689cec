// For scale beside the floor: the same empty window with one line of text in the default font,
// which is what any window pays as soon as it shows text (font database, one font, shaping).

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(348, 443);
    QLabel label(QStringLiteral("Score is 0"), &window);
    window.show();
    return app.exec();
}
