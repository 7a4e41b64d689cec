#include "tform.h"

#include "tlabel.h"
#include "tmainmenu.h"

#include <QFontInfo>

#include <cmath>

TForm::TForm(QWidget *parent) : QMainWindow(parent) {}

void TForm::DoCreate() {
    ScaleToFont();
    emit Create(this);
}

int TForm::ToPixels(int layoutPixels) const {
    return int(std::lround(layoutPixels * m_scale));
}

int TForm::ToLayout(int pixels) const {
    return int(std::lround(pixels / m_scale));
}

namespace {

// The window font's height in pixels: its point size at the screen's logical resolution, so
// that 9 pt at 96 dpi is exactly 12 and the layout's own font scales by exactly 1.
double PixelHeight(const QFont &font, int logicalDpi) {
    if (font.pixelSize() > 0)
        return font.pixelSize();
    return font.pointSizeF() * logicalDpi / 72.0;
}

} // namespace

void TForm::ScaleToFont() {
    // The stored window height includes a menu bar of the layout's height; the bar itself
    // takes what its font needs, and the window grows by any difference.
    const QSize client(QMainWindow::width(), QMainWindow::height() - TMainMenu::BarHeight);
    m_scale = PixelHeight(font(), logicalDpiY()) / LayoutFontPixels;
    if (m_scale != 1.0 && centralWidget()) {
        for (QWidget *control :
             centralWidget()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            const QRect g = control->geometry();
            // Edges, not sizes, are rounded, so neighbours stay as far apart as drawn.
            const int left = ToPixels(g.left()), top = ToPixels(g.top());
            control->setGeometry(left, top, ToPixels(g.left() + g.width()) - left,
                                 ToPixels(g.top() + g.height()) - top);
            if (control->font().pixelSize() > 0 && control->testAttribute(Qt::WA_SetFont)) {
                QFont f = control->font();
                f.setPixelSize(ToPixels(f.pixelSize()));
                control->setFont(f);
            }
            if (auto *label = qobject_cast<TLabel *>(control))
                label->FitToText();
        }
    }
    if (auto *menu = qobject_cast<TMainMenu *>(menuWidget()))
        menu->FitToFont();
    const int bar = menuWidget() && menuWidget()->isVisibleTo(this) ? menuWidget()->height() : 0;
    resize(ToPixels(client.width()), ToPixels(client.height()) + bar);
}

void TForm::resizeEvent(QResizeEvent *event) {
    QMainWindow::resizeEvent(event);
    emit Resize(this);
}
