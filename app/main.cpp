#include "application.h"
#include "karvelf1.h"
#include "platformguard.h"
#include "translations.h"

#include <cstdio>

namespace {

// Without a display Qt would abort with a long message about platform plugins.
bool HasDisplay() {
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
           !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

} // namespace

int main(int argc, char **argv) {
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
