#include "platform/PictureFile.h"

#include "platform/Files.h"

#include <QBuffer>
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

bool isWholeBmp(const QByteArray &bytes, QSize size)
{
    const qint64 headerSize = fieldAt<quint32>(bytes, 14);
    const bool hasShortHeader = headerSize == 12;
    const qint64 bitsPerPixel = fieldAt<quint16>(bytes, hasShortHeader ? 24 : 28);
    const qint64 compression = hasShortHeader ? 0 : fieldAt<quint32>(bytes, 30);
    const bool isRunLengthCoded = compression == 1 || compression == 2;

    const qint64 rowSize = (size.width() * bitsPerPixel + 31) / 32 * 4;
    const qint64 pixelsStart = std::max(fieldAt<quint32>(bytes, 10), 14 + headerSize);
    const qint64 pixelsSize =
        isRunLengthCoded ? fieldAt<quint32>(bytes, 34) : rowSize * size.height();
    return pixelsStart + pixelsSize <= bytes.size();
}

bool isWholePng(const QByteArray &bytes, QSize)
{
    return bytes.lastIndexOf("IEND\xAE\x42\x60\x82") >= 0; // The end chunk, with its checksum.
}

bool isWholeJpeg(const QByteArray &bytes, QSize)
{
    // The end-of-image marker follows the last start-of-scan marker.
    return bytes.lastIndexOf("\xFF\xD9") > bytes.lastIndexOf("\xFF\xDA");
}

bool isWholeGif(const QByteArray &bytes, QSize)
{
    return bytes.endsWith(';');
}

struct PictureFormat {
    const char *signature;
    const char *name;
    /// Most of Qt's decoders report success for a file that is cut short.
    bool (*isWhole)(const QByteArray &bytes, QSize size);
};

constexpr std::array pictureFormats{
    PictureFormat{"BM", "bmp", isWholeBmp},
    PictureFormat{"\x89PNG", "png", isWholePng},
    PictureFormat{"\xFF\xD8", "jpeg", isWholeJpeg},
    PictureFormat{"GIF8", "gif", isWholeGif},
};

std::optional<QImage> decode(QByteArray bytes, const PictureFormat &format)
{
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, format.name);
    reader.setAutoDetectImageFormat(false);

    const QSize size = reader.size();
    QImage picture;
    if (isSane(size) && format.isWhole(bytes, size) && reader.read(&picture))
        return picture;
    return std::nullopt;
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
            return decode(file.readAll(), format);
    }
    return std::nullopt;
}
