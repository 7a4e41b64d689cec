#pragma once

#include <QLocale>
#include <QString>

// Installs Karvel's texts, and Qt's own (the message box's button), in the first of the
// locale's languages that Karvel speaks, replacing any installed before. Returns that
// language's name as its translation file spells it ("de", "pt_BR"), or an empty text when
// none fits: then every text stays English.
QString InstallTranslations(const QLocale &locale);

// Back to English.
void RemoveTranslations();
