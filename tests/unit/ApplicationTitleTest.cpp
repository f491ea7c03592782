/*
 * Checks three error-report helpers: applicationTitleFor turns an executable path into a title,
 * reportText finishes a message with a full stop, and runHandler catches a thrown MessageError and
 * hands its text to the hook set with setErrorReportHook. The last test installs a capturing hook
 * and clears it before its captured local goes away.
 */
#include "platform/forms/ApplicationTitle.h"
#include "platform/forms/ErrorReport.h"
#include "platform/forms/EventHandler.h"

#include <gtest/gtest.h>

TEST(ErrorReport, ApplicationTitleComesFromTheExecutablesName)
{
    // The cases show the rule: the directory and everything from the first full stop go, then the
    // first letter is upper-cased and the rest lower-cased.
    const std::pair<const char*, const char*> cases[] = {
        {"/usr/bin/tintlet", "Tintlet"},
        {"tintlet", "Tintlet"},
        {"/opt/x/TINTLET.bin", "Tintlet"},
        {"/opt/x/tint.let.old", "Tint"},
        {"./t", "T"},
    };
    for (auto [path, title] : cases)
        EXPECT_EQ(platform::applicationTitleFor(QString::fromLatin1(path)).toStdString(), title) << path;
}

TEST(ErrorReport, AFullStopEndsEveryMessageThatDoesNotEndInOne)
{
    // A stop follows letters and digits but not '.', ',' or '!'; an empty message stays empty.
    const std::pair<const char*, const char*> cases[] = {
        {"'' is not a valid integer value", "'' is not a valid integer value."},
        {"Stream write error", "Stream write error."},
        {"Already.", "Already."},
        {"Ends in a comma,", "Ends in a comma,"}, // "," sorts before "."
        {"Ends in a bang!", "Ends in a bang!"},
        {"Ends in a digit 7", "Ends in a digit 7."},
        {"", ""},
    };
    for (auto [message, text] : cases)
        EXPECT_EQ(platform::reportText(QString::fromLatin1(message)).toStdString(), text) << message;
}

TEST(ErrorReport, AMessageErrorIsReportedWholeEvenPastANul)
{
    QString reported;
    platform::setErrorReportHook([&](const QString& text, const QString&) { reported = text; });
    const QString message = QStringLiteral("'1") + QChar(0) + QStringLiteral("2' is not a valid integer value");
    EXPECT_FALSE(platform::runHandler([&] { throw platform::MessageError(message); }));
    // Cleared here because the hook refers to the local reported.
    platform::setErrorReportHook({});
    EXPECT_EQ(reported, message + QLatin1Char('.'));
}
