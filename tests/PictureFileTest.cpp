#include "platform/PictureFile.h"
#include "tests/Support.h"

#include <QTest>
#include <QtEndian>

class PictureFileTest : public QObject
{
    Q_OBJECT

private slots:
    void wholePicturesLoadAndCutOnesFail_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        for (const char *format : {"bmp", "png", "jpeg"})
            QTest::newRow(format) << pictureBytes({2, 1}, Qt::white, format);
        QTest::newRow("gif") << QByteArray::fromHex("474946383961 0200 0100 800000 ffffff 000000"
                                                    "2c 0000 0000 0200 0100 00 02 02 040a 00 3b");
        QTest::newRow("run-length bmp") << QByteArray::fromHex(
            "424d 3e000000 00000000 3a000000 28000000 02000000 01000000 0100 0800 01000000"
            "04000000 00000000 00000000 01000000 00000000 ffffff00 0200 0001");
        QTest::newRow("short-header bmp") << QByteArray::fromHex(
            "424d 22000000 00000000 1a000000 0c000000 0200 0100 0100 1800 ffffff ffffff 0000");
    }

    void wholePicturesLoadAndCutOnesFail()
    {
        QFETCH(QByteArray, bytes);
        const Folder folder;

        const auto picture = loadPicture(folder.write("misnamed@2x.ico", bytes));
        QVERIFY(picture);
        QCOMPARE(picture->deviceIndependentSize(), QSizeF(2, 1));
        QCOMPARE(picture->pixelColor(1, 0), QColor(Qt::white));

        QVERIFY(loadPicture(folder.write("padded", bytes + "\xFF\xDA padding")));

        for (const qsizetype length : {bytes.size() - 3, bytes.size() / 2, qsizetype(4)})
            QVERIFY(!loadPicture(folder.write("cut.bmp", bytes.first(length))));
    }

    void whatIsNoPictureFails()
    {
        const Folder folder;
        folder.writePicture("suffix.bmp", {4, 4}, Qt::red);
        QByteArray boastful = pictureBytes({4, 4}, Qt::red);
        qToLittleEndian<qint32>(16'000, boastful.data() + 18);
        qToLittleEndian<qint32>(16'000, boastful.data() + 22);

        QImage vast(6000, 6000, QImage::Format_Mono);
        vast.fill(0);
        QVERIFY(vast.save(folder.path("vast.bmp")));

        const QStringList paths{folder.path("vast.bmp"),
                                folder.path("suffix"),
                                folder.write("empty.bmp", ""),
                                folder.write("text.bmp", "BMX riders"),
                                folder.write("boastful.bmp", boastful),
                                folder.writePicture("endless.bmp", {1, 30'000}, Qt::red)};
        for (const QString &path : paths + folder.makeIrregularFiles())
            QVERIFY2(!loadPicture(path), qPrintable(path));
    }
};

QTEST_GUILESS_MAIN(PictureFileTest)
#include "PictureFileTest.moc"
