#include "lazyiconstyle.h"

#include <QApplication>
#include <QIconEngine>
#include <QPointer>
#include <QStyleOption>

namespace {

// Asks the style for the icon the first time anyone needs more than the handle, and from then
// on answers with that icon.
class LazyIconEngine final : public QIconEngine {
public:
    LazyIconEngine(QStyle *style, QStyle::StandardPixmap which, const QStyleOption *option)
        : m_style(style), m_which(which) {
        if (option) {
            m_option = *option;
            m_option.styleObject = nullptr; // may be gone by the time the icon is drawn
            m_hasOption = true;
        }
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode,
               QIcon::State state) override {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                         qreal /*scale*/) override {
        // The size is in device pixels already, as a file icon's own engine takes it.
        return Icon().pixmap(size, 1.0, mode, state);
    }
    void addPixmap(const QPixmap &pixmap, QIcon::Mode mode, QIcon::State state) override {
        Icon().addPixmap(pixmap, mode, state);
    }
    void addFile(const QString &fileName, const QSize &size, QIcon::Mode mode,
                 QIcon::State state) override {
        Icon().addFile(fileName, size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Icon().availableSizes(mode, state);
    }
    QString iconName() override { return Icon().name(); }
    bool isNull() override { return Icon().isNull(); }
    QString key() const override { return QStringLiteral("LazyIconEngine"); }
    QIconEngine *clone() const override { return new LazyIconEngine(*this); }

private:
    QIcon &Icon() {
        if (!m_resolved) {
            const QStyle *style = m_style ? m_style.data() : QApplication::style();
            m_icon = style->standardIcon(m_which, m_hasOption ? &m_option : nullptr, nullptr);
            m_resolved = true;
        }
        return m_icon;
    }

    QPointer<QStyle> m_style;
    QStyle::StandardPixmap m_which;
    QStyleOption m_option;
    bool m_hasOption = false;
    QIcon m_icon;
    bool m_resolved = false;
};

} // namespace

LazyIconStyle::LazyIconStyle(QStyle *base) : QProxyStyle(base) {}

QIcon LazyIconStyle::standardIcon(StandardPixmap which, const QStyleOption *option,
                                  const QWidget *widget) const {
    if (which != SP_ToolBarHorizontalExtensionButton && which != SP_ToolBarVerticalExtensionButton)
        return QProxyStyle::standardIcon(which, option, widget);
    return QIcon(new LazyIconEngine(baseStyle(), which, option));
}

void LazyIconStyle::Install() {
    QStyle *current = QApplication::style();
    if (qobject_cast<LazyIconStyle *>(current))
        return;
    // The proxy takes the current style over, so the application does not delete it when the
    // proxy replaces it.
    QApplication::setStyle(new LazyIconStyle(current));
}
