#include "platform/PictureFile.h"

#include "platform/Files.h"

#include <QImageReader>
#include <QtEndian>

#include <algorithm>
#include <array>

namespace {

// Room for a photograph chosen by mistake, yet little enough to decode on every keystroke.
constexpr int maximumSide = 16'384;
constexpr qint64 maximumPixels = 25'000'000;
constexpr qint64 maximumFileSize = 4 * maximumPixels + 4096;

bool isSane(QSize size)
{
    return !size.isEmpty() && std::max(size.width(), size.height()) <= maximumSide &&
           qint64(size.width()) * size.height() <= maximumPixels;
}

template <typename Number>
qint64 fieldAt(const QByteArray &bytes, qsizetype offset)
{
    if (offset + qsizetype(sizeof(Number)) > bytes.size())
        return 0;
    return qFromLittleEndian<Number>(bytes.constData() + offset);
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
        return holds(fieldAt<quint16>(header, 18), fieldAt<quint16>(header, 20),
                     fieldAt<quint16>(header, 24));
    }
    // Run-length coded pixels state their own length.
    if (const qint64 coding = fieldAt<quint32>(header, 30); coding == 1 || coding == 2)
        return pixelsStart + fieldAt<quint32>(header, 34) <= file.size();
    return holds(fieldAt<qint32>(header, 18), fieldAt<qint32>(header, 22),
                 fieldAt<quint16>(header, 28));
}

bool isWholePng(QFile &file)
{
    // The end chunk, with its checksum.
    return file.peek(file.size()).contains("IEND\xAE\x42\x60\x82");
}

bool isWholeJpeg(QFile &file)
{
    // The end marker counts only after the start of the scan: a thumbnail has one of its own.
    const QByteArray bytes = file.peek(file.size());
    qsizetype segment = 2;
    while (segment + 4 <= bytes.size() && bytes[segment + 1] != '\xDA')
        segment += 2 + qFromBigEndian<quint16>(bytes.constData() + segment + 2);
    return bytes.indexOf("\xFF\xD9", segment) >= 0;
}

bool isWholeGif(QFile &file)
{
    // An empty block and the trailer, perhaps followed by some padding.
    return file.peek(file.size()).right(128).contains(QByteArrayView("\0;", 2));
}

struct PictureFormat {
    const char *signature;
    const char *name;
    /// Most of Qt's decoders report success for a file that is cut short.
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
