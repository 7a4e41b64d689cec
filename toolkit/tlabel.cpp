#include "tlabel.h"

#include "fontheight.h"
#include "tform.h"

#include <QEvent>
#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

TLabel::TLabel(QWidget *parent) : QLabel(parent) {}

void TLabel::setAutoSize(bool on) {
    // An auto-sized label takes the size of its text where it was given its place.
    if (on && !m_autoSize) {
        const QRect given = GivenGeometry();
        m_grownTo = QRect();
        setGeometry(given);
    }
    m_autoSize = on;
    FitToText();
}

void TLabel::setText(const QString &text) {
    QLabel::setText(text);
    FitToText();
    if (auto *form = qobject_cast<TForm *>(window()))
        form->KeepRoomForText();
}

void TLabel::showEvent(QShowEvent *event) {
    QLabel::showEvent(event);
    // A text given while hidden needs its room now.
    if (auto *form = qobject_cast<TForm *>(window()))
        form->KeepRoomForText();
}

void TLabel::setBold(bool on) {
    QFont f = font();
    f.setBold(on);
    setFont(f);
}

int TLabel::fontHeight() const {
    return FontHeightOf(font());
}

void TLabel::setFontHeight(int height) {
    setFont(WithFontHeight(font(), height));
}

void TLabel::changeEvent(QEvent *event) {
    QLabel::changeEvent(event);
    // A new font, the desktop's or the form's, brings a new size for the text.
    if (event->type() == QEvent::FontChange)
        FitToText();
}

int TLabel::LineHeight() const {
    const QMargins m = contentsMargins();
    // Rounded up, as a line of text is laid out: QFontMetrics::height() rounds to nearest.
    const int line = int(std::ceil(QFontMetricsF(font()).height()));
    return line + 2 * margin() + m.top() + m.bottom();
}

int TLabel::HeightForText() const {
    if (!wordWrap())
        return LineHeight();
    // The lines it is drawn to hold, in this face; the form makes it wide enough for its text
    // to take no more.
    const QMargins m = contentsMargins();
    const int frame = 2 * margin() + m.top() + m.bottom();
    return int(std::ceil(std::max(1, m_lines) * QFontMetricsF(font()).height())) + frame;
}

QRect TLabel::GivenGeometry() const {
    // It grows in height only: a move or a new width since (a full-width line's) keeps it grown.
    const bool grown =
        m_grownTo.isValid() && y() == m_grownTo.y() && height() == m_grownTo.height();
    return grown ? QRect(x(), m_grownFrom.y(), width(), m_grownFrom.height()) : geometry();
}

void TLabel::SetGivenGeometry(const QRect &given) {
    m_grownTo = QRect();
    setGeometry(given);
    FitToText();
}

int TLabel::WidthForText() const {
    if (!wordWrap())
        return sizeHint().width();
    if (text().isEmpty())
        return 0;
    // The lines it is drawn to hold, however much wider each is in this face.
    const int room = std::max(GivenGeometry().height(), HeightForText());
    int low = width(), high = std::max(1, width());
    if (heightForWidth(low) <= room)
        return low;
    while (heightForWidth(high) > room && high < (1 << 14))
        high *= 2;
    // The text takes fewer lines the wider it may be: the least width that holds it.
    while (high - low > 1) {
        const int mid = (low + high) / 2;
        if (heightForWidth(mid) <= room)
            high = mid;
        else
            low = mid;
    }
    return high;
}

void TLabel::FitToText() {
    if (m_autoSize) {
        resize(sizeHint());
        return;
    }
    // Back to the rectangle it was given wherever its text fits in that; else taller by what
    // its text needs, half above and half below, so that the text stays centred where the
    // layout put it and neither neighbour loses more than half.
    const QRect given = GivenGeometry();
    const int extra = std::max(0, HeightForText() - given.height());
    const QRect wanted = given.adjusted(0, -(extra / 2), 0, extra - extra / 2);
    m_grownFrom = given;
    m_grownTo = extra > 0 ? wanted : QRect();
    if (wanted != geometry())
        setGeometry(wanted);
}
