#include "hinttext.h"
#include "languages.h"
#include "mistakes.h"
#include "papersteps.h"
#include "showtext.h"
#include "sliptext.h"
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
        if (control == w->sheet.ShiftMark())
            continue; // a mark of some schools' worksheets, which the English one has not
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

QStringList Placeholders(const QString &text) {
    QStringList found;
    static const QRegularExpression marker(QStringLiteral("%[0-9]+"));
    for (auto it = marker.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    found.sort();
    return found;
}

// Whether a translation says the same numbers (or placeholders) as the English text: none left
// out, none added; one may be said again, as a teacher repeats the carry in the next sentence.
bool SameNumbers(const QStringList &translated, const QStringList &english) {
    const QSet<QString> distinct(english.begin(), english.end());
    if (QSet<QString>(translated.begin(), translated.end()) != distinct)
        return false;
    for (const QString &n : distinct)
        if (translated.count(n) < english.count(n))
            return false;
    return true;
}

// The keys a text names ("F1"), in order.
QString Keys(const QString &text) {
    QStringList found;
    static const QRegularExpression key(QStringLiteral("\\bF[0-9]{1,2}\\b"));
    for (auto it = key.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    return found.join(QLatin1Char(' '));
}

// A hint as the window asks for it: the stage, the step, and after a wrong entry what the
// entry looks like.
struct HintCase {
    enum Stage { Next, Work, Working, WorkingOverEntry, Slip, Pointer, Done, Shown };
    Stage stage = Next;
    PaperMethod::Step step;
    PaperMethod::Diagnosis diagnosis;
};

// Numbers that stand for the roles in a step, no two alike, so that where each lands in a
// sentence shows which role it took there.
enum Marker {
    kA = 11,
    kB = 12,
    kCarryIn = 13,
    kResult = 14,
    kDigit = 15,
    kCarryOut = 16,
    kUsed = 17
};
const QString kEntry = QStringLiteral("18");

PaperMethod::Step Marked(PaperMethod::Step s) {
    using PaperMethod::NoDigit;
    s.a = s.a == NoDigit ? NoDigit : kA;
    s.b = s.b == NoDigit ? NoDigit : kB;
    s.carryIn = s.carryIn ? kCarryIn : 0;
    s.result = kResult;
    s.digit = kDigit;
    s.carryOut = s.carryOut ? kCarryOut : 0;
    return s;
}

QString Render(const HintCase &h) {
    switch (h.stage) {
    case HintCase::Next:
        return HintText::Next(h.step);
    case HintCase::Work:
        return HintText::Work(h.step);
    case HintCase::Working:
        return HintText::Working(h.step, false);
    case HintCase::WorkingOverEntry:
        return HintText::Working(h.step, true);
    case HintCase::Slip:
        return HintText::Slip(h.step, h.diagnosis, kEntry);
    case HintCase::Pointer:
        return HintText::Pointer();
    case HintCase::Shown:
        return ShowText::Working(h.step);
    case HintCase::Done:
        break;
    }
    return HintText::Done(QCoreApplication::translate("TKarvelf1", "New problem"));
}

// Where the order of words gives a number its role: the digit written and the carry passed on,
// the multiplier digit used and the row's own, the carry that came in and the digits it is
// added to.
enum class Role {
    Equals,
    Write,
    Carry,
    Type,
    UsedMultiplier,
    RowMultiplier,
    OneRow,
    OtherRow,
    Plus,
    AddCarry,
    Without,
    Lone,
    AlsoCarry
};

// Each role's words in each language: the word a number in that role comes after, with no other
// role's word between them.
QRegularExpression RoleWords(const QString &language, Role role) {
    static const QHash<QString, QStringList> words{
        // Equals, Write, Carry, Type, UsedMultiplier, RowMultiplier, OneRow, OtherRow, Plus,
        // AddCarry, Without, Lone, AlsoCarry
        {QStringLiteral("en"),
         {"=", "\\bWrite\\b", "\\b[Cc]arry\\b", "\\btype\\b", "\\bmultiplying by\\b",
          "\\bthis row\\b", "\\b(?:only|That is)\\b", "\\bAdd\\b", "\\bplus\\b", "\\b[Aa]dd\\b",
          "\\bleft out\\b", "\\bto the\\b", "\\band the\\b"}},
        {QStringLiteral("de"),
         {"=", "\\bSchreib\\b", "\\b[Mm]erke?\\b", "\\btippe\\b", "\\bwäre\\b",
          "\\bdieser Zeile\\b", "\\b(?:nur|Das ist|geschrieben)\\b", "\\bZähle\\b", "\\bplus\\b",
          "\\b[Zz]ähle\\b", "\\bhast die gemerkte\\b", "\\bzur\\b", "\\bund die gemerkte\\b"}},
        {QStringLiteral("fr"),
         {"=", "\\bPose\\b", "\\b[Rr]etiens\\b", "\\btape\\b", "\\bmultiplié par\\b",
          "\\bcette ligne\\b", "\\b(?:seulement|C'est)\\b", "\\bAjoute\\b", "\\bplus\\b",
          "\\b[Aa]joute\\b", "\\bd'ajouter\\b", "\\bau\\b", "\\bet\\b"}},
        {QStringLiteral("es"),
         {"=", "\\bEscribe\\b", "\\b[Tt]e llevas\\b", "\\bcasilla y escribe\\b",
          "\\bmultiplicar por\\b", "\\besta fila\\b", "\\b(?:solo|Eso es)\\b", "\\bSúmale\\b",
          "\\bmás\\b", "\\b(?:[Ss]uma|el)\\b", "\\bolvidado del\\b", "\\bal\\b", "\\by el\\b"}},
        {QStringLiteral("it"),
         {"=", "\\bScrivi\\b", "\\b[Rr]iporta\\b", "\\bcasella e scrivi\\b",
          "\\bmoltiplicato per\\b", "\\bquesta riga\\b", "\\b(?:solo|È)\\b", "\\bAggiungi\\b",
          "\\bpiù\\b", "\\b[Aa]ggiungi\\b", "\\bdimenticato il riporto di\\b", "\\balla cifra\\b",
          "\\be il riporto di\\b"}},
        {QStringLiteral("nl"),
         {"=", "\\bSchrijf\\b", "\\b[Oo]nthoud\\b", "\\btyp\\b", "\\bDat is keer\\b",
          "\\bdeze rij\\b", "\\b(?:alleen|Dat is|opgeschreven)\\b", "\\bTel\\b", "\\bplus\\b",
          "\\b[Tt]el\\b", "\\bbent de onthouden\\b", "\\bbij de\\b", "\\ben de onthouden\\b"}},
        {QStringLiteral("pt_BR"),
         {"=", "\\bEscreva\\b", "\\b[Vv]ai\\b", "\\bdigite\\b", "\\bIsso é vezes\\b",
          "\\besta linha\\b", "\\b(?:só|Isso é)\\b", "\\bSome\\b", "\\bmais\\b", "\\b[Ss]ome\\b",
          "\\besqueceu o\\b", "\\bao\\b", "\\be o\\b"}},
    };
    return QRegularExpression(words.value(language).value(int(role)),
                              QRegularExpression::UseUnicodePropertiesOption);
}

// The roles whose words a hint must put each marker after.
QList<QPair<int, Role>> RolesOf(const HintCase &h) {
    using namespace PaperMethod;
    const Step &s = h.step;
    const bool nothingToAdd =
        s.work == PaperMethod::Work::Sum && s.carryIn == 0 && (s.a == NoDigit || s.b == NoDigit);
    QList<QPair<int, Role>> roles;
    switch (h.stage) {
    case HintCase::Next:
        if (s.carryIn)
            roles << qMakePair(int(kCarryIn), Role::Plus);
        break;
    case HintCase::Work:
        if (s.carryIn)
            roles << qMakePair(int(kCarryIn), Role::AddCarry);
        if (s.carryIn && (s.a == NoDigit || s.b == NoDigit))
            roles << qMakePair(int(s.a == NoDigit ? kB : kA), Role::Lone);
        break;
    case HintCase::Working:
        roles << qMakePair(int(kDigit), Role::Write);
        if (s.carryIn)
            roles << qMakePair(int(kCarryIn), Role::Plus);
        if (!nothingToAdd)
            roles << qMakePair(int(kResult), Role::Equals);
        if (s.carryOut)
            roles << qMakePair(int(kCarryOut), Role::Carry);
        break;
    case HintCase::WorkingOverEntry:
        roles << qMakePair(int(kDigit), Role::Type);
        if (!nothingToAdd)
            roles << qMakePair(int(kResult), Role::Equals);
        if (s.carryOut)
            roles << qMakePair(int(kCarryOut), Role::Carry);
        break;
    case HintCase::Slip:
        if (h.diagnosis.mistake == Mistake::CarryLeftOut)
            roles << qMakePair(int(kCarryIn), Role::Without);
        if (h.diagnosis.mistake == Mistake::OtherMultiplierDigit)
            roles << qMakePair(int(kUsed), Role::UsedMultiplier)
                  << qMakePair(int(kB), Role::RowMultiplier);
        if (h.diagnosis.mistake == Mistake::OneRowOnly) {
            // The row's digit as written, the carry with it or still to add, and the other row's.
            const bool first = h.diagnosis.usedRow == Row::First;
            roles << qMakePair(int(first ? kA : kB), Role::OneRow)
                  << qMakePair(int(first ? kB : kA), Role::OtherRow);
            if (s.carryIn)
                roles << qMakePair(int(kCarryIn),
                                   h.diagnosis.withCarry ? Role::Plus : Role::AlsoCarry);
        }
        break;
    default:
        break;
    }
    return roles;
}

// What is wrong with the places of the numbers in a rendered hint, or nothing.
QStringList MisplacedNumbers(const QString &language, const HintCase &h, const QString &text) {
    QStringList problems;
    const QList<QPair<int, Role>> roles = RolesOf(h);
    QList<QPair<qsizetype, Role>> words; // where each role's words stand
    for (const auto &[marker, role] : roles) {
        const QRegularExpression word = RoleWords(language, role);
        if (!word.isValid() || word.pattern().isEmpty()) {
            problems << QStringLiteral("no words for a role in ") + language;
            return problems;
        }
        for (auto it = word.globalMatch(text); it.hasNext();)
            words << qMakePair(it.next().capturedStart(), role);
    }
    for (const auto &[marker, role] : roles) {
        const QRegularExpression number(QStringLiteral("(?<![0-9])%1(?![0-9])").arg(marker));
        for (auto it = number.globalMatch(text); it.hasNext();) {
            const qsizetype at = it.next().capturedStart();
            qsizetype nearest = -1;
            Role after = role;
            for (const auto &[where, whose] : words)
                if (where < at && where > nearest) {
                    nearest = where;
                    after = whose;
                }
            if (nearest < 0 || after != role)
                problems << QStringLiteral("%1 does not stand where its role's words put it in "
                                           "\"%2\"")
                                .arg(marker)
                                .arg(text);
        }
    }
    return problems;
}

// What is wrong with the products in a rendered hint, or nothing. Every product multiplies
// the first row's digit by the row's multiplier digit, in that order; the carry is added to
// the first of them where a slip's sum says how the carry was multiplied too, never to the
// multiplier digit. A carry multiplied before adding is read off the product to work out, so
// that slip must name it.
QStringList MisplacedFactors(const HintCase &h, const QString &text) {
    static const QRegularExpression product(
        QStringLiteral("(\\([^()]*\\)|[0-9]+)\\s*[×·]\\s*([0-9]+)"),
        QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression number(QStringLiteral("[0-9]+"));
    const QString a = QString::number(kA), b = QString::number(kB);
    QStringList problems;
    bool plain = false;
    for (auto it = product.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString left = m.captured(1);
        QStringList summed;
        for (auto n = number.globalMatch(left); n.hasNext();)
            summed << n.next().captured();
        summed.sort();
        const bool leftRight = left == a || (left.startsWith(QLatin1Char('(')) &&
                                             summed == QStringList{a, QString::number(kCarryIn)});
        if (!leftRight || m.captured(2) != b)
            problems
                << QStringLiteral("\"%1\" is no %2 × %3 in \"%4\"").arg(m.captured(), a, b, text);
        plain = plain || left == a;
    }
    if (h.stage == HintCase::Slip &&
        h.diagnosis.mistake == PaperMethod::Mistake::CarryAddedBeforeMultiplying && !plain)
        problems << QStringLiteral("no %1 × %2 to work out in \"%3\"").arg(a, b, text);
    return problems;
}

// The numbers in a text, in order of size; a key's name ("F1") is no number.
QStringList Numbers(const QString &text) {
    QStringList found;
    static const QRegularExpression number(QStringLiteral("(?<![A-Za-z0-9])[0-9]+"));
    for (auto it = number.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    found.sort();
    return found;
}
} // namespace

Q_DECLARE_METATYPE(HintCase)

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
                else if (!SameNumbers(Placeholders(translation), Placeholders(source)))
                    problems << QStringLiteral("placeholders differ: ") + source;
                else if (Keys(translation) != Keys(source))
                    problems << QStringLiteral("another key named: ") + translation;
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

    // Every hint of two known problems, F2's working of each of their steps, and every slip, in
    // every language: the same numbers as in English, each in its role (the digit written and
    // the carry passed on not swapped, nor the multiplier digit used and the row's own), the
    // same key named, and no colon right after a number, which several of these languages read
    // as a division. The step's numbers are replaced by markers, so that each can only be in one
    // role. F2's working has its numbers checked, not their roles: its words stand before the
    // digit in some languages and after it in others.
    void hintsPutEachNumberInItsRole_data() {
        using namespace PaperMethod;
        QTest::addColumn<QString>("language");
        QTest::addColumn<HintCase>("hint");
        QList<QPair<QString, HintCase>> hints;
        for (const Problem problem : {Problem{139, 37}, Problem{147, 32}}) {
            for (const Step &real : WorkOut(problem)) {
                const QString name = QStringLiteral("%1 x %2 step %3: ")
                                         .arg(problem.multiplicand)
                                         .arg(problem.multiplier)
                                         .arg(real.number);
                const Step s = Marked(real);
                hints << qMakePair(name + "next", HintCase{HintCase::Next, s, {}})
                      << qMakePair(name + "work", HintCase{HintCase::Work, s, {}})
                      << qMakePair(name + "working", HintCase{HintCase::Working, s, {}})
                      << qMakePair(name + "working over an entry",
                                   HintCase{HintCase::WorkingOverEntry, s, {}})
                      << qMakePair(name + "shown by F2", HintCase{HintCase::Shown, s, {}});
            }
        }
        // On the worksheets that write a 0 or a dot in the shifted row's ones: the row's first
        // step, which says why the mark is there, and the ones of the answer, which add the 0.
        for (const auto &[layout, mark] : {std::pair(&ZeroShiftLayout, "a 0 in the shift"),
                                           std::pair(&DotShiftLayout, "a dot in the shift")})
            for (int number : {4, 7}) {
                const QString name = QStringLiteral("139 x 37 with %1, step %2: ")
                                         .arg(QLatin1String(mark))
                                         .arg(number);
                const Step s = Marked(WorkOut({139, 37}, *layout)[std::size_t(number - 1)]);
                hints << qMakePair(name + "next", HintCase{HintCase::Next, s, {}})
                      << qMakePair(name + "work", HintCase{HintCase::Work, s, {}})
                      << qMakePair(name + "working", HintCase{HintCase::Working, s, {}})
                      << qMakePair(name + "shown by F2", HintCase{HintCase::Shown, s, {}});
            }
        // The slips, each where it can happen on 139 x 37: a product with a carry (step 2),
        // a sum of two digits with a carry (step 9), two digits without (step 8), one digit
        // (step 7).
        const Steps steps = WorkOut({139, 37});
        const auto slip = [&](const char *name, int step, Diagnosis d) {
            hints << qMakePair(QStringLiteral("slip, ") + QLatin1String(name),
                               HintCase{HintCase::Slip, Marked(steps[std::size_t(step - 1)]), d});
        };
        slip("carry left out of a product", 2, {Mistake::CarryLeftOut});
        slip("carry left out of a sum", 9, {Mistake::CarryLeftOut});
        slip("carry written instead", 2, {Mistake::CarryWrittenInstead});
        slip("carry added before multiplying", 2, {Mistake::CarryAddedBeforeMultiplying});
        slip("other multiplier digit", 2, {Mistake::OtherMultiplierDigit, kUsed});
        slip("next column", 8, {Mistake::WrongColumn, kUsed, Row::First, Column::Hundreds});
        slip("second row shifted", 8, {Mistake::WrongColumn, kUsed, Row::Second, Column::Hundreds});
        slip("first row only", 8, {Mistake::OneRowOnly, NoDigit, Row::First});
        slip("second row only", 8, {Mistake::OneRowOnly, NoDigit, Row::Second});
        slip("first row only with the carry", 9,
             {Mistake::OneRowOnly, NoDigit, Row::First, Column::Hundreds, true});
        slip("second row only with the carry", 9,
             {Mistake::OneRowOnly, NoDigit, Row::Second, Column::Hundreds, true});
        slip("first row only, the carry left out too", 9,
             {Mistake::OneRowOnly, NoDigit, Row::First, Column::Hundreds, false});
        slip("second row only, the carry left out too", 9,
             {Mistake::OneRowOnly, NoDigit, Row::Second, Column::Hundreds, false});
        slip("next column where the column has one digit", 7,
             {Mistake::WrongColumn, kUsed, Row::First, Column::Tens});
        slip("fact slip", 2, {Mistake::FactSlip});
        slip("right digit with more", 2, {Mistake::RightDigitWithMore});
        slip("whole result", 2, {Mistake::WholeResult});
        slip("none, a product", 2, {});
        slip("none, one digit", 7, {});
        hints << qMakePair(QStringLiteral("pointer to F1"), HintCase{HintCase::Pointer, {}, {}})
              << qMakePair(QStringLiteral("done"), HintCase{HintCase::Done, {}, {}});
        for (const QString &language : TranslatedLanguages())
            for (const auto &[name, hint] : hints)
                QTest::newRow(qPrintable(language + QStringLiteral(", ") + name))
                    << language << hint;
    }
    void hintsPutEachNumberInItsRole() {
        QFETCH(QString, language);
        QFETCH(HintCase, hint);
        RemoveTranslations();
        const QString english = Render(hint);
        QVERIFY(!english.isEmpty());
        // The markers' words are right in English, or the check would prove nothing.
        const QStringList inEnglish = MisplacedNumbers(QStringLiteral("en"), hint, english);
        QVERIFY2(inEnglish.isEmpty(), qPrintable(inEnglish.join(QLatin1Char('\n'))));
        const QStringList factorsInEnglish = MisplacedFactors(hint, english);
        QVERIFY2(factorsInEnglish.isEmpty(), qPrintable(factorsInEnglish.join(QLatin1Char('\n'))));
        QCOMPARE(InstallTranslations({language}), language);
        const QString translated = Render(hint);
        QVERIFY2(translated != english, qPrintable(translated));
        QVERIFY2(SameNumbers(Numbers(translated), Numbers(english)),
                 qPrintable(translated + QStringLiteral(" / ") + english));
        QCOMPARE(Keys(translated), Keys(english));
        const QStringList misplaced = MisplacedNumbers(language, hint, translated)
                                      << MisplacedFactors(hint, translated);
        QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced.join(QLatin1Char('\n'))));
        static const QRegularExpression colonAfterNumber(QStringLiteral("[0-9][\\s\\x{a0}]*:"));
        QVERIFY2(!translated.contains(colonAfterNumber), qPrintable(translated));
    }

    // Every slip a find-the-slip problem can name, once mended, at every step of 139 x 37 and
    // 265 x 22 (whose one-digit columns take a digit from either side): the same numbers as in
    // English, and no colon right after a number.
    void slipNamingsKeepTheirNumbers_data() { Languages(); }
    void slipNamingsKeepTheirNumbers() {
        using namespace PaperMethod;
        QFETCH(QString, language);
        QList<QPair<Step, Diagnosis>> namings;
        for (const Problem problem : {Problem{139, 37}, Problem{265, 22}})
            for (const Step &s : WorkOut(problem))
                for (const Slip &slip : Slips(problem, s.number))
                    namings << qMakePair(s, slip.reading);
        QStringList english;
        for (const auto &[s, d] : namings)
            english << SlipText::Named(s, d);
        QCOMPARE(InstallTranslations({language}), language);
        static const QRegularExpression colonAfterNumber(QStringLiteral("[0-9][\\s\\x{a0}]*:"));
        for (qsizetype i = 0; i < namings.size(); ++i) {
            const QString translated = SlipText::Named(namings[i].first, namings[i].second);
            QVERIFY2(translated != english[i], qPrintable(translated));
            QVERIFY2(SameNumbers(Numbers(translated), Numbers(english[i])),
                     qPrintable(translated + QStringLiteral(" / ") + english[i]));
            QVERIFY2(!translated.contains(colonAfterNumber), qPrintable(translated));
        }
    }

    // Each row has one name in each language, the one children use, wherever a row is named:
    // F1's places and works, the slips, Show me's part-done lines and the screen reader's names
    // of the boxes; the textbook's name is nowhere. The slip for a carry written in the box
    // names the ones of the step's working in words that are not the answer row's.
    void eachRowHasOneName_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("formal");
        QTest::addColumn<QString>("answer");
        QTest::newRow("en") << "en"
                            << "first row"
                            << "second row"
                            << "partial product"
                            << "answer";
        QTest::newRow("de") << "de"
                            << "obere[n]? Zeile"
                            << "untere[n]? Zeile"
                            << "Zwischenergebnis"
                            << "Ergebnis";
        QTest::newRow("fr") << "fr"
                            << "première ligne"
                            << "deuxième ligne"
                            << "produit partiel"
                            << "résultat";
        QTest::newRow("es") << "es"
                            << "primera fila"
                            << "segunda fila"
                            << "producto parcial"
                            << "resultado";
        QTest::newRow("it") << "it"
                            << "prima riga"
                            << "seconda riga"
                            << "prodotto parziale"
                            << "risultato";
        QTest::newRow("nl") << "nl"
                            << "eerste rij"
                            << "tweede rij"
                            << "tussenuitkomst"
                            << "uitkomst";
        QTest::newRow("pt_BR") << "pt_BR"
                               << "primeira linha"
                               << "segunda linha"
                               << "produto parcial"
                               << "resultado";
    }
    void eachRowHasOneName() {
        using namespace PaperMethod;
        QFETCH(QString, language);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, formal);
        QFETCH(QString, answer);
        // English has no file: the program's own texts are the English ones.
        QCOMPARE(InstallTranslations({language}), language == "en" ? QString() : language);
        const auto words = [](const QString &pattern) {
            return QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption |
                                                   QRegularExpression::UseUnicodePropertiesOption);
        };
        QStringList naming[2]; // the texts that name the first row, and the second
        const Steps steps = WorkOut({139, 37}), ones = WorkOut({147, 32});
        for (int i : {0, 1, 2})
            naming[0] << HintText::Place(steps[std::size_t(i)]);
        for (int i : {3, 4, 5})
            naming[1] << HintText::Place(steps[std::size_t(i)]);
        // The columns of one digit: only one row reaches them.
        naming[0] << HintText::Next(ones[6]) << HintText::Work(ones[6]);
        naming[1] << HintText::Work(ones[9]);
        for (int step : {8, 9})
            for (bool withCarry : {false, true})
                for (Row row : {Row::First, Row::Second})
                    naming[row == Row::First ? 0 : 1] << HintText::Slip(
                        steps[std::size_t(step - 1)],
                        {Mistake::OneRowOnly, NoDigit, row, Column::Hundreds, withCarry},
                        QStringLiteral("5"));
        const auto window = [](const char *text) {
            return QCoreApplication::translate("TKarvelf1", text);
        };
        const auto shown = [](const char *text) {
            return QCoreApplication::translate("ShowText", text);
        };
        naming[0] << shown("The first row is done for you. Work the second row, then add them up.");
        naming[1] << window("rule under the second row");
        QStringList others{shown("The two rows are done for you. Add them up, from the ones.")};
        {
            Window w(139, 37);
            QVERIFY(w.ok);
            for (int k = 6; k <= 11; ++k)
                naming[k <= 8 ? 0 : 1] << w->EditBox(k)->accessibleName();
            for (int k = 12; k <= 15; ++k)
                others << w->EditBox(k)->accessibleName();
        }
        for (const Step &s : steps)
            others << HintText::Next(s) << HintText::Work(s) << HintText::Working(s, false)
                   << HintText::Working(s, true);
        QStringList problems;
        for (int row : {0, 1})
            for (const QString &text : naming[row])
                if (!text.contains(words(row == 0 ? first : second)))
                    problems << QStringLiteral("the %1 row not named in \"%2\"")
                                    .arg(row == 0 ? "first" : "second", text);
        for (const QString &text : naming[0] + naming[1] + others)
            if (text.contains(words(formal)))
                problems << QStringLiteral("the textbook's name in \"%1\"").arg(text);
        const QString carrySlip = HintText::Slip(steps[1], {Mistake::CarryWrittenInstead}, "2");
        if (carrySlip.contains(words(answer)) || !HintText::Place(steps[6]).contains(words(answer)))
            problems
                << QStringLiteral("the carry slip names the answer row: \"%1\"").arg(carrySlip);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // A screen reader hears a working's signs in the language's words ("7 mal 2 ist 14"), while
    // the help line keeps the signs.
    void workingIsHeardInWords_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("heard");
        QTest::newRow("en") << "en"
                            << "7 times 2 is 14";
        // The German worksheet works the multiplier's tens first.
        QTest::newRow("de") << "de"
                            << "7 mal 3 ist 21";
        QTest::newRow("fr") << "fr"
                            << "7 fois 2 égale 14";
        QTest::newRow("es") << "es"
                            << "7 por 2 es igual a 14";
        QTest::newRow("it") << "it"
                            << "7 per 2 fa 14";
        QTest::newRow("nl") << "nl"
                            << "7 keer 2 is 14";
        QTest::newRow("pt_BR") << "pt_BR"
                               << "7 vezes 2 é igual a 14";
    }
    void workingIsHeardInWords() {
        QFETCH(QString, language);
        QFETCH(QString, heard);
        InstallTranslations({language});
        Window w(147, 32);
        QVERIFY(w.ok);
        w.PressF1();
        w.PressF1();
        static const QRegularExpression signs(QStringLiteral("[×·=+]"));
        const QString shown = language == QLatin1String("de") ? QStringLiteral("7 [×·] 3 = 21")
                                                              : QStringLiteral("7 [×·] 2 = 14");
        QVERIFY2(w.HelpText().contains(QRegularExpression(shown)), qPrintable(w.HelpText()));
        const QString said =
            QAccessible::queryAccessibleInterface(w->Announcer)->text(QAccessible::Name);
        QVERIFY2(said.contains(heard), qPrintable(said));
        QVERIFY2(!said.contains(signs), qPrintable(said));
    }

    // After a worked example the part-done problems say what is done for the learner: both
    // rows first, then the first row alone. Each language's words for "two" or "both" and for
    // "first" tell the lines apart, whichever comes first in the line being what it says is done.
    void partDoneLinesSayWhatIsGiven_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("both");
        QTest::addColumn<QString>("first");
        QTest::newRow("en") << "en"
                            << "\\b(two|both)\\b"
                            << "\\bfirst\\b";
        QTest::newRow("de") << "de"
                            << "\\b(beide[n]?|zwei)\\b"
                            // Children name the first row "die obere Zeile".
                            << "\\b(erste[nrs]?|obere)\\b";
        QTest::newRow("es") << "es"
                            << "\\b(dos|ambos|ambas)\\b"
                            << "\\bprimer[oa]?\\b";
        QTest::newRow("fr") << "fr"
                            << "\\b(deux)\\b"
                            << "\\bpremi(er|ère)\\b";
        QTest::newRow("it") << "it"
                            << "\\b(due|entramb[ie])\\b"
                            << "\\bprim[oa]\\b";
        QTest::newRow("nl") << "nl"
                            << "\\b(twee|beide)\\b"
                            << "\\beerste\\b";
        QTest::newRow("pt_BR") << "pt_BR"
                               << "\\b(dois|duas|ambos|ambas)\\b"
                               << "\\bprimeir[oa]\\b";
    }
    void partDoneLinesSayWhatIsGiven() {
        QFETCH(QString, language);
        QFETCH(QString, both);
        QFETCH(QString, first);
        if (language != QLatin1String("en"))
            QCOMPARE(InstallTranslations({language}), language);
        const auto options = QRegularExpression::CaseInsensitiveOption |
                             QRegularExpression::UseUnicodePropertiesOption;
        const QRegularExpression bothWords(both, options), firstWords(first, options);
        // What the line names first: "both", "first" or nothing it should.
        const auto names = [&](const QString &line) {
            const qsizetype atBoth = line.indexOf(bothWords), atFirst = line.indexOf(firstWords);
            if (atBoth >= 0 && (atFirst < 0 || atBoth < atFirst))
                return QStringLiteral("both");
            return atFirst >= 0 ? QStringLiteral("first") : QString();
        };
        Window w(147, 32);
        QVERIFY(w.ok);
        for (int press = 1; press <= 10; ++press) {
            QWidget *focus = QApplication::focusWidget();
            QTest::keyClick(focus ? focus : w.w, Qt::Key_F2);
        }
        QCOMPARE(w->SolutionProgress, Done);
        w.Menu(w->NewProblem1);
        QVERIFY(w->sheet.IsGiven(TKarvelf1::StepBox[6]));
        QCOMPARE(names(w.HelpText()), QStringLiteral("both"));
        while (w->SolutionProgress != Done)
            w.WorkStep();
        w.Menu(w->NewProblem1);
        QVERIFY(w->sheet.IsGiven(TKarvelf1::StepBox[3]) &&
                !w->sheet.IsGiven(TKarvelf1::StepBox[4]));
        QCOMPARE(names(w.HelpText()), QStringLiteral("first"));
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

    // A mended slip is named as what it was, in every language: each kind that can be planted
    // in a worked problem has words of its own, none of them the words for a slip of no known
    // kind, and the working said with it ends in the step's whole result, not the digit
    // written. The step's numbers are markers, so the result and the digit cannot be mistaken.
    void slipNamedAsWhatItWas_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << "en";
        for (const QString &language : TranslatedLanguages())
            QTest::newRow(qPrintable(language)) << language;
    }
    void slipNamedAsWhatItWas() {
        using PaperMethod::Mistake;
        QFETCH(QString, language);
        QCOMPARE(InstallTranslations({language}), language == "en" ? QString() : language);
        // 3 x 7 + 6 = 27 of 139 x 37: a product with a carry, its digit not its result.
        const PaperMethod::Step s = Marked(PaperMethod::WorkOut({139, 37})[1]);
        const QString noKind = SlipText::Named(s, {});
        static const QRegularExpression endsInResult(
            QStringLiteral("(?<![0-9])%1[^0-9]*$").arg(kResult));
        QStringList named;
        for (int k = 0; k <= int(Mistake::FactSlip); ++k) {
            if (Teaching::FindTheSlip::Weight(Mistake(k)) == 0)
                continue;
            const QString text = SlipText::Named(s, {Mistake(k)});
            QVERIFY2(text != noKind, qPrintable(QStringLiteral("kind %1: ").arg(k) + text));
            QVERIFY2(!named.contains(text), qPrintable(QStringLiteral("kind %1: ").arg(k) + text));
            QVERIFY2(text.contains(endsInResult), qPrintable(text));
            QVERIFY2(!text.contains(QString::number(kDigit)), qPrintable(text));
            named << text;
        }
        QCOMPARE(named.size(), 7);
        if (language == "en")
            QCOMPARE(named.first(),
                     QStringLiteral("That was the carry left out: 11 × 12 + 13 = 14."));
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
