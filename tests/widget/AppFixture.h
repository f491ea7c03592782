#pragma once

#include <QString>
#include <QStringList>

#include <memory>

namespace platform {
class Application;
}

// Builds the program's three windows as the program does and shows the main
// window, for tests that run inside the test process against a real X
// server. Reports of the error report are collected instead of shown.
class AppFixture {
public:
    AppFixture();
    ~AppFixture();

    // Waits until the capture window has taken its first snapshot and the
    // window manager has framed both windows.
    void waitUntilReady();

    QStringList errors; // the texts of the error reports, in order

private:
    std::unique_ptr<platform::Application> m_app;
};
