#include "translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

#include <memory>

namespace {

// The compiled .qm files are built into the program under this folder.
const QString kOwnFolder = QStringLiteral(":/i18n");

QPointer<QTranslator> own;
QPointer<QTranslator> qtBase;

// A child in Portugal reads Brazilian Portuguese far better than English: when none of the
// locale's languages has a file as named, the same language of another country will do.
bool LoadOtherCountry(QTranslator &translator, const QStringList &uiLanguages) {
    // No name filter: QDir matches one as a regular expression, and compiling it would cost
    // every start-up in English about half a MiB of memory. The suffix test does the same.
    const QStringList files = QDir(kOwnFolder).entryList(QDir::Files);
    for (const QString &uiLanguage : uiLanguages) {
        const QString language = uiLanguage.section(QLatin1Char('-'), 0, 0);
        const QString prefix = QStringLiteral("karvel_%1_").arg(language);
        for (const QString &file : files)
            if (file.startsWith(prefix) &&
                file.endsWith(QLatin1String(".qm"), Qt::CaseInsensitive) &&
                translator.load(file, kOwnFolder))
                return true;
    }
    return false;
}

// English has no file of its own, so a list of English alone (or the C locale) loads nothing:
// start-up need not look for one.
bool OnlyEnglish(const QStringList &uiLanguages) {
    for (const QString &uiLanguage : uiLanguages) {
        const QString language = uiLanguage.section(QLatin1Char('-'), 0, 0);
        if (language != QLatin1String("en") && language != QLatin1String("C"))
            return false;
    }
    return true;
}

} // namespace

QString InstalledLanguage() {
    return own ? own->language().replace(QLatin1Char('-'), QLatin1Char('_')) : QString();
}

void RemoveTranslations() {
    delete own.data();
    delete qtBase.data();
}

QString InstallTranslations(const QStringList &uiLanguages) {
    RemoveTranslations();
    if (OnlyEnglish(uiLanguages))
        return {};
    auto ownTexts = std::make_unique<QTranslator>(QCoreApplication::instance());
    // Each language in turn, first as given ("de-AT"), then without the country ("de");
    // English has no file of its own, so it finds nothing and stays.
    const auto found = [&] {
        for (const QString &uiLanguage : uiLanguages)
            if (ownTexts->load(QLocale(uiLanguage), QStringLiteral("karvel"), QStringLiteral("_"),
                               kOwnFolder))
                return true;
        return LoadOtherCountry(*ownTexts, uiLanguages);
    };
    if (!found())
        return {};
    const QString language = ownTexts->language().replace(QLatin1Char('-'), QLatin1Char('_'));
    QCoreApplication::installTranslator(ownTexts.get());
    own = ownTexts.release();

    // Qt's texts in the same language as ours, never a different one the locale lists first.
    auto qtTexts = std::make_unique<QTranslator>(QCoreApplication::instance());
    if (qtTexts->load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qtTexts.get());
        qtBase = qtTexts.release();
    }
    return language;
}
