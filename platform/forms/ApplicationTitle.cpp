#include "ApplicationTitle.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace platform {

QString applicationTitleFor(const QString& executablePath)
{
    QString name = QFileInfo(executablePath).fileName();
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    if (dot >= 0)
        name.truncate(dot);
    // The executable's name is lower case as Unix names are; the title
    // starts with a capital like every window title.
    if (!name.isEmpty())
        name = name.left(1).toUpper() + name.mid(1).toLower();
    return name;
}

QString applicationTitle()
{
    return applicationTitleFor(QCoreApplication::applicationFilePath());
}

} // namespace platform
