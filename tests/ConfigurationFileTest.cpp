/*
 * Checks the configuration file's format in both directions: 32 texts, then two option numbers.
 * The writing tests compare raw bytes and read the file back, and the refused saves must leave an
 * earlier file as it was. The reading tests pad their input with empty items, to bring the item
 * under test to its place. Input that is no whole configuration must give nothing at all, not a
 * partly filled skin.
 */
#include "editor/rules/ConfigurationFile.h"
#include "tests/Support.h"

#include <QTest>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

namespace {

// Fills the places around the item under test. A count of 33 leaves just the last of the 34 items
// to be added.
QByteArray emptyItems(int count)
{
    return QByteArray("\"\"\r\n").repeated(count);
}

// The temporary Folder lives until the whole return expression is done, so it outlasts the
// reading.
std::optional<SkinConfiguration> readFrom(const QByteArray &bytes)
{
    return readConfigurationFile(Folder().write("skin", bytes));
}

SkinConfiguration skinWithPath(const QString &path)
{
    SkinConfiguration skin;
    skin.imagePaths[0] = path;
    return skin;
}

} // namespace

class ConfigurationFileTest : public QObject
{
    Q_OBJECT

private slots:
    void writesThirtyFourItemsInOrder()
    {
        SkinConfiguration skin;
        // Each text names its kind and slot, so a swapped field or slot shows in the comparison.
        for (std::size_t slot = 0; slot < slotCount; ++slot) {
            const QString number = QString::number(slot);
            skin.imagePaths[slot] = "p" + number;
            skin.colours[slot] = {"r" + number, "g" + number, "b" + number};
        }
        skin.displayColour = OptionValue::Grayed;
        skin.pushButton = OptionValue::On;
        QByteArray expected;
        // The file goes kind by kind, not slot by slot: eight paths, then eight reds, eight greens
        // and eight blues.
        for (const char kind : {'p', 'r', 'g', 'b'}) {
            for (char number = '0'; number < '8'; ++number)
                expected += QByteArray("\"") + kind + number + "\"\r\n";
        }

        const Folder folder;
        // The earlier file has 999 bytes and the new one 198, so any old bytes left at the end
        // would show.
        QVERIFY(writeConfigurationFile(folder.write("skin", QByteArray(999, 'x')), skin));
        QCOMPARE(folder.read("skin"), expected + "2\r\n1\r\n");
        QVERIFY(readConfigurationFile(folder.path("skin")) == skin);
    }

    void awkwardTextsComeBackWhole()
    {
        const Folder folder;
        for (const QString text : {"a, b", "  padded ", "5\" disk", "\"", "ends\" ", "\"a\"\"b\"",
                                   "two\r\nlines", "C:\\dir\\"}) {
            QVERIFY2(writeConfigurationFile(folder.path("skin"), skinWithPath(text)),
                     qPrintable(text));
            // Inner quotes are written as they stand, neither doubled nor escaped: 5" disk becomes
            // "5" disk".
            QCOMPARE(folder.read("skin"),
                     '"' + text.toLocal8Bit() + "\"\r\n" + emptyItems(31) + "0\r\n0\r\n");
            QVERIFY(readConfigurationFile(folder.path("skin")) == skinWithPath(text));
        }
    }

    void whatWouldNotComeBackIsNotSaved()
    {
        // In the first three, a quote meets a comma or line end, directly or after blanks, and
        // would read as the end of the item. The others hold half a surrogate pair, which no
        // encoding can express, and a zero character.
        const QStringList texts{"a\",b", "a\"  ,", "a\"\nb", QString(QChar(0xD800)),
                                QString("a") + QChar(0) + "b"};
        const Folder folder;
        for (const QString &text : texts) {
            QVERIFY(!writeConfigurationFile(folder.write("skin", "earlier"), skinWithPath(text)));
            QCOMPARE(folder.read("skin"), "earlier");
        }
    }

    void textsAreInTheLocalEncoding()
    {
        const Folder folder;
#ifdef Q_OS_WIN
        if (GetACP() != 1252)
            QSKIP("Needs the Western code page");
        // Code page 1252 lacks this character, so the save must fail and not put a substitute in
        // its place.
        QVERIFY(!writeConfigurationFile(folder.path("skin"), skinWithPath("\u65E5")));
        // Windows would quietly write a plain L for this one.
        QVERIFY(!writeConfigurationFile(folder.path("skin"), skinWithPath("\u0141")));
        const QByteArray expected = "\"caf\xE9\"\r\n";
#else
        // The accented e takes two bytes in UTF-8, but is the single byte E9 in code page 1252.
        const QByteArray expected = "\"caf\xC3\xA9\"\r\n";
#endif
        QVERIFY(writeConfigurationFile(folder.path("skin"), skinWithPath("caf\u00E9")));
        QVERIFY(folder.read("skin").startsWith(expected));
    }

