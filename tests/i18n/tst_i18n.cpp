#include "languages.h"
#include "testmain.h"
#include "translations.h"
#include "window.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>

namespace {

// Every text a student or a screen reader meets along one fixed path through the drill: the
// window at start-up, a wrong box, the right box, a wrong digit, its correction, the rest of the
// problem to its end, and a new problem; then the menu, the panel and every accessible name and
// description.
QStringList TextsAlongThePath() {
    Window w(147, 32);
    QStringList seen;
    const auto lines = [&] {
        seen << w->laMsgs1->text() << w->laMsgs2->text() << w->LabelScore->text();
    };
    lines();
    w.Click(w->Edit6);
    lines();
    TEdit *box = w.StepBox();
    w.Click(box);
    lines();
    w.Type(box, QStringLiteral("9"));
    lines();
    QTest::keyClick(box, Qt::Key_Backspace);
    w.Type(box, w.StepDigit());
    lines();
    while (w->SolutionProgress != Done)
        w.WorkStep();
    lines();
    // The next problem is fixed too: a screen reader is told it in words.
    ScriptedRandom script;
    ScopedRandomSource scoped(ScriptFor(123, 21, &script));
    w.Menu(w->NewProblem1);
    lines();
    // A batch of tries that finds no problem: the line shown while the apology is up, and the
    // two message boxes. 140 x 32, the last stage's problem, is then the one just worked.
    ScriptedRandom again;
    ScopedRandomSource scopedAgain(ScriptFor(140, 32, &again));
    w.Menu(w->NewProblem1);
    MessageBoxAnswerer answerer;
    answerer.onShown = [&] {
        if (answerer.texts.size() == 1)
            lines();
    };
    TryScript failing(65001, {1, 2, 3, 3, 4, 0, 2});
    ScopedRandomSource scopedFailing(&failing);
    w.Menu(w->NewProblem1);
    seen << answerer.texts;
    lines();

    seen << w->windowTitle() << w->laCopyright->text() << w->laAdvert->text()
         << w->Memo1->toPlainText() << w->buCloseAbout->text();
    for (QAction *item : w->MainMenu1->actions())
        seen << item->text();
    for (QWidget *control : w->centralWidget()->findChildren<QWidget *>()) {
        if (qobject_cast<TLabel *>(control) && control->isHidden())
            continue; // the side labels, never shown
        QAccessibleInterface *node = QAccessible::queryAccessibleInterface(control);
        seen << node->text(QAccessible::Name) << node->text(QAccessible::Description);
    }
    return seen;
}

// Texts that are the same in every language: digits, the sign and empty lines.
bool LanguageFree(const QString &text) {
    static const QRegularExpression free(QStringLiteral("^[0-9X ]*$"));
    return free.match(text).hasMatch();
}

QString Placeholders(const QString &text) {
    QStringList found;
    static const QRegularExpression marker(QStringLiteral("%[0-9]+"));
    for (auto it = marker.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    found.sort();
    return found.join(QLatin1Char(' '));
}

} // namespace

class TstI18n : public QObject {
    Q_OBJECT

    // One row per translation in translations/, so a new .ts file is tested as it arrives.
    static void Languages() {
        QTest::addColumn<QString>("language");
        const QStringList languages = TranslatedLanguages();
        QVERIFY(languages.size() >= 6);
        for (const QString &language : languages)
            QTest::newRow(qPrintable(language)) << language;
    }

    // What a teacher of each language says; the window must show it under that locale.
    static void LanguagesSpoken() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("welcome");
        QTest::addColumn<QString>("rightBox");
        QTest::addColumn<QString>("scoreOf4");
        QTest::addColumn<QString>("okButton");
        QTest::newRow("German") << "de"
                                << "Willkommen beim schriftlichen Multiplizieren!"
                                << "Ja, das ist das richtige Kästchen!"
                                << "Punkte: 4"
                                << "OK";
        QTest::newRow("French") << "fr"
                                << "Bienvenue\u00a0! Entraîne-toi à la multiplication."
                                << "Oui, c'est la bonne case\u00a0!"
                                << "Points\u00a0: 4"
                                << "OK";
        QTest::newRow("Spanish") << "es"
                                 << "¡Hola! Vamos a practicar la multiplicación."
                                 << "¡Sí, esa es la casilla!"
                                 << "Puntos: 4"
                                 << "Aceptar";
        QTest::newRow("Italian") << "it"
                                 << "Ciao! Esercitati con le moltiplicazioni in colonna."
                                 << "Sì, è la casella giusta!"
                                 << "Punti: 4"
                                 << "OK";
        QTest::newRow("Dutch") << "nl"
                               << "Welkom! Hier oefen je keersommen onder elkaar."
                               << "Ja, dat is het goede vakje!"
                               << "Punten: 4"
                               << "OK";
        QTest::newRow("Brazilian Portuguese") << "pt_BR"
                                              << "Olá! Vamos treinar a conta de multiplicar."
                                              << "Isso, é esse quadradinho!"
                                              << "Pontos: 4"
                                              << "OK";
    }

private slots:
    void cleanup() { RemoveTranslations(); }

