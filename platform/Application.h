#pragma once

#include "Form.h"
#include "ErrorReport.h"

#include <QApplication>

#include <memory>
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

    // Builds a form from its definition (its constructor), stores it in
    // `reference`, then runs its creation handler. The form stays hidden.
    template <class T>
    void createForm(T*& reference)
    {
        auto* form = new T();
        reference = form;
        adopt(form);
        runHandler([form] { static_cast<Form*>(form)->formCreate(); });
    }

    // Shows the main form, then runs the event loop until the program ends,
    // and destroys the forms.
    int run();

    // Destroys the forms, last created first, running their destruction
    // handlers.
    void destroyForms();

    static Form* mainForm();
    static void terminate();
    static void mainFormStateChanged(Qt::WindowStates state);

private:
    void adopt(Form* form);

    std::unique_ptr<TerminationSignals> m_terminationSignals;
    std::vector<Form*> m_forms;
    std::vector<Form*> m_minimisedWith;
};

} // namespace platform
