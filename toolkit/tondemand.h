#pragma once

#include <functional>
#include <utility>

// A control built the first time it is used, for a control that a window rarely shows: until
// then start-up pays nothing for it. It reads like the pointer to the control, and every use
// through it builds the control first; Built() asks without building. The builder, given at
// construction, creates the control and hands it over with Set().
template <class T> class TOnDemand {
public:
    explicit TOnDemand(std::function<void()> build) : m_build(std::move(build)) {}
    TOnDemand(const TOnDemand &) = delete;
    TOnDemand &operator=(const TOnDemand &) = delete;

    void Set(T *control) { m_control = control; }
    bool Built() const { return m_control != nullptr; }

    T *get() const {
        if (!m_control)
            m_build();
        return m_control;
    }
    T *operator->() const { return get(); }
    operator T *() const { return get(); }

private:
    std::function<void()> m_build;
    T *m_control = nullptr;
};
