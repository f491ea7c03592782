// Times saving a screen picture as a BMP file, from the moment the save
// dialog is confirmed (the program's save call) to the file complete on
// the disk, at 1280x1024 and 3840x2160. The baseline is the least any
// save of those bytes costs: a plain write of the finished file's bytes
// into the file, then a flush (fdatasync). Our save also encodes, and
// keeps the old file whole until the new one is flushed. QImage's own BMP
// writer is timed beside them. Prints medians so one slow disk flush does
// not decide.
//
// QImage::save leaves its bytes in the page cache; it is measured as it
// is, and with a flush after it, so the two can also be compared like for
// like.

#include "Median.h"

#include "saving/BmpEncoder.h"
#include "saving/BmpFile.h"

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

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int warmUpRounds = 2;
constexpr int measuredRounds = 15;
constexpr double aim = 1.2;

// Gradients with a fine pattern over them: every channel changes from pixel
// to pixel, as on a real screen, and nothing is uniform enough for a file
// system or a cache to shortcut.
QImage makePicture(int width, int height)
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

// The least that saving these bytes can cost: one write, one flush.
void writePlainly(const QString& path, const QByteArray& bytes)
{
    const int file = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0)
        throw std::runtime_error("cannot open the plain file");
    const bool written = ::write(file, bytes.constData(), std::size_t(bytes.size())) == bytes.size();
    const bool flushed = ::fdatasync(file) == 0;
    ::close(file);
    if (!written || !flushed)
        throw std::runtime_error("cannot write the plain file");
}

// Returns whether the aim was met.
bool benchmark(const QTemporaryDir& folder, int width, int height)
{
    const QImage picture = makePicture(width, height);
    const QByteArray premade = saving::BmpEncoder(picture).encode();
    const QString oursPath = folder.filePath("ours.bmp");
    const QString plainPath = folder.filePath("plain.bmp");
    const QString qtPath = folder.filePath("qimage.bmp");

    const std::function<void()> ours = [&] { saving::writeBmpFile(oursPath, picture); };
    const std::function<void()> plain = [&] { writePlainly(plainPath, premade); };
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
        const QByteArray bytes = saving::BmpEncoder(picture).encode();
        if (bytes.size() != premade.size())
            throw std::runtime_error("encoded size changed");
    };

    // Taken in turns, round by round, so a change in the machine's load
    // during the run falls on all of them alike. Every round writes over
    // the files of the round before, as a save over an existing file does.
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
    QFile file(oursPath);
    if (!file.open(QIODevice::ReadOnly) || file.readAll() != premade)
        throw std::runtime_error("our file does not hold the encoder's bytes");

    const double oursMs = median(oursTimes);
    const double plainMs = median(plainTimes);
    const double ratioPlain = oursMs / plainMs;

    std::printf("BMP save of a %dx%d RGB32 picture (%.1f MB), median of %d rounds after %d warm-up rounds\n",
                width, height, double(premade.size()) / 1e6, measuredRounds, warmUpRounds);
    const auto printTime = [](const char* label, double milliseconds) {
        std::printf("  %-50s %8.2f ms\n", label, milliseconds);
    };
    printTime("ours: save call to file flushed", oursMs);
    printTime("plain write + fdatasync of the same bytes", plainMs);
    printTime("QImage::save(\"BMP\"), 24 bits, unflushed", median(qimageTimes));
    printTime("QImage::save(\"BMP\") then flushed", median(flushedTimes));
    printTime("our encode alone, whole file in memory", median(encodeTimes));
    std::printf("  ours / plain write + fdatasync:   %5.2fx  (aim: at most %.1fx) %s\n", ratioPlain, aim,
                ratioPlain <= aim ? "met" : "MISSED");
    std::printf("  ours / QImage save then flushed:  %5.2fx\n", oursMs / median(flushedTimes));
    return ratioPlain <= aim;
}

} // namespace

int main()
{
    QTemporaryDir folder;
    if (!folder.isValid()) {
        std::fprintf(stderr, "cannot make a temporary folder\n");
        return 1;
    }
    std::printf("BMP saving, in %s\n", qPrintable(QDir::toNativeSeparators(folder.path())));
    const bool small = benchmark(folder, 1280, 1024);
    const bool large = benchmark(folder, 3840, 2160);
    std::printf("BMP save aims: %s\n", small && large ? "met" : "MISSED");
    return 0;
}
