#pragma once

#include "tmainmenu.h"

#include <QMainWindow>

// A top-level window whose controls live in its central widget (the client area, below the
// menu bar). Create runs once after the form's layout is built; Resize when the window is
// first shown and after every change of its size.
//
// A form's layout is drawn in pixels for one font, Qt's default 9 pt at 96 dpi. When the
// learner's font is another size, the form scales to it as a whole, the way classic toolkits
// do: every place and size in the client area, the controls' own pixel fonts and the window's
// starting size, by the ratio of the window font's pixel height to the one the layout was
// drawn for; and again whenever the desktop's font changes. The worksheet keeps its
// proportions and every text has room at any size. The program itself keeps working in layout
// pixels: the geometry calls of controls.h and the form's width() take and give them, so
// handlers never see the scale.
//
// Scaling follows the font's size, not its face: a face with taller lines or wider letters than
// the layout's would still cut its texts. So controls keep at least the height their own font's
// line needs (TLabel, TButton), and when the form is first shown, whenever its font changes
// and whenever a line gets a text wider than the window, it is at least as wide as its widest
// line of text plus the text margin. A learner may still make it narrower by hand; the form
// then widens itself again only at the next change of font.
class TForm : public QMainWindow {
    Q_OBJECT
    // The stored layout's place on the screen (the frame's top-left corner).
    Q_PROPERTY(QPoint position READ pos WRITE setPosition)

public:
    // The pixel height of Qt's default 9 pt font at 96 dpi.
    static constexpr double LayoutFontPixels = 12.0;

    explicit TForm(QWidget *parent = nullptr);

    // Called by the application once the form is fully constructed: scales the layout to the
    // font, then runs Create.
    void DoCreate();

    void setPosition(const QPoint &topLeft) { move(topLeft); }

    // The room, in layout pixels, the form keeps right of its widest line of text.
    void SetTextMargin(int layoutPixels) { m_textMargin = layoutPixels; }
    // Widens the window if a line of text no longer fits it; a label calls it for a new text
    // and as it shows.
    void KeepRoomForText();
    // Whether the window has a width the learner gave it (or the window manager), not the
    // width the form chose for its layout, font and texts.
    bool WidthIsLearners() const { return m_learnersWidth; }

    // Screen pixels per layout pixel; exactly 1 at the layout's own font.
    double Scale() const { return m_scale; }
    int ToPixels(int layoutPixels) const;
    // A control's place in layout pixels, on the screen: edges are rounded, not sizes, as when
    // the form scales its controls, so that a control placed later lands where one scaled with
    // the others would.
    QRect ToPixels(const QRect &layoutRect) const;
    int ToLayout(int pixels) const;

    // The window's width in layout pixels (the width of the client area the layout spans).
    int width() const { return ToLayout(QMainWindow::width()); }

signals:
    void Create(QObject *Sender);
    void Resize(QObject *Sender);

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void ScaleToFont();
    // The least size a button needs for its caption in its font; a label sees to its own.
    static QSize LeastSize(const QWidget *control);
    // The client width the form's widest line of text needs, in screen pixels.
    int WidthForText() const;
    // The window's width, or the one it had before it last widened itself for its text.
    int UnwidenedWidth() const;
    // Resizes the window to this client width, or to the width its text needs if that is more.
    void ResizeForText(int clientWidth, int height);

    // The width the form last widened itself to for its text, and the width it had before: a
    // font change starts from the second while the window still has the first.
    int m_widenedWidth = -1;
    int m_unwidenedWidth = -1;
    int m_askedWidth = -1;
    bool m_learnersWidth = false;
    int m_textMargin = 0;
    bool m_shown = false;
    double m_scale = 1.0;
    int m_barHeight = TMainMenu::BarHeight;
    bool m_created = false;
};
