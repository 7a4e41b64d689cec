#pragma once

#include "tform.h"

#include <QWidget>

// Single-coordinate setters, so that code can move one edge of a control without restating
// the others. Places and sizes are in layout pixels; the form scales them to its font (see
// TForm). A window's own place is on the screen, which no font scales.
inline int LayoutToPixels(const QWidget *w, int layoutPixels) {
    const auto *form = qobject_cast<const TForm *>(w->window());
    return form ? form->ToPixels(layoutPixels) : layoutPixels;
}

inline void SetLeft(QWidget *w, int left) {
    w->move(w->isWindow() ? left : LayoutToPixels(w, left), w->y());
}
inline void SetTop(QWidget *w, int top) {
    w->move(w->x(), w->isWindow() ? top : LayoutToPixels(w, top));
}
inline void SetWidth(QWidget *w, int width) {
    w->resize(LayoutToPixels(w, width), w->height());
}
inline void SetHeight(QWidget *w, int height) {
    w->resize(w->width(), LayoutToPixels(w, height));
}
