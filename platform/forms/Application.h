#pragma once

#include "Form.h"
#include "EventHandler.h"
#include "OnDemandForm.h"

#include <QApplication>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

class TerminationSignals;

// The program's application object: it creates the forms, each once, runs
// the event loop and destroys the forms at the end. The first form created
// is the main form; closing it ends the program, and minimising it takes
// every other window of the program off the screen with it. SIGTERM,
// SIGINT and SIGHUP end the program the same way.
class Application {
public:
    // Needs a QApplication, made before it and outliving it.
    Application();
    ~Application();

    // Builds a form from its definition (its constructor, given `args`),
    // stores it in `reference`, then runs its creation handler. The form
    // stays hidden.
    template <class T, class... Args>
    void createForm(T*& reference, Args&&... args)
    {
        auto* form = new T(std::forward<Args>(args)...);
        reference = form;
        adopt(form);
        runHandler([form] { static_cast<Form*>(form)->formCreate(); });
    }

    // The same for a form built on its first use: it is built, stored and
    // its creation handler run then, and it joins the forms from that moment
    // (destroyed first, as the last one created).
    template <class T>
    void createForm(OnDemandForm<T>& reference)
    {
        reference.m_build = [this, &reference] { createForm(reference.m_form); };
        m_onDemand.push_back([&reference] { reference = nullptr; });
    }

    // Shows the main form, then runs the event loop until the program ends,
    // and destroys the forms.
    int run();

    // Destroys the forms, last created first, running their destruction
    // handlers.
    void destroyForms();

    static Form* mainForm();
    // The forms built so far, in the order they were created.
    static const std::vector<Form*>& forms();
    static void terminate();
    static void mainFormStateChanged(Qt::WindowStates state);

private:
    void adopt(Form* form);

    std::unique_ptr<TerminationSignals> m_terminationSignals;
    std::vector<Form*> m_forms;
    // Forget each on-demand reference once the forms are gone, built or not.
    std::vector<std::function<void()>> m_onDemand;
    std::vector<Form*> m_minimisedWith;
};

} // namespace platform
