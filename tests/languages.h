#pragma once

#include <QDir>
#include <QStringList>

// The languages Karvel has a translation for, as their files in translations/ name them ("de",
// "pt_BR"): a new .ts file is tested as it arrives.
inline QStringList TranslatedLanguages() {
    const QDir folder(QStringLiteral(KARVEL_SOURCE_DIR "/translations"));
    QStringList languages;
    for (QString file : folder.entryList({QStringLiteral("karvel_*.ts")}, QDir::Files))
        languages << file.remove(QStringLiteral("karvel_")).chopped(3);
    return languages;
}
