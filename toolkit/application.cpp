#include "application.h"

#include "lazyiconstyle.h"

TApplication *Application = nullptr;

TApplication::TApplication(int &argc, char **argv) : QApplication(argc, argv) {
    Application = this;
    LazyIconStyle::Install();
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
