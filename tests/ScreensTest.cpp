/*
 * Drives the splash, closing and notice windows directly and checks what they draw and signal. The
 * tests of the two light bars call the tick slots by hand and never run the event loop, so the
 * timers add no ticks of their own and no time is spent waiting. After each step the bar is
 * sampled from the rendered window and compared with a string of 36 cells.
 */
#include "platform/Appearance.h"
#include "platform/BuildSettings.h"
#include "screens/ClosingWindow.h"
#include "screens/NoticeWindow.h"
#include "screens/SplashWindow.h"
#include "tests/Support.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

/// The light bar at `top` as it is drawn: "#" for a blue cell and "." for any other.
QString blueCells(QWidget &window, int top)
{
    // Samples one pixel per cell, 16 pixels apart: x runs from 16 to 16 + 16 * 35 = 576.
    QString cells;
    for (int cell = 0; cell < 36; ++cell)
        cells += colourAt(window, {16 + 16 * cell, top + 4}) == Qt::blue ? '#' : '.';
    return cells;
}

QString firstCells(int count)
{
    // For example, 3 gives "###" and 33 dots.
    return QString(count, '#').leftJustified(36, '.');
}

} // namespace

class ScreensTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the other slots, so each window is built with the appearance in place.
    void initTestCase() { installAppearance(); }

    void theSplashFillsItsBarThenHandsOver()
    {
        SplashWindow splash;
        const QSignalSpy ended(&splash, &Screen::ended);
        QCOMPARE(control<QTimer>(splash, "Timer1").interval(), 40);

        for (int tick = 1; tick <= 36; ++tick) {
            splash.SplashTick();
            QCOMPARE(blueCells(splash, 408), firstCells(tick));
            QCOMPARE(control<QLabel>(splash, "Label1").text(),
                     tick < 16   ? QString(" %1 PRESENTS").arg(WebsiteHost)
                     : tick < 31 ? "Corvane GSPlayer Edition"
                                 : "Standby...");
        }
        // Tick 36 fills the last cell without ending the screen. It takes a 37th tick to report
        // the end and stop the timer.
        QVERIFY(ended.isEmpty());
        splash.SplashTick();
        QCOMPARE(ended.size(), 1);
        QCOMPARE(ended[0][0].value<Screen::Ending>(), Screen::Ending::CountRanOut);
        QVERIFY(!control<QTimer>(splash, "Timer1").isActive());
    }

    void theClosingWindowRunsDownToOneCell()
    {
        ClosingWindow closing;
        const QSignalSpy ended(&closing, &Screen::ended);
        QCOMPARE(control<QTimer>(closing, "Timer1").interval(), 90);
        QVERIFY(control<QLabel>(closing, "Label1").text().endsWith(WebsiteHost));
        QVERIFY(control<QLabel>(closing, "Label2").text().endsWith(ContactEmail));

        // The full bar is there before the first tick, so the check precedes the tick here. The
        // 36th tick comes with one blue cell left and ends the screen.
        for (int blue = 36; blue >= 1; --blue) {
            QCOMPARE(blueCells(closing, 96), firstCells(blue));
            QVERIFY(ended.isEmpty());
            closing.ClosingTick();
        }
        QCOMPARE(ended.size(), 1);
        QCOMPARE(ended[0][0].value<Screen::Ending>(), Screen::Ending::CountRanOut);
        // Pins the right edge of the dark area: it reaches x = 583 and the white begins at 584.
        QCOMPARE(colourAt(closing, {584, 100}), QColor(Qt::white));
        QCOMPARE(colourAt(closing, {583, 100}), QColor(Qt::black));
    }

    void keysDoNotCloseTheNotice()
    {
        // In a Qt dialog Escape rejects and Return presses the default button, so the notice has
        // to withstand both.
        NoticeWindow notice;
        notice.show();
        for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Space})
            QTest::keyClick(&notice, key);
        QVERIFY(notice.isVisible());
    }
};

// Widgets need a QApplication, which this macro creates.
QTEST_MAIN(ScreensTest)
#include "ScreensTest.moc"
