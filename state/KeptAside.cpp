#include "KeptAside_p.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace state {
namespace {

// The texts of this file, for translators.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(KeptAside)
};

} // namespace

std::optional<QString> keepAside(const QString& path)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString base = path + QStringLiteral(".damaged-") + stamp;
    for (int n = 1; n < 1000; ++n) {
        const QString aside = n == 1 ? base : base + QLatin1Char('-') + QString::number(n);
        if (QFileInfo::exists(aside))
            continue;
        // A rename within the folder: the file's content and inode stay
        // as they were.
        if (QFile::rename(path, aside))
            return aside;
        return std::nullopt;
    }
    return std::nullopt;
}

bool makeFolder(const QString& folder)
{
    if (QFileInfo(folder).isDir())
        return true;
    if (!QDir().mkpath(folder))
        return false;
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return true;
}

FileRead readSmallFile(const QString& path, qint64 limit)
{
    FileRead result;
    QFile file(path);
    if (!file.exists())
        return result;
    result.exists = true;
    // Only a regular file is read: a named pipe would hold the program
    // until something wrote into it.
    if (!QFileInfo(path).isFile()) {
        result.error = Texts::tr("not a regular file");
        return result;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = file.errorString();
        return result;
    }
    // One byte past the limit tells a file that is too large from one that
    // fills it exactly.
    result.bytes = file.read(limit + 1);
    if (file.error() != QFileDevice::NoError)
        result.error = file.errorString();
    else if (result.bytes.size() > limit)
        result.error = Texts::tr("larger than %1 bytes").arg(limit);
    return result;
}

} // namespace state
