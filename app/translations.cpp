#include "translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

#include <memory>

namespace {

// The compiled .qm files are built into the program under this folder.
const QString kOwnFolder = QStringLiteral(":/i18n");

QPointer<QTranslator> own;
QPointer<QTranslator> qtBase;

} // namespace

void RemoveTranslations() {
    delete own.data();
    delete qtBase.data();
}

QString InstallTranslations(const QLocale &locale) {
    RemoveTranslations();
    auto ownTexts = std::make_unique<QTranslator>(QCoreApplication::instance());
    // Tries each of the locale's UI languages in turn, first as given ("de_AT"), then without
    // the country ("de"); English has no file of its own, so it finds nothing and stays.
    if (!ownTexts->load(locale, QStringLiteral("karvel"), QStringLiteral("_"), kOwnFolder))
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
