/*
 * Implements the shared file helpers. readFile and writeFile wrap QFile, entriesOf lists a folder
 * in sorted order, and messageOf turns a thrown runtime_error into its text.
 */
#include "FileTestSupport.h"

#include <QDir>
#include <QFile>

#include <stdexcept>

namespace filetest {

QByteArray patternBytes(qsizetype count, char seed)
{
    QByteArray bytes(count, Qt::Uninitialized);
    for (qsizetype i = 0; i < count; ++i)
        bytes[i] = char(seed + i * 7 + i / 251);
    return bytes;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<unreadable>";
    return file.readAll();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A short write counts as failure too.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QStringList entriesOf(const QString& folder)
{
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    // Sorted, so comparisons do not depend on the order the file system returns.
    names.sort();
    return names;
}

std::string messageOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const std::runtime_error& error) {
        // Only runtime_error is caught; any other exception escapes to the test.
        return error.what();
    }
    return "<no error>";
}

} // namespace filetest
