#include "Application.h"

#include "platform/system/TerminationSignals.h"

namespace platform {
namespace {
Application* g_application = nullptr;
} // namespace

Application::Application()
{
    g_application = this;
    // The program decides when it ends: when its main form closes, not when
    // Qt finds the last window closed (windows are only ever hidden here).
    QApplication::setQuitOnLastWindowClosed(false);
    m_terminationSignals = std::make_unique<TerminationSignals>(&Application::terminate);
}

Application::~Application()
{
    destroyForms();
    g_application = nullptr;
}

void Application::adopt(Form* form)
{
    m_forms.push_back(form);
    if (m_forms.size() == 1)
        form->winId();
}

int Application::run()
{
    if (Form* main = mainForm())
        main->showForm();
    const int code = QApplication::exec();
    destroyForms();
    return code;
}

void Application::destroyForms()
{
    // Last created first, as the forms were built.
    while (!m_forms.empty()) {
        Form* form = m_forms.back();
        m_forms.pop_back();
        runHandler([form] { form->formDestroy(); });
        delete form;
    }
    for (const auto& forget : m_onDemand)
        forget();
    m_onDemand.clear();
}

Form* Application::mainForm()
{
    return g_application && !g_application->m_forms.empty() ? g_application->m_forms.front() : nullptr;
}

const std::vector<Form*>& Application::forms()
{
    static const std::vector<Form*> none;
    return g_application ? g_application->m_forms : none;
}

void Application::terminate()
{
    // exit(), not quit(): quit() first asks every window to close and gives
    // up when one refuses, as the capture window always does.
    QCoreApplication::exit(0);
}

void Application::mainFormStateChanged(Qt::WindowStates state)
{
    if (!g_application)
        return;
    auto& taken = g_application->m_minimisedWith;
    if (state & Qt::WindowMinimized) {
        for (Form* form : g_application->m_forms) {
            if (form != mainForm() && form->isOnScreen()) {
                taken.push_back(form);
                form->hideNative();
            }
        }
    } else {
        for (Form* form : taken)
            form->showNative(false);
        taken.clear();
    }
}

} // namespace platform
