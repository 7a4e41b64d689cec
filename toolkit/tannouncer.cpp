#include "tannouncer.h"

#include <QAccessibleWidget>

namespace {

QAccessibleInterface *AnnouncerFactory(const QString &className, QObject *object) {
    if (className == QLatin1String("TAnnouncer") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Notification);
    return nullptr;
}

} // namespace

TAnnouncer::TAnnouncer(QWidget *parent) : QWidget(parent) {
    static const bool installed = [] {
        QAccessible::installFactory(AnnouncerFactory);
        return true;
    }();
    Q_UNUSED(installed);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
}

void TAnnouncer::Say(const QString &text) {
    setAccessibleName(text);
    hide();
    show();
}
