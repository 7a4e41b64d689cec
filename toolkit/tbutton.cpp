#include "tbutton.h"

#include "tform.h"

#include <QEvent>
#include <QStyle>
#include <QStyleOptionButton>

TButton::TButton(QWidget *parent) : QPushButton(parent) {
    connect(this, &QPushButton::clicked, this, [this] { emit Click(this); });
}

void TButton::setText(const QString &text) {
    QPushButton::setText(text);
    fitToText();
    if (auto *form = qobject_cast<TForm *>(window()))
        form->KeepRoomForText();
}

void TButton::changeEvent(QEvent *event) {
    QPushButton::changeEvent(event);
    // The window's font is the form's to fit, which places every control for it at once.
    if ((event->type() == QEvent::FontChange && testAttribute(Qt::WA_SetFont)) ||
        event->type() == QEvent::StyleChange)
        fitToText();
}

QSize TButton::SizeForText() const {
    // The caption's size plus the style's frame and padding round the area it is drawn in.
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &opt, this);
    return fontMetrics().size(Qt::TextShowMnemonic, text()) + rect().size() - contents.size();
}

void TButton::fitToText() {
    if (const QSize least = size().expandedTo(SizeForText()); least != size())
        resize(least);
}
