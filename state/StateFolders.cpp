#include "StateFolders.h"

#include <QDir>

namespace state {
namespace {

QString baseFolder(const char* variable, const QString& fallbackUnderHome)
{
    const QString value = qEnvironmentVariable(variable);
    // A relative path in these variables is to be ignored, as if unset.
    if (!value.isEmpty() && QDir::isAbsolutePath(value))
        return value;
    return QDir::homePath() + QLatin1Char('/') + fallbackUnderHome;
}

} // namespace

QString historyFolder()
{
    return baseFolder("XDG_STATE_HOME", QStringLiteral(".local/state")) + QStringLiteral("/tintlet");
}

QString settingsFolder()
{
    return baseFolder("XDG_CONFIG_HOME", QStringLiteral(".config")) + QStringLiteral("/tintlet");
}

} // namespace state
