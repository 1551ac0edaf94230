/*
 * Checks how typed colour components become numbers in the skin definition and colours on the
 * screen, which lines the definition has, and how random colours arise. Component texts go through
 * two functions with different demands: leadingNumberText keeps the number a text begins with,
 * while screenColour turns down many texts that still have one. The default locale is German
 * throughout, so a decimal comma slipping into the results would fail the comparisons.
 */
#include "editor/rules/ComponentText.h"
#include "editor/rules/RandomColours.h"
#include "editor/rules/SkinDefinition.h"

#include <QTest>

class DefinitionTest : public QObject
{
    Q_OBJECT

private slots:
    // Everything here must hold where the decimal separator is a comma.
    void initTestCase() { QLocale::setDefault(QLocale::German); }

    void componentTexts_data()
    {
        QTest::addColumn<QString>("written");
        QTest::addColumn<int>("drawn");

        constexpr int none = -1;
        // Blanks vanish even between digits, so 2 5 0 is written as 250, yet it draws nothing.
        // Drawing rounds halves to even, 12.5 to 12 and 13.5 to 14, and then limits the result to
        // 0 to 255; what rounds beyond a signed 16-bit integer has no colour. &O178 stops before
        // the 8, and octal 17 is 15. &hFFFF fills 16 bits and reads as -1, while &H10000 is 65536.
        const struct {
            const char *text, *written;
            int drawn;
        } cases[] = {
            {"", "0", none},
            {"abc", "0", none},
            {"12abc", "12", none},
            {" 7 ", "7", 7},
            {"2 5\t0\n", "250", none},
            {"+4", "4", 4},
            {"-4", "-4", 0},
            {"-0", "0", 0},
            {"007", "7", 7},
            {"250.0", "250", 250},
            {"300", "300", 255},
            {"12,5", "12", none},
            {"12.5", "12.5", 12},
            {"13.5", "13.5", 14},
            {".5", "0.5", 0},
            {"3.", "3", 3},
            {".", "0", none},
            {"1.2.3", "1.2", none},
            {"1e2", "100", 100},
            {"3.E+1", "30", 30},
            {"1e+", "1", none},
            {"1e-999", "0", 0},
            {"1e15", "1E+15", none},
            {"1e999", "failed", none},
            {"&H10", "16", 16},
            {"&hFFFF", "-1", 0},
            {"&H10000", "65536", none},
            {"&O178", "15", none},
            {"&H", "0", none},
            {"inf", "0", none},
            {"32767", "32767", 255},
            {"-32769", "-32769", none},
            {"32767.5", "32767.5", none},
            {"999999999999999", "999999999999999", none},
        };
        for (const auto &row : cases)
            QTest::newRow(row.text) << row.written << row.drawn;
    }

    void componentTexts()
    {
        QFETCH(QString, written);
        QFETCH(int, drawn);
        // The row's name is the input itself.
        const QString text = QTest::currentDataTag();

        // The word "failed" in a row stands for no number text at all, as with 1e999.
        QCOMPARE(leadingNumberText(text).value_or("failed"), written);
        // The text under test is the green component. The fixed 1 and 3 beside it would reveal
        // components in the wrong order, and a negative `drawn` expects an invalid colour.
        QCOMPARE(screenColour({"1", text, "3"}).value_or(QColor()),
                 drawn < 0 ? QColor() : QColor(1, drawn, 3));
    }

    void everySlotHasItsLine()
    {
        SkinConfiguration skin;
        // The red component carries the slot number, so each colour line tells its source:
        // DispColor comes from slot 7 and SeekColor from slot 2.
        for (std::size_t slot = 0; slot < slotCount; ++slot)
            skin.colours[slot] = {QString::number(slot), "20", "30"};
        skin.displayColour = skin.pushButton = OptionValue::On;

        QCOMPARE(skinDefinition(skin), "[GSPlayer Skin PocketPC]\r\n"
                                       "Version=2\r\n"
                                       "Background=BACK_fULL.bmp\r\n"
                                       "Number=Number.bmp\r\n"
                                       "ButtonNormal=button.bmp\r\n"
                                       "ButtonPush=button_push.bmp\r\n"
                                       "Status=Status.bmp\r\n"
                                       "PlayOption=playopt.bmp\r\n"
                                       "Disp=1\r\n"
                                       "DispColor=7,20,30\r\n"
                                       "PeekColorL=0,20,30\r\n"
                                       "PeekColorR=1,20,30\r\n"
                                       "InfoColor=5,20,30\r\n"
                                       "TitleColor=6,20,30\r\n"
                                       "SeekColor=2,20,30\r\n"
                                       "Playlist=1\r\n"
                                       "PlaylistBackColor=3,20,30\r\n"
                                       "PlaylistTextColor=4,20,30\r\n"
                                       "VolumeSlider=vol_slider.bmp\r\n"
                                       "VolumeTrack=vol_track.bmp\r\n");
    }

    void linesThatCannotBeBuiltAreEmpty()
    {
        SkinConfiguration skin;
        QByteArray expected = skinDefinition(skin);

        skin.displayColour = skin.pushButton = OptionValue::Grayed;
        // No number can be made of this blue, which costs the whole SeekColor line and not just
        // its last part.
        skin.colours[ColourSlot::Slider][Blue] = "1e999";
        // Only the text of a line goes and its line end stays, so the count below is still 19.
        // That is one fewer than with the push button On, which writes two button lines where Off
        // writes one.
        expected.replace("button=button.bmp", "").replace("SeekColor=0,0,0", "");
        QCOMPARE(skinDefinition(skin), expected.replace("Disp=0", "Disp=2"));
        QCOMPARE(expected.count("\r\n"), 19);
    }

    void randomComponentsRoundHalvesToEven()
    {
        QCOMPARE(randomComponent(0.0f), 0);
        // The factor is 250: 0.25 gives 62.5, which goes to 62, and 0.75 gives 187.5, which goes
        // to 188. The last input is the largest float below 1, so 250 is the highest component.
        QCOMPARE(randomComponent(0.25f), 62);
        QCOMPARE(randomComponent(0.75f), 188);
        QCOMPARE(randomComponent(0.99999994f), 250);
    }

    void randomColoursAreTheSameEverywhere()
    {
        // The Mersenne Twister begins 0.8147, 0.1355, 0.9058, 0.8350, 0.1270, 0.9689.
        RandomColours colours;
        // Red, green and blue take one number each, in that order: 0.8147 times 250 is about
        // 203.7, hence 204. The second call goes on with the fourth number, so the generator must
        // keep its state between calls.
        QCOMPARE(colours.next(), QColor(204, 34, 226));
        QCOMPARE(colours.next(), QColor(209, 32, 242));
    }
};

QTEST_GUILESS_MAIN(DefinitionTest)
#include "DefinitionTest.moc"
