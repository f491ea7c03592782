#include "capture/PictureFile.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>

#include <stdexcept>

namespace capture {

namespace {

std::runtime_error cannotCreate(const QString& path)
{
    const QString shownPath = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    return std::runtime_error(QStringLiteral("Cannot create file %1").arg(shownPath).toStdString());
}

} // namespace

void writePictureFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    // Writing straight into the target when its folder refuses a temporary
    // file would bring back the fault this function exists to prevent: a
    // failure half-way would leave the old picture destroyed.
    file.setDirectWriteFallback(false);

    // QSaveFile makes a new file with 0666 less the umask. When it replaces
    // a file it gives the new one the old file's permission bits (read,
    // write, execute for owner, group and others); the owner, the group and
    // any set-id or sticky bits are not carried over, since the replacement
    // is a new file made by this process.
    if (!file.open(QIODevice::WriteOnly))
        throw cannotCreate(path);

    // On failure the QSaveFile removes its temporary file, either in
    // commit() or, when commit() is never reached, in its destructor.
    if (file.write(bytes) != bytes.size())
        throw std::runtime_error("Stream write error");
    if (!file.commit()) {
        // On Linux the temporary file has no name until commit() gives it
        // the target's, so a name the folder refuses (too long, say) is only
        // found out here, after every byte was written.
        if (file.error() == QFileDevice::RenameError)
            throw cannotCreate(path);
        throw std::runtime_error("Stream write error");
    }
}

} // namespace capture
