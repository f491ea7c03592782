#include "AppFixture.h"

#include "about/aboutf.h"
#include "app/mainf.h"
#include "capture/dcf.h"
#include "platform/Application.h"
#include "platform/ErrorReport.h"

#include <QTest>

AppFixture::AppFixture()
    : m_app(std::make_unique<platform::Application>())
{
    platform::setErrorReportHook([this](const QString& text, const QString&) { errors << text; });
    m_app->createForm(MainForm);
    m_app->createForm(dcform);
    m_app->createForm(AboutForm);
    MainForm->showForm();
}

AppFixture::~AppFixture()
{
    m_app->destroyForms();
    MainForm = nullptr;
    dcform = nullptr;
    AboutForm = nullptr;
    platform::setErrorReportHook({});
}

void AppFixture::waitUntilReady()
{
    QTRY_VERIFY_WITH_TIMEOUT(!dcform->snapshot().isNull(), 5000);
    QTest::qWait(100);
}
