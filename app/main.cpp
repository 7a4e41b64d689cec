#include "application.h"
#include "karvelf1.h"
#include "platformguard.h"
#include "translations.h"
#include "worksheet.h"

#include <cstdio>

namespace {

constexpr char kWorksheetOption[] = "--worksheet";

// An argument's option name with its dashes: Qt takes its own with one dash or two.
QByteArray OptionName(const QByteArray &argument) {
    return argument.startsWith("--") ? argument.mid(1) : argument;
}

// Qt's own options, as Qt 6.4 on Linux takes them out of the command line when the application
// object is made (those of the X11 plugin too), and whether each takes the next argument as its
// value. The program lets them through before Qt has seen them; which of them Qt did take is
// known only after.
struct QtOption {
    const char *name;
    bool takesValue;
};
constexpr QtOption kQtOptions[] = {
    {"-platform", true},
    {"-platformpluginpath", true},
    {"-platformtheme", true},
    {"-plugin", true},
    {"-qwindowgeometry", true},
    {"-qwindowtitle", true},
    {"-qwindowicon", true},
    {"-session", true},
    {"-style", true},
    {"-stylesheet", true},
    {"-reverse", false},
    {"-testability", false},
    {"-widgetcount", false},
    {"-qdevel", false},
    {"-qdebug", false},
    {"-display", true},
    {"-name", true},
    {"-visual", true},
    {"-geometry", true},
    {"-title", true},
    {"-icon", true},
    {"-nograb", false},
    {"-dograb", false},
};
constexpr const char *kQtValueOptions[] = {"-style=", "-stylesheet=", "-qmljsdebugger="};

// One of Qt's options at argv[i]: how many arguments it spans, 0 when it is none of Qt's.
struct QtArgument {
    int length = 0;
    bool valueMissing = false;
};
QtArgument ReadQtOption(int i, int argc, char **argv) {
    const QByteArray name = OptionName(argv[i]);
    for (const char *prefix : kQtValueOptions)
        if (name.startsWith(prefix))
            return {1, false};
    for (const QtOption &option : kQtOptions)
        if (name == option.name)
            return option.takesValue && i + 1 < argc ? QtArgument{2, false}
                                                     : QtArgument{1, option.takesValue};
    return {};
}

// Where the window is to go: the environment, or Qt's own options for it. Without any, Qt
// would abort with a long message about platform plugins.
bool HasDisplay(int argc, char **argv) {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
        !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return true;
    for (int i = 1; i + 1 < argc; ++i)
        if (const QByteArray name = OptionName(argv[i]); name == "-platform" || name == "-display")
            return true;
    return false;
}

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

enum class QtOptions { NotYetTaken, Taken };

// Refuses argv[i], in one line, with status 2. Once Qt has read the command line, one of its
// options still there lacks its value or is not one the platform in use takes.
int Refuse(int i, int argc, char **argv, QtOptions qt) {
    const char *argument = argv[i];
    const QtArgument ofQt = qt == QtOptions::Taken ? ReadQtOption(i, argc, argv) : QtArgument{};
    if (ofQt.valueMissing)
        std::fprintf(stderr, "karvel: the option \"%s\" needs a value", argument);
    else if (ofQt.length > 0)
        std::fprintf(stderr, "karvel: the option \"%s\" is not one the platform \"%s\" takes",
                     argument, qPrintable(QGuiApplication::platformName()));
    else
        std::fprintf(stderr, "karvel: %s \"%s\"",
                     argument[0] == '-' ? "unknown option" : "unexpected argument", argument);
    std::fputs("; karvel --help lists the options\n", stderr);
    return 2;
}

// The program's own options, and a refusal of anything else. Before Qt has taken its own
// options out of the command line they are let through; after, what is left is no option of
// either. Returns the exit status when the program is to stop here, -1 when it is to start.
int ReadOptions(int argc, char **argv, QtOptions qt) {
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
        else if (argument != kWorksheetOption) {
            const int length =
                qt == QtOptions::NotYetTaken ? ReadQtOption(i, argc, argv).length : 0;
            if (length == 0)
                return Refuse(i, argc, argv, qt);
            i += length - 1;
            continue;
        }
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
    // Decided before anything needs a display, so that a mistyped option is what is said.
    if (const int status = ReadOptions(argc, argv, QtOptions::NotYetTaken); status >= 0)
        return status;
    if (!HasDisplay(argc, argv)) {
        std::fputs("karvel: no display (neither DISPLAY nor WAYLAND_DISPLAY is set); start it from "
                   "a desktop session, or under a virtual one: xvfb-run karvel\n",
                   stderr);
        return 1;
    }
    PlatformGuard guard;
    TApplication app(argc, argv);
    guard.Release();
    // Qt has taken the options it knows on this platform; what is left besides the program's own
    // is refused before any window opens.
    if (const int status = ReadOptions(argc, argv, QtOptions::Taken); status >= 0)
        return status;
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
