#include "about/aboutf.h"
#include "app/CommandLine.h"
#include "app/PickCommand.h"
#include "app/mainf.h"
#include "capture/dcf.h"
#include "contrast/ContrastPanel.h"
#include "platform/accessible/Accessibility.h"
#include "platform/forms/Application.h"
#include "platform/screen/ScreenCheck.h"
#include "platform/system/DisplayCheck.h"
#include "platform/system/NoDisplayReport.h"
#include "platform/system/TerminationSignals.h"
#include "platform/system/Translations.h"
#include "saving/WholeFileWriter.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // The user's language comes first: even the answers to the command line
    // and the line about a missing display speak it.
    platform::Translations translations;
    if (const std::optional<int> status = app::answerCommandLine(argc, argv, translations))
        return *status;
    if (const std::optional<app::PickOptions> pick = app::pickOptions(argc, argv))
        return app::runPick(argc, argv, *pick, translations);

    // Screen reading and window placement talk to the X server; under a
    // Wayland session the program runs through XWayland.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");

    const bool checkScreen = app::wantsScreenCheck(argc, argv);
    if (checkScreen) {
        platform::printSessionLine(stdout, translations);
        if (qEnvironmentVariableIsEmpty("DISPLAY")) {
            platform::printNoDisplay(stdout, translations);
            return 1;
        }
    }

    platform::NoDisplayReport noDisplay(translations);
    QApplication qt(argc, argv);
    translations.install();
    // Desktops match the windows to the installed menu entry (its name and
    // icon) by the entry's id.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tintlet.Tintlet"));
    noDisplay.displayOpened();
    if (checkScreen)
        return platform::checkScreen(stdout);
    if (!platform::canDrawOnDisplay())
        return 1;
    // Our own widgets speak to screen readers and other assistive tools.
    platform::installAccessibility();
    // Asked to end, the program ends once a save under way is done; a save
    // into a pipe whose reader has stopped reading would never be.
    platform::setTerminationSignalHook(saving::stopStalledWrites);
    platform::Application application;
    application.createForm(MainForm);
    application.createForm(dcform, *MainForm);
    application.createForm(AboutForm);
    application.createForm(ContrastForm);
    return application.run();
}
