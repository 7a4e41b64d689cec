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

private:
    void ScaleToFont();

    double m_scale = 1.0;
    int m_barHeight = TMainMenu::BarHeight;
    bool m_created = false;
};
