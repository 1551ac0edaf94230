/*
 * Tests `loadPicture` with real files in a temporary `Folder`, made from encoded pictures and from
 * headers spelled out in hex. A whole picture must come back with the right size and colours,
 * whatever its name says. A cut, oversized or irregular file must give an empty result. QtTest
 * calls a `_data` slot first and then runs the slot of the same name once for each row it added.
 * The tests share no state, since each makes its own folder.
 */
#include "platform/PictureFile.h"
#include "tests/Support.h"

#include <QTest>
#include <QtEndian>

#include <limits>

namespace {

/// `bitmap` with other measures in its header. A negative height puts the top row first.
QByteArray withSize(QByteArray bitmap, qint32 width, qint32 height)
{
    // In a BMP the 14-byte file header comes first, and the information header holds the width at
    // its byte 4 and the height at its byte 8, hence 18 and 22. `bitmap` is a copy of its own, so
    // the caller's bytes stay as they were.
    qToLittleEndian(width, bitmap.data() + 18);
    qToLittleEndian(height, bitmap.data() + 22);
    return bitmap;
}

} // namespace

class PictureFileTest : public QObject
{
    Q_OBJECT

private slots:
    void wholePicturesLoadAndCutOnesFail_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        for (const char *format : {"bmp", "png", "jpeg"})
            QTest::newRow(format) << pictureBytes({2, 1}, Qt::white, format);

        const QByteArray jpeg = pictureBytes({2, 1}, Qt::white, "jpeg");
        // Inserts the bytes right after the two-byte start marker ff d8, where a reader expects
        // the next marker.
        const auto addJpeg = [&](const char *name, const char *afterStart) {
            QTest::newRow(name) << jpeg.first(2) + QByteArray::fromHex(afterStart) + jpeg.sliced(2);
        };
        addJpeg("jpeg with a fill byte", "ff");
        addJpeg("jpeg with a marker that has no length", "ff01");
        addJpeg("jpeg with stray bytes", "fffe 0002 1234ff00");
        // The length 000a counts its own two bytes, so the segment holds the eight bytes ffd8 ffda
        // 0002 ffd9. A reader that searches for markers instead of skipping by length would take
        // the ffd9 inside for the end of the picture.
        addJpeg("jpeg with a thumbnail's markers", "ffff ffe5 000a ffd8 ffda 0002 ffd9");

        const QByteArray gif = QByteArray::fromHex("474946383961 0200 0100 800000 ffffff 000000"
                                                   "2c 0000 0000 0200 0100 00 02 02 040a 00 3b");
        QTest::newRow("gif") << gif;
        QTest::newRow("gif without a trailer") << gif.chopped(1);
        // The comment's data is 00 3b, which looks like a block terminator and the trailer, so
        // blocks must be skipped by their lengths.
        QTest::newRow("gif with a comment and a local palette")
            << QByteArray::fromHex("474946383961 0200 0100 000000 21fe 02 003b 00"
                                   "2c 0000 0000 0200 0100 80 ffffff 000000 02 02 040a 00 3b");

