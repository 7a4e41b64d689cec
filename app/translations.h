#pragma once

#include <QString>
#include <QStringList>

// Installs Karvel's texts, and Qt's own (the message box's button), in the first of the given
// languages that Karvel speaks ("de-AT", "fr", as QLocale::uiLanguages() lists them), replacing
// any installed before. Returns that language's name as its translation file spells it ("de",
// "pt_BR"), or an empty text when none fits: then every text stays English.
QString InstallTranslations(const QStringList &uiLanguages);

// Back to English.
void RemoveTranslations();

// The language of the texts installed now, as InstallTranslations returned it; empty for English.
QString InstalledLanguage();
