#include "app/CommandLine.h"

#include "platform/system/Translations.h"

#include <QString>

#include <cstdio>
#include <cstring>

namespace app {

namespace {

// A text lost to a full disk or a closed pipe is a failure, as for any
// command whose output is its whole answer.
int print(const QString& text, const platform::Translations& translations)
{
    const bool written = std::fputs(text.toLocal8Bit().constData(), stdout) >= 0 && std::fflush(stdout) == 0;
    if (!written) {
        const QString failure = translations.translate("CommandLine", "tintlet: cannot write to standard output\n");
        std::fputs(failure.toLocal8Bit().constData(), stderr);
    }
    return written ? 0 : 1;
}

bool given(int argc, char** argv, const char* option)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], option) == 0)
            return true;
    }
    return false;
}

QString helpText(const platform::Translations& translations)
{
    return translations
        .translate("CommandLine",
                   "Usage: tintlet [--help | --version | --check-screen]\n"
                   "\n"
                   "Tintlet composes a foreground and a background colour from their red, green\n"
                   "and blue channels, shows the pair on a sample text, and reads colours off the\n"
                   "screen through a capture window docked to the main window. Pictures of the\n"
                   "screen save as BMP files. It needs an X11 display (DISPLAY).\n"
                   "\n"
                   "  --help     print this help and exit\n"
                   "  --version  print the version and exit\n"
                   "  --check-screen\n"
                   "             check how Tintlet reads the screen here, print what it found\n"
                   "             and exit: 0 when the screen can be read, 1 when it cannot\n"
                   "\n"
                   "Qt's standard options, such as -display, are accepted; any other argument\n"
                   "is ignored.\n"
                   "\n"
                   "Home page: %1\n")
        .arg(QStringLiteral(TINTLET_WEB_ADDRESS));
}

QString versionText(const platform::Translations& translations)
{
    return translations
        .translate("CommandLine",
                   "Tintlet %1\n"
                   "Copyright (c) %2 The Tintlet developers\n"
                   "MIT licence: free to use, change and share, with no warranty.\n")
        .arg(QStringLiteral(TINTLET_VERSION), QStringLiteral(TINTLET_COPYRIGHT_YEAR));
}

}

bool wantsScreenCheck(int argc, char** argv)
{
    return given(argc, argv, "--check-screen");
}

std::optional<int> answerCommandLine(int argc, char** argv, const platform::Translations& translations)
{
    if (given(argc, argv, "--help"))
        return print(helpText(translations), translations);
    if (given(argc, argv, "--version"))
        return print(versionText(translations), translations);
    return std::nullopt;
}

}
