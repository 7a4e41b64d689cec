#include "tform.h"

#include "tbutton.h"
#include "tlabel.h"

#include <QAbstractButton>
#include <QEvent>
#include <QResizeEvent>

#include <algorithm>
#include <array>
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

// Left, top, right and bottom, the right and bottom just outside the rectangle.
std::array<int, 4> Edges(const QRect &r) {
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

} // namespace

void TForm::ScaleToFont() {
    const double from = m_scale;
    const double to = PixelHeight(font(), logicalDpiY()) / LayoutFontPixels;
    // Through layout pixels, so that a form scaled twice lands where one scaled once would.
    const auto toLayout = [&](int pixels) { return int(std::lround(pixels / from)); };
    const auto toPixels = [&](int layoutPixels) { return int(std::lround(layoutPixels * to)); };
    const auto rescale = [&](int pixels) { return toPixels(toLayout(pixels)); };
    // The stored window height includes a menu bar of the layout's height; the bar itself
    // takes what its font needs, and the window grows by any difference. A width the form
    // widened to for its text scales from the width it had before.
    const QSize client(UnwidenedWidth(), QMainWindow::height() - m_barHeight);
    m_scale = to;
    if (centralWidget()) {
        for (QWidget *control :
             centralWidget()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (to != from && control->font().pixelSize() > 0 &&
                control->testAttribute(Qt::WA_SetFont)) {
                QFont f = control->font();
                f.setPixelSize(rescale(f.pixelSize()));
                control->setFont(f);
            }
            // Edges, not sizes, are rounded, so neighbours stay as far apart as drawn. A label
            // that grew for its text scales from the place it was given.
            auto *label = qobject_cast<TLabel *>(control);
            const std::array<int, 4> now =
                Edges(label ? label->GivenGeometry() : control->geometry());
            std::array<int, 4> target;
            for (std::size_t i = 0; i < now.size(); ++i)
                // At the same scale (another face) every control stays exactly where it is.
                target[i] = to == from ? now[i] : rescale(now[i]);
            const auto [left, top, right, bottom] = target;
            // An auto-sized label has already taken the size of its text in its new font.
            if (label && label->autoSize()) {
                label->move(left, top);
            } else if (label) {
                label->SetGivenGeometry(QRect(left, top, right - left, bottom - top));
            } else {
                const QSize least = LeastSize(control);
                control->setGeometry(left, top, std::max(right - left, least.width()),
                                     std::max(bottom - top, least.height()));
            }
        }
    }
    auto *menu = qobject_cast<TMainMenu *>(menuWidget());
    if (menu)
        menu->FitToFont();
    m_barHeight = menu && menu->isVisibleTo(this) ? menu->height() : 0;
    ResizeForText(rescale(client.width()), rescale(client.height()) + m_barHeight);
}

QSize TForm::LeastSize(const QWidget *control) {
    if (const auto *button = qobject_cast<const TButton *>(control))
        return button->SizeForText();
    return QSize(0, 0);
}

int TForm::WidthForText() const {
    if (!centralWidget())
        return 0;
    // In layout pixels, as the program fits its lines to the window: each text's left edge
    // where the layout puts it, its width rounded up.
    int right = 0;
    const auto reach = [&](const QWidget *control, int textWidth) {
        right = std::max(right, ToLayout(control->x()) + int(std::ceil(textWidth / m_scale)));
    };
    for (const QWidget *control :
         centralWidget()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!control->isVisibleTo(this))
            continue;
        if (const auto *label = qobject_cast<const TLabel *>(control)) {
            if (!label->text().isEmpty())
                reach(label, label->WidthForText());
        } else if (const auto *plain = qobject_cast<const QLabel *>(control)) {
            // A wrapped text breaks at its control's width; any other needs its whole line.
            if (!plain->wordWrap() && !plain->text().isEmpty())
                reach(plain, plain->sizeHint().width());
        } else if (qobject_cast<const QAbstractButton *>(control)) {
            reach(control, control->width());
        }
    }
    return right > 0 ? int(std::ceil((right + m_textMargin) * m_scale)) : 0;
}

int TForm::UnwidenedWidth() const {
    return QMainWindow::width() == m_widenedWidth ? m_unwidenedWidth : QMainWindow::width();
}

void TForm::ResizeForText(int clientWidth, int height) {
    const int needed = WidthForText();
    m_widenedWidth = needed > clientWidth ? needed : -1;
    m_unwidenedWidth = clientWidth;
    m_askedWidth = std::max(clientWidth, needed);
    m_learnersWidth = false;
    resize(m_askedWidth, height);
}

void TForm::KeepRoomForText() {
    // Not before the form has its texts, nor against a width the learner chose.
    if (!m_shown || m_learnersWidth || WidthForText() <= QMainWindow::width())
        return;
    ResizeForText(UnwidenedWidth(), QMainWindow::height());
}

void TForm::changeEvent(QEvent *event) {
    QMainWindow::changeEvent(event);
    // The desktop's font changed while the form is open: follow it as at creation.
    if (event->type() == QEvent::FontChange && m_created)
        ScaleToFont();
}

void TForm::resizeEvent(QResizeEvent *event) {
    QMainWindow::resizeEvent(event);
    // A width the form did not ask for is the learner's (or the window manager's).
    if (m_shown)
        m_learnersWidth = event->size().width() != m_askedWidth;
    emit Resize(this);
}

void TForm::showEvent(QShowEvent *event) {
    QMainWindow::showEvent(event);
    // Shown, the form holds its texts and its lines stand where the resize put them.
    if (!m_shown) {
        m_shown = true;
        ResizeForText(UnwidenedWidth(), QMainWindow::height());
    }
}
