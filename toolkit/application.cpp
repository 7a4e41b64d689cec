#include "application.h"

#include "lazyiconstyle.h"

#include <QAccessible>

TApplication *Application = nullptr;

TApplication::TApplication(int &argc, char **argv) : QApplication(argc, argv) {
    Application = this;
    LazyIconStyle::Install();
    // The first question to the accessibility layer connects to the session bus. Where there
    // is none (an X server started without D-Bus), that means forking a bus launcher, and every
    // page the process has written by then is copied or faulted again as it is next written.
    // Asked now, that happens while the process is smallest; later it would be asked anyway,
    // by the first label's text.
    QAccessible::isActive();
}

TApplication::~TApplication() {
    for (auto it = m_forms.rbegin(); it != m_forms.rend(); ++it)
        delete it->data();
    Application = nullptr;
}

void TApplication::Initialize() {
    setQuitOnLastWindowClosed(true);
}

int TApplication::Run() {
    if (!m_mainForm)
        return 0;
    m_mainForm->show();
    return exec();
}

void TApplication::AddForm(TForm *form) {
    m_forms.append(form);
    if (!m_mainForm)
        m_mainForm = form;
}
