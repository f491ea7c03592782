#pragma once

#include <cstddef>
#include <functional>
#include <utility>

namespace platform {

class Application;

// The reference to a form that is built the first time it is used rather
// than at start-up, for a window that many runs never open. It reads like
// the plain pointer it stands in for (`AboutForm->showModal()`), and the
// building, arranged by Application::createForm, does what creating the form
// at start-up did: the definition, then the creation handler. A form built
// late is still hidden until shown, so nobody can tell when it was built.
template <class T>
class OnDemandForm {
public:
    OnDemandForm() = default;
    OnDemandForm(const OnDemandForm&) = delete;
    OnDemandForm& operator=(const OnDemandForm&) = delete;

    T* get()
    {
        if (!m_form && m_build)
            std::exchange(m_build, nullptr)();
        return m_form;
    }
    T* operator->() { return get(); }
    T& operator*() { return *get(); }
    operator T*() { return get(); }

    // Whether the form has been built; asking does not build it.
    bool isBuilt() const { return m_form != nullptr; }

    // Forgets the form and how to build it, as setting a plain reference to
    // null after the forms were destroyed does.
    OnDemandForm& operator=(std::nullptr_t)
    {
        m_form = nullptr;
        m_build = nullptr;
        return *this;
    }

private:
    friend class Application;
    T* m_form = nullptr;
    std::function<void()> m_build;
};

} // namespace platform
