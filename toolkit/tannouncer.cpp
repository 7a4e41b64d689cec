#include "tannouncer.h"

#include <QAccessibleWidget>
#include <QRegularExpression>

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

void TAnnouncer::SetSignWords(const QList<QPair<QString, QString>> &words) {
    signWords = words;
}

// A sign becomes its word with one blank either side, however it was spaced ("3×7", "3 × 7"),
// and never joins two lines.
QString TAnnouncer::InWords(QString text) const {
    for (const auto &[sign, word] : signWords) {
        if (!text.contains(sign))
            continue;
        const QRegularExpression spaced(
            QStringLiteral("[ \\x{a0}]*%1[ \\x{a0}]*").arg(QRegularExpression::escape(sign)));
        text.replace(spaced, QLatin1Char(' ') + word + QLatin1Char(' '));
    }
    return text;
}

void TAnnouncer::Say(const QString &text) {
    said = text;
    setAccessibleName(InWords(text));
    hide();
    show();
}
