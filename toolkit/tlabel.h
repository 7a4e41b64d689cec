#pragma once

#include <QLabel>

// A caption on the form's surface. With autoSize on it takes the size of its text whenever
// the text or the font changes. Otherwise it keeps the size it was given, but is never lower
// than one line of its font, or for a wrapped label the lines it is drawn to hold; the form
// makes it wide enough for its text to take no more. A layout drawn for one face so keeps its
// texts whole in a face with taller or wider lines, and a text that fits stays as drawn.
class TLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(bool autoSize READ autoSize WRITE setAutoSize)
    Q_PROPERTY(int fontHeight READ fontHeight WRITE setFontHeight)
    // The lines a wrapped label is drawn to hold; 0 for one.
    Q_PROPERTY(int lines READ lines WRITE setLines)

public:
    explicit TLabel(QWidget *parent = nullptr);

    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool on);

    // Hides QLabel::setText so that every caption change, the layout's included, resizes an
    // auto-sized label, and a text wider than the window makes the form make room for it.
    void setText(const QString &text);

    bool bold() const { return font().bold(); }
    void setBold(bool on);

    int fontHeight() const;
    void setFontHeight(int height);

    int lines() const { return m_lines; }
    void setLines(int lines) { m_lines = lines; }

    // The height one line of its font needs: ascent and descent, accents and descenders
    // included, plus the label's margins.
    int LineHeight() const;
    // The height its text needs in its font: one line, or a wrapped label's lines.
    int HeightForText() const;
    // The geometry it was given, before it grew for its text.
    QRect GivenGeometry() const;
    // Takes the size its text needs: its whole text if auto-sized, else the height it was given
    // or the height its text needs, whichever is more. The form calls it once it has placed
    // the label; the label itself on a new text or font.
    void FitToText();
    // Places it with this geometry as the one it is given, and fits it to its text.
    void SetGivenGeometry(const QRect &given);
    // The least width that shows its text whole at the height it was given: its one line, or
    // its wrapped text in no more lines than it is drawn to hold.
    int WidthForText() const;

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    bool m_autoSize = false;
    int m_lines = 0;
    // Where it last grew to for its text, and the rectangle it had been given before.
    QRect m_grownTo;
    QRect m_grownFrom;
};
