#include "BmpFile.h"

#include "BmpEncoder.h"
#include "WholeFileWriter.h"

#include <QString>

namespace saving {

void writeBmpFile(const QString& path, const QImage& picture)
{
    const BmpEncoder encoder(picture);
    // Refuses a picture that the encoder cannot write before any file is
    // made or touched.
    static_cast<void>(encoder.fileSize());
    writeWholeFile(path, [&encoder](const ByteSink& sink) { encoder.encode(sink); });
}

} // namespace saving
