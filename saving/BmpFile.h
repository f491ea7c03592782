#pragma once

class QImage;
class QString;

namespace saving {

// Writes `picture` as a BMP file at its own depth (see BmpEncoder), encoded
// piece by piece straight into the file, whole or not at all (see
// writeWholeFile). A picture the encoder refuses makes no file.
void writeBmpFile(const QString& path, const QImage& picture);

} // namespace saving