    // lupdate run over today's code, layout and menu entry texts into a copy of the language's
    // file: a text added or changed in them shows up there as unfinished.
    void everyTextHasAFinishedTranslation_data() { Languages(); }
    void everyTextHasAFinishedTranslation() {
        QFETCH(QString, language);
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        const QString ts = scratch.filePath(QStringLiteral("karvel_%1.ts").arg(language));
        QVERIFY(QFile::copy(
            QStringLiteral(KARVEL_SOURCE_DIR "/translations/karvel_%1.ts").arg(language), ts));
        QProcess lupdate;
        lupdate.setWorkingDirectory(QStringLiteral(KARVEL_SOURCE_DIR));
        lupdate.start(QStringLiteral(KARVEL_LUPDATE),
                      {QStringLiteral("-no-obsolete"), QStringLiteral("-locations"),
                       QStringLiteral("none"), QStringLiteral("app"), QStringLiteral("exercise"),
                       QStringLiteral("toolkit"), QStringLiteral("packaging/texts.cpp"),
                       QStringLiteral("-ts"), ts});
        QVERIFY(lupdate.waitForFinished(60000));
        QCOMPARE(lupdate.exitCode(), 0);

        QFile file(ts);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QStringList problems;
        int messages = 0;
        QString source;
        for (QXmlStreamReader xml(&file); !xml.atEnd();) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == u"TS") {
                QCOMPARE(xml.attributes().value(QStringLiteral("language")).toString(), language);
            } else if (xml.name() == u"source") {
                source = xml.readElementText();
            } else if (xml.name() == u"translation") {
                ++messages;
                const bool unfinished = xml.attributes().hasAttribute(QStringLiteral("type"));
                const QString translation = xml.readElementText();
                if (unfinished || translation.isEmpty())
                    problems << QStringLiteral("not finished: ") + source;
                else if (Placeholders(translation) != Placeholders(source))
                    problems << QStringLiteral("placeholders differ: ") + source;
            }
        }
        QVERIFY(messages > 40);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    void windowSpeaksTheLanguage_data() { LanguagesSpoken(); }
    void windowSpeaksTheLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, welcome);
        QFETCH(QString, rightBox);
        QFETCH(QString, scoreOf4);
        QFETCH(QString, okButton);
        // A country the file does not name still finds its language.
        QCOMPARE(InstallTranslations({language + QStringLiteral("-CH")}), language);
        {
            Window w(147, 32);
            QVERIFY(w.ok);
            QCOMPARE(w->laMsgs1->text(), welcome);
            QVERIFY(w->windowTitle().endsWith(Ver));
            w.Click(w.StepBox());
            QCOMPARE(w->laMsgs1->text(), rightBox);
            QCOMPARE(w->LabelScore->text(), scoreOf4);
        }
        // Qt's own texts come in the same language: the message box's button.
        QMessageBox box(QMessageBox::NoIcon, QString(), QString(), QMessageBox::Ok);
        QCOMPARE(box.button(QMessageBox::Ok)->text().remove(QLatin1Char('&')), okButton);
    }

    // Every text along the path differs from the English one, so none was left out of the
    // translation system; digits and the sign are the same everywhere.
    void nothingLeftInEnglish_data() { Languages(); }
    void nothingLeftInEnglish() {
        QFETCH(QString, language);
        const QStringList english = TextsAlongThePath();
        QVERIFY(!InstallTranslations({language}).isEmpty());
        const QStringList translated = TextsAlongThePath();
        QCOMPARE(translated.size(), english.size());
        QStringList untranslated;
        for (qsizetype i = 0; i < english.size(); ++i)
            if (!LanguageFree(english[i]) && translated[i] == english[i])
                untranslated << english[i];
        QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1Char('\n'))));
    }

    // Two different English texts of one context never share a translation: a right digit can
    // never be answered with the words for a wrong one, nor one instruction read as another.
    void noTwoTextsShareATranslation_data() { Languages(); }
    void noTwoTextsShareATranslation() {
        QFETCH(QString, language);
        QFile file(QStringLiteral(KARVEL_SOURCE_DIR "/translations/karvel_%1.ts").arg(language));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QHash<QString, QString> sourceOf; // context and translation -> English text
        QStringList shared;
        QString context, source;
        int messages = 0;
        QXmlStreamReader xml(&file);
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == u"context") {
                context.clear();
            } else if (xml.name() == u"name" && context.isEmpty()) {
                context = xml.readElementText();
            } else if (xml.name() == u"source") {
                source = xml.readElementText();
            } else if (xml.name() == u"translation") {
                const QString translation = xml.readElementText();
                if (translation.isEmpty())
                    continue;
                ++messages;
                const QString key = context + QLatin1Char('\n') + translation;
                if (sourceOf.contains(key) && sourceOf[key] != source)
                    shared << QStringLiteral("%1: \"%2\" and \"%3\" are both \"%4\"")
                                  .arg(context, sourceOf[key], source, translation);
                sourceOf.insert(key, source);
            }
        }
        QVERIFY(!xml.hasError());
        QVERIFY(messages > 40);
        QVERIFY2(shared.isEmpty(), qPrintable(shared.join(QLatin1Char('\n'))));
    }

    // The problem in words, as a screen reader hears it at start-up and after "New problem":
    // the multiplicand first and the multiplier second, in every language.
    void problemInWordsNamesTheMultiplicandFirst_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << "en";
        for (const QString &language : TranslatedLanguages())
            QTest::newRow(qPrintable(language)) << language;
    }
    void problemInWordsNamesTheMultiplicandFirst() {
        QFETCH(QString, language);
        InstallTranslations({language});
        Window w(147, 32);
        QVERIFY(w.ok);
        // The numbers, in order, of the line said that holds the multiplicand.
        const auto numbersSaid = [&](const QString &multiplicand) {
            const QString said =
                QAccessible::queryAccessibleInterface(w->Announcer)->text(QAccessible::Name);
            QStringList numbers;
            static const QRegularExpression number(QStringLiteral("[0-9]+"));
            for (const QString &line : said.split(QLatin1Char('\n')))
                if (line.contains(multiplicand))
                    for (auto it = number.globalMatch(line); it.hasNext();)
                        numbers << it.next().captured();
            return numbers;
        };
        QCOMPARE(numbersSaid(QStringLiteral("147")), QStringList({"147", "32"}));
        ScriptedRandom script;
        ScopedRandomSource scoped(ScriptFor(123, 21, &script));
        w.Menu(w->NewProblem1);
        QCOMPARE(numbersSaid(QStringLiteral("123")), QStringList({"123", "21"}));
    }

    // Qt's own texts, a message box's buttons and an edit box's context menu, come in the
    // language Karvel chose from the session, never in the locale's first language when Karvel
    // does not speak that. The session's language is read once a process, from its environment.
    void qtTextsInKarvelsLanguage_data() {
        QTest::addColumn<Environment>("session");
        QTest::addColumn<QString>("chosen");
        const auto var = [](const char *name, const char *value) {
            return qMakePair(QString::fromLatin1(name),
                             value ? QString::fromLatin1(value) : QString());
        };
        QTest::newRow("LANG=pt_PT")
            << Environment{var("LANG", "pt_PT.UTF-8"), var("LANGUAGE", nullptr),
                           var("LC_ALL", nullptr), var("LC_MESSAGES", nullptr)}
            << "pt_BR";
        QTest::newRow("LANGUAGE=ko:de")
            << Environment{var("LANGUAGE", "ko:de"), var("LANG", "C.UTF-8"), var("LC_ALL", nullptr),
                           var("LC_MESSAGES", nullptr)}
            << "de";
    }
    void qtTextsInKarvelsLanguage() {
        QFETCH(Environment, session);
        QFETCH(QString, chosen);
        KARVEL_IN_OWN_PROCESS(session);
        Window w(147, 32);
        QVERIFY(w.ok);
        const auto qtTexts = [&] {
            QStringList texts;
            QMessageBox box(QMessageBox::NoIcon, QString(), QString(),
                            QMessageBox::Ok | QMessageBox::Cancel);
            texts << box.button(QMessageBox::Ok)->text() << box.button(QMessageBox::Cancel)->text();
            // The learner's right click on an answer box, through the window as a real one
            // comes; whether the menu runs its own loop or not, it is read and closed.
            QStringList items;
            QTimer::singleShot(0, w.w, [&] {
                auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
                if (!menu)
                    return;
                for (QAction *item : menu->actions())
                    if (!item->isSeparator())
                        items << item->text().section(QLatin1Char('\t'), 0, 0);
                menu->close();
            });
            QTest::mouseClick(w->windowHandle(), Qt::RightButton, {},
                              w->Edit6->mapTo(w.w, w->Edit6->rect().center()));
            if (!QTest::qWaitFor([&] { return !items.isEmpty(); }))
                return texts; // no menu came up: too few texts
            return texts << items;
        };
        const QStringList english = qtTexts();
        QVERIFY2(english.size() > 4, qPrintable(english.join(QLatin1Char('|'))));

        // As the program does at start-up.
        QCOMPARE(InstallTranslations(QLocale::system().uiLanguages()), chosen);
        QTranslator qt;
        QVERIFY(qt.load(QStringLiteral("qtbase_") + chosen,
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
        QStringList expected;
        for (qsizetype i = 0; i < english.size(); ++i) {
            const char *context = i < 2 ? "QPlatformTheme" : "QLineEdit";
            expected << qt.translate(context, english[i].toUtf8().constData());
            QVERIFY2(!expected.last().isEmpty(), qPrintable(english[i]));
        }
        QVERIFY(expected != english);
        QCOMPARE(qtTexts(), expected);
    }

    // Under C, English or a language Karvel does not speak, every text stays exactly the English
    // one, and so does Qt's.
    void englishStaysEnglish_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("C") << QLocale::c();
        QTest::newRow("en_US") << QLocale(QStringLiteral("en_US"));
        QTest::newRow("en_GB") << QLocale(QStringLiteral("en_GB"));
        QTest::newRow("Swahili, not translated") << QLocale(QStringLiteral("sw_KE"));
    }
    void englishStaysEnglish() {
        QFETCH(QLocale, locale);
        const QStringList untouched = TextsAlongThePath();
        QCOMPARE(untouched.first(), QStringLiteral("Welcome to the long multiplication helper!"));
        QVERIFY(untouched.contains(QStringLiteral("          (Click 'New problem' or 'Quit')")));
        QVERIFY(untouched.contains(QStringLiteral("Score is 0")));
        QCOMPARE(InstallTranslations(locale.uiLanguages()), QString());
        QCOMPARE(TextsAlongThePath(), untouched);
        QMessageBox box(QMessageBox::NoIcon, QString(), QString(), QMessageBox::Ok);
        QCOMPARE(box.button(QMessageBox::Ok)->text().remove(QLatin1Char('&')), "OK");
    }

    // A right-to-left language turns the whole application's direction (Qt's own translation
    // says so); the worksheet is written left to right all the same, and its digits stay digits.
    void worksheetDoesNotMirror() {
        QList<QRect> leftToRight;
        {
            Window w(147, 32);
            for (int k = 1; k <= 15; ++k)
                leftToRight << w->EditBox(k)->geometry();
        }
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        const auto restore =
            qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
        Window w(147, 32);
        QCOMPARE(w->layoutDirection(), Qt::RightToLeft);
        for (int k = 1; k <= 15; ++k) {
            QCOMPARE(w->EditBox(k)->geometry(), leftToRight[k - 1]);
            QCOMPARE(w->EditBox(k)->mapTo(w.w, QPoint(0, 0)),
                     w->centralWidget()->mapTo(w.w, leftToRight[k - 1].topLeft()));
        }
        QCOMPARE(w->Edit1->text() + w->Edit2->text() + w->Edit3->text(), QStringLiteral("147"));
    }

    // The first of the locale's languages that Karvel speaks wins; a language it has only for
    // another country is taken when nothing else fits.
    void choosingTheLanguage_data() {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("Austrian German") << QStringList{"de-AT"} << "de";
        QTest::newRow("Brazilian Portuguese") << QStringList{"pt-BR"} << "pt_BR";
        QTest::newRow("Portugal's Portuguese") << QStringList{"pt-PT"} << "pt_BR";
        QTest::newRow("Swahili, then French") << QStringList{"sw-KE", "fr-FR"} << "fr";
        QTest::newRow("Portugal, then French") << QStringList{"pt-PT", "fr-FR"} << "fr";
        QTest::newRow("Swahili alone") << QStringList{"sw-KE"} << "";
    }
    void choosingTheLanguage() {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, chosen);
        QCOMPARE(InstallTranslations(uiLanguages), chosen);
    }

    // A later language replaces an earlier one, and removing it brings English back.
    void switchingLanguages() {
        QCOMPARE(InstallTranslations({QStringLiteral("de")}), QStringLiteral("de"));
        QCOMPARE(InstallTranslations({QStringLiteral("fr-FR")}), QStringLiteral("fr"));
        QCOMPARE(QCoreApplication::translate("TKarvelf1", "Quit"), QStringLiteral("Quitter"));
        RemoveTranslations();
        QCOMPARE(QCoreApplication::translate("TKarvelf1", "Quit"), QStringLiteral("Quit"));
    }
};

KARVEL_TEST_MAIN(TstI18n)
#include "tst_i18n.moc"
