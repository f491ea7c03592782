#pragma once

#include <QString>

#include <optional>

class QLockFile;

namespace state {

// Moves a damaged or unreadable file out of the way under a name beside
// it, "<name>.damaged-<date>-<time>" (with "-2", "-3"... when that is
// taken), so that nothing ever writes over it. Gives that name, or nothing
// when the file could not be moved; then it must not be written either.
std::optional<QString> keepAside(const QString& path);

// Makes the folder, readable by its owner alone, when it is missing.
bool makeFolder(const QString& folder);

// Reads a file whole, up to `limit` bytes: the bytes, nothing for a file
// that does not exist, and an error text for one that cannot be read, is
// larger than the limit or is no regular file.
struct FileRead {
    bool exists = false;
    QByteArray bytes;
    QString error;
};
FileRead readSmallFile(const QString& path, qint64 limit);

} // namespace state
