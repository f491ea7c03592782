// Times saving a 4K screen picture as a BMP file: our encoder plus the safe
// save, against writing the same number of bytes with the same save
// function (which isolates the encoder's cost), and against QImage's own
// BMP writer. Prints medians so one slow disk flush does not decide.
//
// Our save flushes the file to the disk before it replaces the old one;
// QImage::save leaves its bytes in the page cache. Both are measured as they
// are, and QImage's write followed by a flush is shown beside them so the
// two can also be compared like for like.

#include "Median.h"

#include "capture/BmpEncoder.h"
#include "capture/PictureFile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <vector>

#include <unistd.h>

namespace {

constexpr int width = 3840;
constexpr int height = 2160;
constexpr int warmUpRounds = 2;
constexpr int measuredRounds = 15;

// Gradients with a fine pattern over them: every channel changes from pixel
// to pixel, as on a real screen, and nothing is uniform enough for a file
// system or a cache to shortcut.
QImage makePicture()
{
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int red = x * 255 / (width - 1);
            const int green = y * 255 / (height - 1);
            const int blue = ((x * 7) ^ (y * 13) ^ ((x * y) >> 5)) & 0xFF;
            row[x] = qRgb(red, green, blue);
        }
    }
    return picture;
}

// Every measurement starts with nothing waiting to go to the disk: an
// unflushed file left by the step before would otherwise be written out
// during the next step's flush and be charged to it.
double millisecondsOf(const std::function<void()>& action)
{
    ::sync();
    const auto start = std::chrono::steady_clock::now();
    action();
    const auto stop = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::milli>(stop - start).count();
}

} // namespace

int main()
{
    QTemporaryDir folder;
    if (!folder.isValid()) {
        std::fprintf(stderr, "cannot make a temporary folder\n");
        return 1;
    }
    const QImage picture = makePicture();
    const QByteArray premade = capture::BmpEncoder(picture).encode();
    const QString oursPath = folder.filePath("ours.bmp");
    const QString plainPath = folder.filePath("plain.bmp");
    const QString qtPath = folder.filePath("qimage.bmp");

    const std::function<void()> ours = [&] {
        capture::writePictureFile(oursPath, capture::BmpEncoder(picture).encode());
    };
    const std::function<void()> plain = [&] { capture::writePictureFile(plainPath, premade); };
    const std::function<void()> qimage = [&] {
        if (!picture.save(qtPath, "BMP"))
            throw std::runtime_error("QImage::save failed");
    };
    const std::function<void()> qimageFlushed = [&] {
        if (!picture.save(qtPath, "BMP"))
            throw std::runtime_error("QImage::save failed");
        QFile file(qtPath);
        if (!file.open(QIODevice::ReadOnly) || ::fdatasync(file.handle()) != 0)
            throw std::runtime_error("cannot flush the QImage file");
    };
    const std::function<void()> encodeOnly = [&] {
        const QByteArray bytes = capture::BmpEncoder(picture).encode();
        if (bytes.size() != premade.size())
            throw std::runtime_error("encoded size changed");
    };

    // The three are taken in turns, round by round, so a change in the
    // machine's load during the run falls on all of them alike.
    std::vector<double> oursTimes, plainTimes, qimageTimes, flushedTimes, encodeTimes;
    for (int round = 0; round < warmUpRounds + measuredRounds; ++round) {
        const double o = millisecondsOf(ours);
        const double p = millisecondsOf(plain);
        const double q = millisecondsOf(qimage);
        const double f = millisecondsOf(qimageFlushed);
        const double e = millisecondsOf(encodeOnly);
        if (round < warmUpRounds)
            continue;
        oursTimes.push_back(o);
        plainTimes.push_back(p);
        qimageTimes.push_back(q);
        flushedTimes.push_back(f);
        encodeTimes.push_back(e);
    }

    const double oursMs = median(oursTimes);
    const double plainMs = median(plainTimes);
    const double qimageMs = median(qimageTimes);
    const double flushedMs = median(flushedTimes);
    const double ratioPlain = oursMs / plainMs;
    const double ratioQImage = oursMs / qimageMs;

    std::printf("BMP save of a %dx%d RGB32 picture (%.1f MB), median of %d rounds after %d warm-up rounds\n",
                width, height, double(premade.size()) / 1e6, measuredRounds, warmUpRounds);
    std::printf("  in %s\n", qPrintable(QDir::toNativeSeparators(folder.path())));
    const auto printTime = [](const char* label, double milliseconds) {
        std::printf("  %-46s %8.2f ms\n", label, milliseconds);
    };
    printTime("ours: encode + save, flushed", oursMs);
    printTime("plain save of the same bytes, flushed", plainMs);
    printTime("QImage::save(\"BMP\"), 24 bits, unflushed", qimageMs);
    printTime("QImage::save(\"BMP\") then flushed", flushedMs);
    printTime("our encode alone, no file", median(encodeTimes));
    std::printf("  ours / plain write:               %5.2fx  (aim: at most 1.5x) %s\n", ratioPlain,
                ratioPlain <= 1.5 ? "met" : "MISSED");
    std::printf("  ours / QImage save:               %5.2fx  (aim: below 1.0x) %s\n", ratioQImage,
                ratioQImage < 1.0 ? "met" : "MISSED");
    std::printf("  ours / QImage save then flushed:  %5.2fx\n", oursMs / flushedMs);
    return 0;
}
