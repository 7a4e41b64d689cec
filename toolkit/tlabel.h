#pragma once

#include <QLabel>

// A caption on the form's surface. With autoSize on it takes the size of its text whenever
// the text or the font changes; otherwise it keeps the size it was given.
class TLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(bool autoSize READ autoSize WRITE setAutoSize)
    Q_PROPERTY(int fontHeight READ fontHeight WRITE setFontHeight)

public:
    explicit TLabel(QWidget *parent = nullptr);

    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool on);

    // Hides QLabel::setText so that every caption change, the layout's included, resizes an
    // auto-sized label.
    void setText(const QString &text);

    bool bold() const { return font().bold(); }
    void setBold(bool on);

    int fontHeight() const;
    void setFontHeight(int height);

protected:
    void changeEvent(QEvent *event) override;

private:
    void fitToText();

    bool m_autoSize = false;
};
