#pragma once

#include <QString>

// A plain modal message with one OK button; returns when the user closes it.
void ShowMessage(const QString &text);
