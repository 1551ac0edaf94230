#include "platform/PictureFile.h"

#include "platform/Files.h"

#include <QImageReader>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

// Room for a photograph chosen by mistake, yet little enough to decode on every keystroke.
constexpr int maximumSide = 16'384;
constexpr qint64 maximumPixels = 25'000'000;
constexpr qint64 maximumFileSize = 4 * maximumPixels + 4096;

bool isSane(QSize size)
{
    // Qt reports a top-down bitmap's height as the file states it, negative.
    const qint64 width = size.width();
    const qint64 height = std::abs(qint64(size.height()));
    return width > 0 && height > 0 && std::max(width, height) <= maximumSide &&
           width * height <= maximumPixels;
}

/// A little-endian number, or 0 beyond the end of `bytes`.
template <typename Number>
qint64 fieldAt(const QByteArray &bytes, qsizetype offset)
{
    if (offset + qsizetype(sizeof(Number)) > bytes.size())
        return 0;
    return qFromLittleEndian<Number>(bytes.constData() + offset);
}

/// Whether the run-length codes that start at `place` get as far as their end mark.
bool runsReachTheirEnd(const QByteArray &bytes, qint64 place, qint64 bitsPerPixel)
{
    enum Escape { EndOfPicture = 1, Jump = 2 }; // Any higher value counts uncoded pixels.
    while (place + 2 <= bytes.size()) {
        const bool isEscape = bytes[place] == '\0';
        const qint64 value = fieldAt<quint8>(bytes, place + 1);
        place += 2;
        if (!isEscape)
            continue;
        if (value == EndOfPicture)
            return true;
        place += value == Jump ? 2 : (value * bitsPerPixel + 15) / 16 * 2;
    }
    return false;
}

bool isWholeBmp(QFile &file)
{
    const QByteArray header = file.peek(54);
    const qint64 headerSize = fieldAt<quint32>(header, 14);
    const qint64 pixelsStart = std::max(fieldAt<quint32>(header, 10), 14 + headerSize);
    const auto holds = [room = file.size() - pixelsStart](qint64 width, qint64 height,
                                                          qint64 bitsPerPixel) {
        const qint64 rowSize = (width * bitsPerPixel + 31) / 32 * 4;
        return height != 0 && rowSize <= room / std::abs(height);
    };

    if (headerSize == 12) {
        return holds(fieldAt<quint16>(header, 18), fieldAt<qint16>(header, 20),
                     fieldAt<quint16>(header, 24));
    }
    const qint64 bitsPerPixel = fieldAt<quint16>(header, 28);
    // Run-length coded pixels state their own length, but may overstate it.
    if (const qint64 coding = fieldAt<quint32>(header, 30); coding == 1 || coding == 2) {
        return pixelsStart + fieldAt<quint32>(header, 34) <= file.size() ||
               runsReachTheirEnd(file.peek(file.size()), pixelsStart, bitsPerPixel);
    }
    return holds(fieldAt<qint32>(header, 18), fieldAt<qint32>(header, 22), bitsPerPixel);
}

bool isWholePng(QFile &file)
{
    // The end chunk, whose checksum some writers leave out.
    const QByteArray bytes = file.peek(file.size());
    return bytes.endsWith("IEND") || bytes.contains("IEND\xAE\x42\x60\x82");
}

bool isWholeJpeg(QFile &file)
{
    // The end marker counts only after the start of the scan: a thumbnail has one of its own.
    const QByteArray bytes = file.peek(file.size());
    qsizetype place = 0;
    while ((place = bytes.indexOf('\xFF', place)) >= 0 && place + 4 <= bytes.size()) {
        const qint64 marker = fieldAt<quint8>(bytes, place + 1);
        if (marker == 0xDA)
            return bytes.indexOf("\xFF\xD9", place) >= 0;
        // Fill bytes, stray bytes and a few markers stand alone; the rest head a segment.
        const bool standsAlone =
            marker == 0xFF || marker <= 0x01 || (marker >= 0xD0 && marker <= 0xD9);
        place += standsAlone ? 1 : 2 + qFromBigEndian<quint16>(bytes.constData() + place + 2);
    }
    return false;
}

bool isWholeGif(QFile &file)
{
    // No block may break off. The trailer proves nothing: it can be missing, or followed by more.
    const QByteArray bytes = file.peek(file.size());
    const auto paletteSize = [&bytes](qsizetype flagsPlace) {
        const qint64 flags = fieldAt<quint8>(bytes, flagsPlace);
        return flags & 0x80 ? 6 << (flags & 7) : 0;
    };

    qsizetype place = 13 + paletteSize(10);
    while (place < bytes.size() && (bytes[place] == ',' || bytes[place] == '!')) {
        // The head of a picture or of an extension, then counted pieces up to an empty one.
        place += bytes[place] == ',' ? 11 + paletteSize(place + 9) : 2;
        while (const qint64 length = fieldAt<quint8>(bytes, place++))
            place += length;
    }
    return place <= bytes.size();
}

struct PictureFormat {
    const char *signature;
    const char *name;
    /// Most of Qt's decoders report success for a file that is cut short. This looks for that
    /// alone and leaves every other oddity to the decoder.
    bool (*isWhole)(QFile &file);
};

constexpr std::array pictureFormats{
    PictureFormat{"BM", "bmp", isWholeBmp},
    PictureFormat{"\x89PNG", "png", isWholePng},
    PictureFormat{"\xFF\xD8", "jpeg", isWholeJpeg},
    PictureFormat{"GIF8", "gif", isWholeGif},
};

std::optional<QImage> decode(QFile &file, const PictureFormat &format)
{
    QImageReader reader(&file, format.name);
    reader.setAutoDetectImageFormat(false);

    QImage picture;
    if (!format.isWhole(file) || !isSane(reader.size()) || !reader.read(&picture))
        return std::nullopt;
    picture.setDevicePixelRatio(1); // Qt takes a name that ends in "@2x" as a hint.
    return picture;
}

} // namespace

std::optional<QImage> loadPicture(const QString &path)
{
    if (path.isEmpty())
        return QImage();

    QFile file(path);
    if (!openRegularFile(file) || file.size() > maximumFileSize)
        return std::nullopt;

    const QByteArray start = file.peek(4);
    for (const PictureFormat &format : pictureFormats) {
        if (start.startsWith(format.signature))
            return decode(file, format);
    }
    return std::nullopt;
}
