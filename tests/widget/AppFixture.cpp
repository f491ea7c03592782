#include "AppFixture.h"

#include "about/aboutf.h"
#include "app/mainf.h"
#include "capture/dcf.h"
#include "contrast/ContrastPanel.h"
#include "platform/accessible/Accessibility.h"
#include "platform/forms/Application.h"
#include "platform/forms/ErrorReport.h"
#include "platform/x11/X11.h"

#include <QTest>

AppFixture::AppFixture()
{
    // As the program does at its start.
    platform::installAccessibility();
    m_app = std::make_unique<platform::Application>();
    platform::setErrorReportHook([this](const QString& text, const QString&) { errors << text; });
    m_app->createForm(MainForm);
    m_app->createForm(dcform, *MainForm);
    m_app->createForm(AboutForm);
    m_app->createForm(ContrastForm);
    MainForm->showForm();
}

AppFixture::~AppFixture()
{
    m_app->destroyForms();
    MainForm = nullptr;
    dcform = nullptr;
    AboutForm = nullptr;
    ContrastForm = nullptr;
    platform::setErrorReportHook({});
}

void AppFixture::waitUntilReady()
{
    QTRY_VERIFY_WITH_TIMEOUT(!dcform->snapshot().isNull(), 5000);
    // The window manager frames a window a while after the program has
    // shown it, on a busy machine well after the program has stopped
    // waiting for it; until then the window stands where its frame will,
    // with no frame extents to go by. The first snapshot ends with the main
    // window made active again.
    for (QWidget* window : {static_cast<QWidget*>(MainForm), static_cast<QWidget*>(dcform)}) {
        QTRY_VERIFY_WITH_TIMEOUT(!platform::x11::isOffScreen(window) && platform::x11::readFrameExtents(window),
                                 20000);
    }
    QTRY_VERIFY_WITH_TIMEOUT(MainForm->isActiveWindow(), 20000);
}
