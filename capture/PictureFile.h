#pragma once

class QByteArray;
class QString;

namespace capture {

// Puts `bytes` into the file at `path`, whole or not at all. The bytes go
// to a temporary file in the same folder, which replaces the target only
// after every byte is written and flushed to the disk, so a failed write
// leaves an existing file as it was and leaves no partial file behind.
//
// Throws std::runtime_error with "Cannot create file <absolute path>" when
// the file cannot be made there (folder missing or not writable, name
// refused), and with "Stream write error" when writing or replacing fails
// afterwards (disk full, file size limit).
void writePictureFile(const QString& path, const QByteArray& bytes);

} // namespace capture
