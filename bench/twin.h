#pragma once

class QMainWindow;

// The problem the twin shows: Karvel draws its first problem at random; the twin shows this one.
inline constexpr int kTwinMultiplicand = 123;
inline constexpr int kTwinMultiplier = 12;

// Builds into window a plain-Qt twin of Karvel's window as it first shows: the controls of
// app/karvelf1.ui, in its order, as Qt's own widgets, with the places, texts, fonts and colours
// that Karvel's start-up gives them, the hidden side labels included (the information panel,
// which Karvel builds when it first opens, is not there at start-up in either). No component
// layer, no handlers: the least Qt itself needs to show this content, which Karvel's start-up
// is measured against.
void BuildTwin(QMainWindow *window);
