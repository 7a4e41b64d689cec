#include "tform.h"

#include "tlabel.h"

#include <QEvent>

#include <cmath>

TForm::TForm(QWidget *parent) : QMainWindow(parent) {}

void TForm::DoCreate() {
    ScaleToFont();
    m_created = true;
    emit Create(this);
}

int TForm::ToPixels(int layoutPixels) const {
    return int(std::lround(layoutPixels * m_scale));
}

QRect TForm::ToPixels(const QRect &layoutRect) const {
    const int left = ToPixels(layoutRect.left()), top = ToPixels(layoutRect.top());
    return QRect(left, top, ToPixels(layoutRect.left() + layoutRect.width()) - left,
                 ToPixels(layoutRect.top() + layoutRect.height()) - top);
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
    const double from = m_scale;
    const double to = PixelHeight(font(), logicalDpiY()) / LayoutFontPixels;
    // Through layout pixels, so that a form scaled twice lands where one scaled once would.
    const auto rescale = [&](int pixels) {
        return int(std::lround(double(std::lround(pixels / from)) * to));
    };
    // The stored window height includes a menu bar of the layout's height; the bar itself
    // takes what its font needs, and the window grows by any difference.
    const QSize client(QMainWindow::width(), QMainWindow::height() - m_barHeight);
    m_scale = to;
    if (to != from && centralWidget()) {
        for (QWidget *control :
             centralWidget()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            const QRect g = control->geometry();
            if (control->font().pixelSize() > 0 && control->testAttribute(Qt::WA_SetFont)) {
                QFont f = control->font();
                f.setPixelSize(rescale(f.pixelSize()));
                control->setFont(f);
            }
            // Edges, not sizes, are rounded, so neighbours stay as far apart as drawn. An
            // auto-sized label has already taken the size of its text in its new font.
            const int left = rescale(g.left()), top = rescale(g.top());
            if (auto *label = qobject_cast<TLabel *>(control); label && label->autoSize())
                label->move(left, top);
            else
                control->setGeometry(left, top, rescale(g.left() + g.width()) - left,
                                     rescale(g.top() + g.height()) - top);
        }
    }
    auto *menu = qobject_cast<TMainMenu *>(menuWidget());
    if (menu)
        menu->FitToFont();
    m_barHeight = menu && menu->isVisibleTo(this) ? menu->height() : 0;
    resize(rescale(client.width()), rescale(client.height()) + m_barHeight);
}

void TForm::changeEvent(QEvent *event) {
    QMainWindow::changeEvent(event);
    // The desktop's font changed while the form is open: follow it as at creation.
    if (event->type() == QEvent::FontChange && m_created)
        ScaleToFont();
}

void TForm::resizeEvent(QResizeEvent *event) {
    QMainWindow::resizeEvent(event);
    emit Resize(this);
}
