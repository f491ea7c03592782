/*
 * Answers the command-line options that need no display. answerCommandLine checks for --help, then
 * --version, then --pick, prints the help or version text, and returns an exit status, or returns
 * nothing when the program should go on. Each option is found by exact comparison anywhere after
 * the program name, so --help wins over --version when both are given. A --pick request is only
 * checked here: an empty or unknown --format is reported on standard error with status 2, and a
 * valid one returns nothing so that the caller runs the pick. pickOptions reads --format and
 * --copy only when --pick is present.
 */
#include "app/CommandLine.h"

#include "app/PickFormats.h"
#include "platform/system/Translations.h"

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

namespace app {

namespace {

// A text lost to a full disk or a closed pipe is a failure, as for any
// command whose output is its whole answer.
int print(const QString& text, const platform::Translations& translations)
{
    // fputs alone may leave text in the buffer, so fflush must also succeed before the text counts
    // as written; a full disk or a closed pipe fails here.
    const bool written = std::fputs(text.toLocal8Bit().constData(), stdout) >= 0 && std::fflush(stdout) == 0;
    if (!written) {
        const QString failure = translations.translate("CommandLine", "tintlet: cannot write to standard output\n");
        std::fputs(failure.toLocal8Bit().constData(), stderr);
    }
    // Status 0 when the whole text was written, 1 otherwise.
    return written ? 0 : 1;
}

bool given(int argc, char** argv, const char* option)
{
    // Starts at 1 to skip the program's name; exact comparison means a form such as "--help=x"
    // does not match.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], option) == 0)
            return true;
    }
    return false;
}

// The formats' names in lines under the options' texts.
QString formatNameLines()
{
    // Seventeen spaces line the names up with the column where the options' descriptions start.
    const QString indent(17, QLatin1Char(' '));
    QString lines;
    QString line = indent;
    for (const QString& name : pickFormatNames().split(QStringLiteral(", "))) {
        // A line is flushed with a trailing comma when ", name" would take it past 79 columns. For
        // example, a 70-column line and an 8-character name give 70 + 8 + 2 = 80, so the name
        // starts a fresh indented line. The first name on a line is never moved, however long it
        // is.
        if (line.size() > indent.size() && line.size() + name.size() + 2 > 79) {
            lines += line + QStringLiteral(",\n");
            line = indent;
        }
        line += line.size() > indent.size() ? QStringLiteral(", ") + name : name;
    }
    // The last line ends without a comma or newline; the template supplies the newline after %1.
    return lines + line;
}

// The pick from the screen's part of the help, after the program's.
QString pickHelpText(const platform::Translations& translations)
{
    // The translated text keeps %1, and the format lines are filled in afterwards, so translators
    // never see the names.
    return translations
        .translate("CommandLine",
                   "\n"
                   "Picking a colour from the screen, with no main window:\n"
                   "       tintlet --pick [--format NAME] [--copy]\n"
                   "\n"
                   "  --pick         pick a colour anywhere on the screen and print it: click it,\n"
                   "                 or move with the arrow keys and press Enter; Escape cancels.\n"
                   "                 Exits with 0 after a pick, 1 when cancelled, 2 when the\n"
                   "                 screen cannot be read\n"
                   "  --format NAME  print the colour in format NAME (default hex-bare, RRGGBB),\n"
                   "                 one of:\n"
                   "%1\n"
                   "  --copy         also put it on the clipboard, and keep it there from the\n"
                   "                 background until another program takes the clipboard\n"
                   "\n"
                   "A desktop's key binding can run \"tintlet --pick --copy\"; the menu entry's\n"
                   "\"Pick a colour\" action does just that.\n")
        .arg(formatNameLines());
}

int printError(const QString& text)
{
    // Prefixes the program's name to the message, and returns 2, the status for a --pick with
    // wrong options.
    const QByteArray line = QStringLiteral("tintlet: %1\n").arg(text).toLocal8Bit();
    std::fputs(line.constData(), stderr);
    return 2;
}

// The value of `--format NAME` or `--format=NAME`: nothing without the
// option, an empty text when it has no value.
std::optional<std::string> formatGiven(int argc, char** argv)
{
    std::optional<std::string> found;
    for (int i = 1; i < argc; ++i) {
        // If the option is given several times, the last one wins. A bare --format as the final
        // argument, or "--format=", yields an empty text, which answerCommandLine reports as a
        // missing name.
        if (std::strcmp(argv[i], "--format") == 0)
            found = i + 1 < argc ? std::string(argv[++i]) : std::string();
        else if (std::strncmp(argv[i], "--format=", 9) == 0)
            found = std::string(argv[i] + 9);
    }
    return found;
}

QString helpText(const platform::Translations& translations)
{
    // The home page is filled in from the build-time address macro after translation.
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
    // The full help is the program's part followed by the pick part.
    if (given(argc, argv, "--help"))
        return print(helpText(translations) + pickHelpText(translations), translations);
    if (given(argc, argv, "--version"))
        return print(versionText(translations), translations);
    // Only a faulty --pick produces a status here; a valid one falls through to nullopt, and the
    // caller runs the pick.
    if (const std::optional<PickOptions> pick = pickOptions(argc, argv)) {
        if (pick->format.empty())
            return printError(translations.translate("CommandLine", "--format needs a format name: %1")
                                  .arg(pickFormatNames()));
        // An unknown name gets the list of valid formats in its message.
        if (!findPickFormat(pick->format))
            return printError(translations.translate("CommandLine", "unknown format \"%1\"; the formats: %2")
                                  .arg(QString::fromStdString(pick->format), pickFormatNames()));
    }
    return std::nullopt;
}

std::optional<PickOptions> pickOptions(int argc, char** argv)
{
    // Without --pick nothing is returned, even when --format or --copy is given.
    if (!given(argc, argv, "--pick"))
        return std::nullopt;
    PickOptions options;
    // The default format is kept unless --format appears; an empty value replaces it, so that
    // answerCommandLine can reject it.
    if (const std::optional<std::string> format = formatGiven(argc, argv))
        options.format = *format;
    options.copy = given(argc, argv, "--copy");
    return options;
}

}
