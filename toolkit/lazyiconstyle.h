#pragma once

#include <QProxyStyle>

// The application's own style, changed in one thing only: the icons of the overflow buttons
// that menu bars and tool bars make as they are built are read from their files when first
// drawn rather than when asked for. A menu bar asks for its icon in its constructor, and
// decoding its three sizes is a large share of building the window, for a button that shows
// only when the menu does not fit.
class LazyIconStyle : public QProxyStyle {
    Q_OBJECT

public:
    // Takes over base, the style the application would use.
    explicit LazyIconStyle(QStyle *base);

    QIcon standardIcon(StandardPixmap which, const QStyleOption *option,
                       const QWidget *widget) const override;

    // Puts a LazyIconStyle over the application's style, once; a style set by the user
    // (-style, QT_STYLE_OVERRIDE, the desktop's settings) stays the one that draws.
    static void Install();
};