        QTest::newRow("run-length bmp") << QByteArray::fromHex(
            "424d 3e000000 00000000 3a000000 28000000 02000000 01000000 0100 0800 01000000"
            "04000000 00000000 00000000 01000000 00000000 ffffff00 0200 0001");
        // The header claims 70 bytes for the file and 4096 for the pixel data, but there are 66
        // and 8. Only the closing 00 01 tells that the data is complete.
        QTest::newRow("run-length bmp that overstates its length") << QByteArray::fromHex(
            "424d 46000000 00000000 3a000000 28000000 02000000 01000000 0100 0400 02000000"
            "00100000 00000000 00000000 01000000 00000000 ffffff00 0002 0000 0200 0001");
        // The 12-byte header has 16-bit measures. Its single row is two pixels of three bytes,
        // padded from 6 to 8.
        QTest::newRow("short-header bmp") << QByteArray::fromHex(
            "424d 22000000 00000000 1a000000 0c000000 0200 0100 0100 1800 ffffff ffffff 0000");
    }

    void wholePicturesLoadAndCutOnesFail()
    {
        QFETCH(QByteArray, bytes);
        const Folder folder;

        // The suffix names the wrong format, and Qt's image reader takes "@2x" in a file name as a
        // pixel ratio of 2, which would make the size below 1 by 0.5.
        const auto picture = loadPicture(folder.write("misnamed@2x.ico", bytes));
        QVERIFY(picture);
        QCOMPARE(picture->deviceIndependentSize(), QSizeF(2, 1));
        QCOMPARE(picture->pixelColor(1, 0), QColor(Qt::white));

        // Bytes after the end of a picture do no harm, even 990 of them that repeat ff da, the
        // JPEG marker for the start of a scan.
        QVERIFY(loadPicture(
            folder.write("padded", bytes + QByteArray("\xFF\xDA padding").repeated(99))));

        for (const qsizetype length : {bytes.size() - 3, bytes.size() / 2, qsizetype(4)})
            QVERIFY(!loadPicture(folder.write("cut.bmp", bytes.first(length))));
    }

    void runLengthDataIsNotTakenForTheEndMark()
    {
        // Both the jump and the four uncoded pixels hold the mark's bytes, 00 01.
        const QByteArray bytes = QByteArray::fromHex(
            "424d 4a000000 00000000 3e000000 28000000 04000000 02000000 0100 0800 01000000"
            "0c000000 00000000 00000000 02000000 00000000 ffffff00 00000000"
            "0002 0001 0004 0001 0001 0001");
        const Folder folder;
        QVERIFY(loadPicture(folder.write("whole.bmp", bytes)));
        // The cut takes the end mark and the last uncoded pixel, yet a 00 01 remains in the jump.
        // A mere search for the mark would accept this file.
        QVERIFY(!loadPicture(folder.write("cut.bmp", bytes.chopped(3))));
    }

    void aPngNeedsNoLastChecksum()
    {
        const QByteArray png = pictureBytes({2, 1}, Qt::white, "png");
        // The temporary `Folder` lives until the end of the full expression, so the file still
        // exists while it is loaded. The four bytes cut off are the checksum of the closing IEND
        // chunk.
        QVERIFY(loadPicture(Folder().write("picture.png", png.chopped(4))));
    }

    void topDownBitmapsShowUpright_data()
    {
        // A red row, then a blue one.
        QTest::addColumn<QByteArray>("bytes");
        // The height feffffff is -2. Each row is one palette index padded to four bytes: 0 for
        // red, then 1 for blue.
        QTest::newRow("8 bits") << QByteArray::fromHex(
            "424d 46000000 00000000 3e000000 28000000 01000000 feffffff 0100 0800 00000000"
            "08000000 00000000 00000000 02000000 00000000 0000ff00 ff000000 00000000 01000000");
        QTest::newRow("24 bits") << QByteArray::fromHex(
            "424d 3e000000 00000000 36000000 28000000 01000000 feffffff 0100 1800 00000000"
            "08000000 00000000 00000000 00000000 00000000 0000ff00 ff000000");
        QTest::newRow("32 bits") << QByteArray::fromHex(
            "424d 3e000000 00000000 36000000 28000000 01000000 feffffff 0100 2000 00000000"
            "08000000 00000000 00000000 00000000 00000000 0000ffff ff0000ff");
    }

    void topDownBitmapsShowUpright()
    {
        QFETCH(QByteArray, bytes);
        const Folder folder;

        const auto picture = loadPicture(folder.write("whole.bmp", bytes));
        QVERIFY(picture);
        QCOMPARE(picture->size(), QSize(1, 2));
        QCOMPARE(picture->pixelColor(0, 0), QColor(Qt::red));
        QCOMPARE(picture->pixelColor(0, 1), QColor(Qt::blue));

        // In the 8-bit row this takes only padding, as 01 stays, and the file must fail all the
        // same.
        QVERIFY(!loadPicture(folder.write("cut.bmp", bytes.chopped(3))));
    }

    void whatIsNoPictureFails()
    {
        const Folder folder;
        // Qt's image reader tries known suffixes when a file is not found, so the path "suffix"
        // below must not lead to this picture.
        folder.writePicture("suffix.bmp", {4, 4}, Qt::red);
        const QByteArray tiny = pictureBytes({4, 4}, Qt::red);
        const QByteArray endless = pictureBytes({1, 30'000}, Qt::red);

        // At one bit per pixel, 36 million pixels need only about 4.5 MB, so the size of the file
        // gives little hint of the size of the picture.
        QImage vast(6000, 6000, QImage::Format_Mono);
        vast.fill(0);
        QVERIFY(vast.save(folder.path("vast.bmp")));

        // "BMX riders" starts with the BMP signature "BM". The lowest qint32 has no positive
        // counterpart, so turning that height round by negation would overflow.
        const QStringList paths{
            folder.path("vast.bmp"),
            folder.path("suffix"),
            folder.write("empty.bmp", ""),
            folder.write("text.bmp", "BMX riders"),
            folder.write("boastful.bmp", withSize(tiny, 16'000, 16'000)),
            folder.write("endless.bmp", endless),
            folder.write("endless top-down.bmp", withSize(endless, 1, -30'000)),
            folder.write("vast top-down.bmp", withSize(folder.read("vast.bmp"), 6000, -6000)),
            folder.write("bottomless.bmp", withSize(tiny, 4, std::numeric_limits<qint32>::min()))};
        // Opening a pipe without a writer can block and /dev/zero never ends, so a loader that
        // simply read these would hang here.
        for (const QString &path : paths + folder.makeIrregularFiles())
            QVERIFY2(!loadPicture(path), qPrintable(path));
    }
};

QTEST_GUILESS_MAIN(PictureFileTest)
#include "PictureFileTest.moc"