    void aFailedSaveChangesNothing()
    {
        const Folder folder;
        // The first target lies in a folder that does not exist, and the second is itself a
        // folder. Neither attempt may leave a stray file behind.
        QVERIFY(!writeConfigurationFile(folder.path("missing/skin"), {}));
        QVERIFY(!writeConfigurationFile(folder.path(), {}));
        QCOMPARE(folder.names(), QStringList());
#ifdef Q_OS_UNIX
        const QString path = folder.write("skin", "earlier");
        const bool saved = [&] {
            // An empty configuration takes 134 bytes, so a limit of 50 stops the save partway. The
            // limit object is destroyed when the lambda returns, before the checks run.
            const FileSizeLimit limit(50);
            return writeConfigurationFile(path, {});
        }();
        QVERIFY(!saved);
        QCOMPARE(folder.read("skin"), "earlier");
        QCOMPARE(folder.names(), QStringList{"skin"});

        folder.makeIrregularFiles();
        QVERIFY(!writeConfigurationFile(folder.path("pipe"), {}));
#endif
    }

    void readsHandWrittenItems()
    {
        // Eight paths come first. Blanks around an item are dropped, an empty line or a lone comma
        // gives an empty item, a quoted comma does not divide, and a quote within plain text
        // stays. The 24 commas then supply the empty colour texts, leaving "1" and 2 as the
        // options.
        const auto skin = readFrom("  plain text \r\n"
                                   "one,two\n"
                                   "\r\n"
                                   ", \"a, b\" ,\"c\"  \n"
                                   "in\"side\r\n" +
                                   QByteArray(",").repeated(24) + "\"1\",2");
        QVERIFY(skin);
        QCOMPARE(QStringList(skin->imagePaths.begin(), skin->imagePaths.end()),
                 QStringList({"plain text", "one", "two", "", "", "a, b", "c", "in\"side"}));
        QCOMPARE(skin->displayColour, OptionValue::On);
        QCOMPARE(skin->pushButton, OptionValue::Grayed);
    }

    void lastItem_data()
    {
        QTest::addColumn<int>("option");
        constexpr int invalid = -1;
        // Numbers are rounded with halves to even, so 0.5 gives 0, while 1.5 and 2.5 both give 2.
        // An empty item counts as 0 only if quotes or a line end show that it is there. An
        // unclosed quote spoils the last item itself, but not when it comes after it.
        const std::pair<const char *, int> cases[] = {
            {"\r\n", 0},     {"\"\"", 0},       {"0.5", 0},       {"1.5", 2},
            {"2.5", 2},      {"1.6\r\n", 2},    {" \" 1\" ", 1},  {"1\r\n\"never closed", 1},
            {"", invalid},   {"  ", invalid},   {"3", invalid},   {"-1", invalid},
            {"on", invalid}, {"1abc", invalid}, {"\"1", invalid},
        };
        for (const auto &[item, option] : cases)
            QTest::newRow(item) << option;
    }

    void lastItem()
    {
        QFETCH(int, option);
        // The row's name doubles as the text of the last item.
        const auto skin = readFrom(emptyItems(33) + QTest::currentDataTag());
        QCOMPARE(skin ? int(skin->pushButton) : -1, option);
    }

    void whatFollowsTheLastItemMayHoldZeroBytes()
    {
        for (const char *item : {"1\r\n", "1\n", "1,", "\"1\" ,"}) {
            // Adding the zero as a char appends it as a byte. Inside a C string it would only end
            // the text.
            const auto skin = readFrom(emptyItems(33) + item + '\0');
            QVERIFY2(skin && skin->pushButton == OptionValue::On, item);
        }
    }

    void whatIsNoConfigurationFails()
    {
        const Folder folder;
        const QByteArray zero(1, '\0');
        // Eight items are too few, and a zero byte spoils an item, quoted or not. The pictures'
        // pixels consist of bytes 44 or 10, the codes of comma and line feed, so they hold plenty
        // of dividers and still must not pass.
        const QStringList paths{folder.path("missing"),
                                folder.write("empty", ""),
                                folder.write("paths only", emptyItems(8)),
                                folder.write("unquoted zero", "a" + zero + "b," + emptyItems(33)),
                                folder.write("quoted zero", '"' + zero + "\"," + emptyItems(33)),
                                folder.write("zero in the last item", emptyItems(33) + "1" + zero),
                                folder.writePicture("commas.bmp", {240, 320}, {44, 44, 44}),
                                folder.writePicture("line feeds.bmp", {240, 320}, {10, 10, 10})};
        for (const QString &path : paths + folder.makeIrregularFiles())
            QVERIFY2(!readConfigurationFile(path), qPrintable(path));
    }
};

QTEST_GUILESS_MAIN(ConfigurationFileTest)
#include "ConfigurationFileTest.moc"
