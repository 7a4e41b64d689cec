#pragma once

#include <QWidget>

// Single-coordinate setters, so that code can move one edge of a control without restating
// the others.
inline void SetLeft(QWidget *w, int left) {
    w->move(left, w->y());
}
inline void SetTop(QWidget *w, int top) {
    w->move(w->x(), top);
}
inline void SetWidth(QWidget *w, int width) {
    w->resize(width, w->height());
}
inline void SetHeight(QWidget *w, int height) {
    w->resize(w->width(), height);
}
