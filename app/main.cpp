#include "application.h"
#include "karvelf1.h"
#include "platformguard.h"
#include "translations.h"
#include "worksheet.h"

#include <cstdio>

namespace {

// Without a display Qt would abort with a long message about platform plugins.
bool HasDisplay() {
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
           !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

constexpr char kWorksheetOption[] = "--worksheet";

void PrintHelp() {
    const QByteArray names = WorksheetNames().join(QStringLiteral(", ")).toUtf8();
    std::printf("Usage: karvel [--worksheet=SCHOOL]\n"
                "A drill for written long multiplication, worked one digit at a time.\n"
                "\n"
                "  --worksheet=SCHOOL  lay the problem out as the schools of that language do,\n"
                "                      whatever language Karvel shows: %s.\n"
                "                      Without it, the worksheet follows the language.\n"
                "  -h, --help          show this help and quit\n",
                names.constData());
}

// The program's own options, read before Qt takes its own from the command line. Returns the
// exit status when the program is to stop here, -1 when it is to start.
int ReadOptions(int argc, char **argv) {
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "-h" || argument == "--help") {
            PrintHelp();
            return 0;
        }
        QByteArray value;
        if (argument.startsWith(QByteArray(kWorksheetOption) + '='))
            value = argument.mid(int(sizeof kWorksheetOption));
        else if (argument == kWorksheetOption && i + 1 < argc)
            value = argv[++i];
        else if (argument != kWorksheetOption)
            continue;
        const SchoolWorksheet *worksheet = FindWorksheet(QString::fromLocal8Bit(value));
        if (!worksheet) {
            std::fprintf(stderr, "karvel: unknown worksheet \"%s\"; --worksheet takes one of %s\n",
                         value.constData(),
                         WorksheetNames().join(QStringLiteral(", ")).toUtf8().constData());
            return 2;
        }
        ChooseWorksheet(worksheet);
    }
    return -1;
}

} // namespace

int main(int argc, char **argv) {
    if (const int status = ReadOptions(argc, argv); status >= 0)
        return status;
    if (!HasDisplay()) {
        std::fputs("karvel: no display (neither DISPLAY nor WAYLAND_DISPLAY is set); start it from "
                   "a desktop session, or under a virtual one: xvfb-run karvel\n",
                   stderr);
        return 1;
    }
    PlatformGuard guard;
    TApplication app(argc, argv);
    guard.Release();
    QApplication::setApplicationName(QStringLiteral("Karvel"));
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Karvel"));
    // The learner's language, as the desktop session sets it (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
    InstallTranslations(QLocale::system().uiLanguages());
    Application->RequireDerivedFormResource = true;
    Application->Initialize();
    try {
        Application->CreateForm(Karvelf1);
    } catch (const EResNotFound &e) {
        std::fprintf(stderr, "karvel: %s\n", e.what());
        return 1;
    }
    return Application->Run();
}
