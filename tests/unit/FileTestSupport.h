#pragma once

// Small file helpers the safe-save tests share.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <string>

namespace filetest {

// `count` bytes of a pattern that differs from `seed` to `seed`, so one
// file's content is never mistaken for another's.
QByteArray patternBytes(qsizetype count, char seed);

// The file's whole content, or "<unreadable>".
QByteArray readFile(const QString& path);
bool writeFile(const QString& path, const QByteArray& bytes);

// Every name in the folder, hidden ones too, so a leftover temporary file
// cannot escape notice whatever it is called.
QStringList entriesOf(const QString& folder);

// The message of the std::runtime_error `action` throws, or "<no error>".
std::string messageOf(const std::function<void()>& action);

} // namespace filetest
