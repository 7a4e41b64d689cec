#pragma once

#include <QString>
#include <QStringList>

// Watches Qt start its platform plugin (the display system: X11, Wayland, ...). When no plugin
// can be started, Qt would print a screenful and abort; instead one line says what is missing
// and which package brings it, and the process exits with status 1. Messages Qt gives while
// starting are held back and passed on when the start succeeds.
class PlatformGuard {
public:
    PlatformGuard();
    ~PlatformGuard();
    PlatformGuard(const PlatformGuard &) = delete;
    PlatformGuard &operator=(const PlatformGuard &) = delete;

    // The plugin started: passes the held messages on and stops watching.
    void Release();

    // The one line for a failed start, from the plugins Qt could not find and those it found
    // but could not start (each with its display, if one was named).
    static QString FailureLine(const QStringList &notFound, const QStringList &notStarted);
};
