#include "AppFixture.h"

#include "about/aboutf.h"
#include "app/mainf.h"
#include "capture/dcf.h"
#include "contrast/ContrastPanel.h"
#include "platform/accessible/Accessibility.h"
#include "platform/forms/Application.h"
#include "platform/forms/ErrorReport.h"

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
    QTest::qWait(100);
}
