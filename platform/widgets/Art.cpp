/*
 * Reads the pictures the build embeds, each a 16-byte header followed by raw QImage pixels, and
 * wraps them in an icon engine. For each request the engine fits the size to the design's
 * proportions and looks it up in its cache. On a miss it loads the exact rendering, or scales the
 * nearest one, and lets the style derive any look other than normal unless a disabled picture of
 * its own is given.
 */
#include "Art.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QResource>
#include <QStyle>
#include <QStyleOption>
#include <QtEndian>

#include <cstring>

namespace platform {
namespace {

// Four little-endian 32-bit words: width, height, bytes per line and the QImage format number.
constexpr qsizetype kHeaderBytes = 16;

QString picturePath(const QString& stem, QSize size)
{
    // For stem "pick" and 16x16 this gives "pick-16x16.raw".
    return QStringLiteral("%1-%2x%3.raw").arg(stem).arg(size.width()).arg(size.height());
}

class ArtIconEngine final : public QIconEngine {
public:
    ArtIconEngine(const QString& stem, QSize designSize, const QString& disabledStem)
        : m_stem(stem), m_designSize(designSize), m_disabledStem(disabledStem)
    {
    }

    QIconEngine* clone() const override { return new ArtIconEngine(m_stem, m_designSize, m_disabledStem); }
    QString key() const override { return QStringLiteral("tintlet-art"); }

    // A drawing fills the largest size of its proportions that fits.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        // For a 16x16 design asked for 32x24, this answers 24x24.
        return m_designSize.scaled(size, Qt::KeepAspectRatio);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        // A painter on a device of ratio 2 gets a 32x32 pixmap for a 16x16 rect, marked with ratio
        // 2 so it covers the rect sharply; without a device the ratio is 1.
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        QPixmap pm = pixmap(rect.size() * ratio, mode, state);
        pm.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, pm);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        const QSize actual = actualSize(size, mode, state);
        if (actual.isEmpty())
            return {};
        // Width goes in the top 32 bits, height from bit 8 and the mode in the low byte; the state
        // is left out because the pictures do not depend on it.
        const quint64 key = (quint64(actual.width()) << 32) | (quint64(actual.height()) << 8) | quint64(mode);
        if (const auto found = m_cache.constFind(key); found != m_cache.constEnd())
            return *found;

        const bool ownDisabled = mode == QIcon::Disabled && !m_disabledStem.isEmpty();
        QPixmap pm = QPixmap::fromImage(picture(ownDisabled ? m_disabledStem : m_stem, actual));
        // Other looks are made from the normal one by the style, as for any
        // icon that has no picture of its own for them.
        if (mode != QIcon::Normal && !ownDisabled && !pm.isNull()) {
            QStyleOption option(0);
            option.palette = QGuiApplication::palette();
            const QPixmap generated = QApplication::style()->generatedIconPixmap(mode, pm, &option);
            if (!generated.isNull())
                pm = generated;
        }
        // Null pixmaps are cached too, so a missing picture is not searched for again at that size
        // and mode.
        m_cache.insert(key, pm);
        return pm;
    }

private:
    QImage picture(const QString& stem, QSize size) const
    {
        QImage exact = artPicture(picturePath(stem, size));
        if (!exact.isNull())
            return exact;
        // Not rendered at this size: scale the closest rendering there is,
        // the design size or its double.
        const QSize twice = m_designSize * 2;
        // Only the width decides: for a 16x16 design asked for 24x24, the 32x32 rendering is
        // scaled down, or the 16x16 one up when 32x32 is absent.
        const bool large = size.width() > m_designSize.width();
        QImage source = artPicture(picturePath(stem, large ? twice : m_designSize));
        if (source.isNull())
            source = artPicture(picturePath(stem, m_designSize));
        return source.isNull() ? source : source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }

    QString m_stem;
    QSize m_designSize;
    QString m_disabledStem;
    QHash<quint64, QPixmap> m_cache;
};

} // namespace

QImage artPicture(const QString& path)
{
    // The build stores the pictures uncompressed, so this reads them where
    // they lie in the program.
    const QResource resource(path);
    // A compressed resource's data() holds compressed bytes, and fewer than 16 bytes cannot hold
    // the header.
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression || resource.size() < kHeaderBytes)
        return {};
    const uchar* data = resource.data();
    quint32 header[4];
    // Copied out because resource data need not be aligned for quint32 reads.
    std::memcpy(header, data, sizeof header);
    const int width = int(qFromLittleEndian(header[0]));
    const int height = int(qFromLittleEndian(header[1]));
    const qsizetype bytesPerLine = qsizetype(qFromLittleEndian(header[2]));
    const auto format = QImage::Format(qFromLittleEndian(header[3]));
    if (format <= QImage::Format_Invalid || format >= QImage::NImageFormats)
        return {};
    QImage picture(width, height, format);
    // The stored stride must match QImage's own and the size must be exactly header plus pixels,
    // so the single copy below reads only bytes that exist.
    if (picture.isNull() || picture.bytesPerLine() != bytesPerLine
        || resource.size() != kHeaderBytes + picture.sizeInBytes())
        return {};
    std::memcpy(picture.bits(), data + kHeaderBytes, std::size_t(picture.sizeInBytes()));
    return picture;
}

QIcon artIcon(const QString& stem, QSize designSize, const QString& disabledStem)
{
    return QIcon(new ArtIconEngine(stem, designSize, disabledStem));
}

} // namespace platform
