// Linked into a program, ends it once its first window has painted its first frame, so that a
// start-up can be timed as a whole process: from exec to the first picture, plus the shut-down.
// It hooks in when the application object is constructed, so the program's own main() runs
// unchanged. Run by karvel_measure (KARVEL_MEASURE_STOP set), the program stops itself at that
// moment, before it quits, so that its memory can be read while it still holds it all.

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <csignal>

namespace {

void Quit() {
    if (qEnvironmentVariableIsSet("KARVEL_MEASURE_STOP"))
        std::raise(SIGSTOP);
    QCoreApplication::quit();
}

class QuitAfterFirstPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        // A window is painted before its children, in one pass that ends with the flush to the
        // screen; a queued quit runs only after that pass has returned to the event loop.
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget *>(watched)->isWindow()) {
            QCoreApplication::instance()->removeEventFilter(this);
            QMetaObject::invokeMethod(QCoreApplication::instance(), &Quit, Qt::QueuedConnection);
        }
        return false;
    }
};

void InstallQuitAfterFirstPaint() {
    QCoreApplication *app = QCoreApplication::instance();
    app->installEventFilter(new QuitAfterFirstPaint(app));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallQuitAfterFirstPaint)
