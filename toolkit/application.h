#pragma once

#include "tform.h"

#include <QApplication>
#include <QList>
#include <QPointer>

#include <new>
#include <stdexcept>
#include <type_traits>

// Thrown when a form class without a stored layout of its own is created while the
// application requires one.
class EResNotFound : public std::runtime_error {
public:
    explicit EResNotFound(const char *className)
        : std::runtime_error(std::string("Form resource ") + className + " not found") {}
};

// A form class has a stored layout when it names the uic class it is built from.
template <class T>
concept HasStoredLayout = requires {
    typename T::Layout;
};

class TApplication : public QApplication {
    Q_OBJECT

public:
    TApplication(int &argc, char **argv);
    ~TApplication() override;

    // When set, creating a form class that has no stored layout of its own is refused.
    bool RequireDerivedFormResource = false;

    void Initialize();

    // Sets ref to the new form before its construction begins, so the reference already
    // denotes the form while its layout is built; then runs the form's Create event. The
    // first form created becomes the main form. The application owns its forms.
    template <class T> void CreateForm(T *&ref);

    // Shows the main form and dispatches events until it closes.
    int Run();

    TForm *MainForm() const { return m_mainForm; }

private:
    void AddForm(TForm *form);

    QPointer<TForm> m_mainForm;
    QList<QPointer<TForm>> m_forms;
};

extern TApplication *Application;

template <class T> void TApplication::CreateForm(T *&ref) {
    static_assert(std::is_base_of_v<TForm, T>, "only forms can be created");
    if constexpr (!HasStoredLayout<T>) {
        if (RequireDerivedFormResource)
            throw EResNotFound(T::staticMetaObject.className());
    }
    void *storage = ::operator new(sizeof(T));
    ref = static_cast<T *>(storage);
    try {
        ::new (storage) T();
    } catch (...) {
        ref = nullptr;
        ::operator delete(storage);
        throw;
    }
    AddForm(ref);
    ref->DoCreate();
}
