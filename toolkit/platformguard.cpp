#include "platformguard.h"

#include <QList>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
QList<HeldMessage> held;
QStringList notFound, notStarted;
bool watching = false;

QString PackageOf(const QString &plugin) {
    if (plugin.startsWith(QLatin1String("wayland")))
        return QStringLiteral("qt6-wayland");
    if (plugin == QLatin1String("xcb"))
        return QStringLiteral("qt6-qpa-plugins");
    return QString();
}

QString DisplayOf(const QString &plugin) {
    if (plugin.startsWith(QLatin1String("wayland")))
        return QStringLiteral("the Wayland display \"%1\"")
            .arg(qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0")));
    if (plugin == QLatin1String("xcb"))
        return QStringLiteral("the X display \"%1\"").arg(qEnvironmentVariable("DISPLAY"));
    return QStringLiteral("the display of the platform plugin \"%1\"").arg(plugin);
}

// The quoted name that follows the phrase in one of Qt's messages; null if the phrase is absent.
QString QuotedAfter(const QString &text, const char *phrase) {
    const qsizetype at = text.indexOf(QLatin1String(phrase));
    if (at < 0)
        return QString();
    const qsizetype open = text.indexOf(QLatin1Char('"'), at);
    const qsizetype close = open < 0 ? -1 : text.indexOf(QLatin1Char('"'), open + 1);
    return close < 0 ? QString() : text.mid(open + 1, close - open - 1);
}

void Watch(QtMsgType type, const QMessageLogContext &context, const QString &text) {
    if (!watching) {
        previousHandler(type, context, text);
        return;
    }
    if (const QString plugin = QuotedAfter(text, "Could not find the Qt platform plugin");
        !plugin.isNull())
        notFound << plugin;
    else if (const QString plugin = QuotedAfter(text, "Could not load the Qt platform plugin");
             !plugin.isNull())
        notStarted << plugin;
    if (type == QtFatalMsg) {
        const QString line = PlatformGuard::FailureLine(notFound, notStarted);
        std::fprintf(stderr, "karvel: %s\n", qPrintable(line));
        std::_Exit(1);
    }
    held.append({type, QByteArray(context.category), text});
}

} // namespace

PlatformGuard::PlatformGuard() {
    watching = true;
    previousHandler = qInstallMessageHandler(Watch);
}

PlatformGuard::~PlatformGuard() {
    Release();
}

void PlatformGuard::Release() {
    if (!watching)
        return;
    watching = false;
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage &m : std::as_const(held)) {
        const QMessageLogContext context(nullptr, 0, nullptr, m.category.constData());
        previousHandler(m.type, context, m.text);
    }
    held.clear();
}

QString PlatformGuard::FailureLine(const QStringList &notFound, const QStringList &notStarted) {
    for (const QString &plugin : notFound) {
        const QString package = PackageOf(plugin);
        if (!package.isEmpty())
            return QStringLiteral("cannot open a window: the Qt platform plugin \"%1\" is "
                                  "missing; install the package %2")
                .arg(plugin, package);
    }
    if (!notFound.isEmpty())
        return QStringLiteral("there is no Qt platform plugin \"%1\" (QT_QPA_PLATFORM); unset "
                              "QT_QPA_PLATFORM, or set it to wayland (package qt6-wayland) or "
                              "xcb (package qt6-qpa-plugins)")
            .arg(notFound.first());
    QStringList displays;
    for (const QString &plugin : notStarted)
        displays << DisplayOf(plugin);
    if (!displays.isEmpty())
        return QStringLiteral("cannot open a window: cannot connect to %1; start karvel from a "
                              "desktop session")
            .arg(displays.join(QLatin1String(" or ")));
    return QStringLiteral("cannot open a window: no Qt platform plugin could be started; install "
                          "qt6-qpa-plugins, and qt6-wayland for Wayland");
}
