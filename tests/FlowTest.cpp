/*
 * Runs the whole program from splash to exit and checks which windows appear, and in what order. A
 * test lists its steps; walk starts runFlow, and a timer acts as the user, comparing the visible
 * windows with the next step before it acts on the one in front. The steps must match exactly: an
 * unexpected window ends the run, and the lists of seen and expected windows are compared
 * afterwards. Questions to the user are counted from the log of the FakeDesktop.
 */
#include "app/Flow.h"
#include "platform/Appearance.h"
#include "screens/Screen.h"
#include "tests/Support.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTimer>

namespace {

/// What a person sees, as the names of the windows on screen, and what they do about it.
struct Step {
    // Object names of the visible top-level windows, sorted and joined by spaces, so two windows
    // read as "CLOSEWIN main". Empty if no named window is visible.
    QString seen;
    std::function<void(QWidget &window)> act;
};
using Steps = QList<Step>;

void closeByHand(QWidget &window)
{
    window.close();
}

// An interval of zero makes the window's own timer fire at the next turn of the event loop, so the
// test takes the normal path without the wait.
void letCountRunOut(QWidget &window)
{
    control<QTimer>(window, "Timer1").setInterval(0);
}

auto choose(const char *menuItem)
{
    return [=](QWidget &editor) { control<QAction>(editor, menuItem).trigger(); };
}

const Step splash{"Welcome", letCountRunOut};
// The splash as it comes after an interrupted exit: not seen, but its timer still has to run out.
const Step unseenSplash{"", letCountRunOut};
const Step notice{"Form5", closeByHand};
const Step exitCommand{"main", choose("EXT")};
const Step resetCommand{"main", choose("RST")};
const Step closeBox{"main", closeByHand};
const Step countdown{"CLOSEWIN main", letCountRunOut};
const Step interruptedCountdown{"CLOSEWIN main", closeByHand};

/// Takes one step each time the program has moved on, and checks that it then ends by itself.
void walk(const Steps &steps, FakeDesktop &desktop)
{
    qsizetype next = 0;
    // Turns null when the window is destroyed, which is how the walk learns that a screen is done
    // with.
    QPointer<QWidget> lastActedOn;
    QStringList seen, expected;

    // With no interval set it fires whenever the event loop has nothing else to do.
    QTimer person;
    person.callOnTimeout([&] {
        QStringList onScreen;
        QWidget *window = QApplication::activeModalWidget();
        for (QWidget *candidate : QApplication::topLevelWidgets()) {
            if (candidate->isVisible())
                onScreen << candidate->objectName();
            // Visibility is not asked for here, so a hidden splash can still be acted on. A modal
            // window goes first because it blocks the others.
            if (!window && candidate->windowType() == Qt::Window)
                window = candidate;
        }
        // A screen is done with once it is destroyed; the editor, once another window is in front.
        if (window == lastActedOn || qobject_cast<Screen *>(lastActedOn))
            return;
        onScreen.sort();
        seen << onScreen.join(' ');
        // The surprise is already in the list of seen windows, so the comparison after the run
        // shows it.
        if (next == steps.size() || seen.last() != steps[next].seen)
            return QApplication::exit();
        // Remembered before the action, since the action may destroy the window.
        lastActedOn = window;
        steps[next++].act(*window);
    });
    person.start();

    const Folder folder;
    runFlow(desktop, folder.path());

    for (const Step &step : steps)
        expected << step.seen;
    QCOMPARE(seen, expected);
    // By the end of the flow each of its windows must have been destroyed, not just hidden.
    QCOMPARE(QApplication::topLevelWidgets(), QWidgetList());
}

} // namespace

class FlowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installAppearance(); }

    void windowsFollowOneAnother_data()
    {
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<int>("questions");

        const Steps start{splash, notice};
        const Steps leave{exitCommand, countdown};
        // Closing the splash by hand ends the program at once, before there is anything to ask
        // about.
        QTest::newRow("splash closed by hand") << Steps{{"Welcome", closeByHand}} << 0;
        QTest::newRow("exit") << start + leave << 1;
        QTest::newRow("close box") << start + Steps{closeBox, countdown} << 1;
        // Interrupting the countdown leads back to the editor by way of the unseen splash and the
        // notice. Leaving then asks again, which makes two questions.
        QTest::newRow("exit interrupted")
            << start + Steps{exitCommand, interruptedCountdown, unseenSplash, notice} + leave << 2;
        QTest::newRow("reset") << start + Steps{resetCommand, countdown} + start + leave << 2;
        // Same steps as for a full reset: the splash is visible again even if the countdown was
        // cut short.
        QTest::newRow("reset interrupted")
            << start + Steps{resetCommand, interruptedCountdown} + start + leave << 2;
    }

    void windowsFollowOneAnother()
    {
        QFETCH(Steps, steps);
        QFETCH(int, questions);
        FakeDesktop desktop;
        walk(steps, desktop);
        QCOMPARE(desktop.log.filter("ask ").size(), questions);
    }

    void aResetLeavesNothingBehindButTheRandomSequence()
    {
        QList<SkinConfiguration> before, after;
        QList<qsizetype> widgetCounts;
        // Notes the state on arrival, draws random colours, notes the state again and only then
        // resets. The lambda refers to the lists above, which outlive the walk.
        const Step randomiseAndReset{"main", [&](QWidget &window) {
                                         const auto &editor = dynamic_cast<EditorWindow &>(window);
                                         before << editor.configuration();
                                         control<QAbstractButton>(editor, "Command2").click();
                                         after << editor.configuration();
                                         widgetCounts << QApplication::allWidgets().size();
                                         control<QAction>(editor, "RST").trigger();
                                     }};
        const Steps round{splash, notice, randomiseAndReset, countdown};
        FakeDesktop desktop;
        walk(round + round + Steps{{"Welcome", closeByHand}}, desktop);

        // The three lists grow together, so this also makes sure that the indexes below exist.
        QCOMPARE(after.size(), 2);
        QVERIFY(before[0] == before[1]);
        // Both rounds start from equal configurations, yet the second draws other colours, because
        // the random sequence carries on across a reset.
        QVERIFY(after[0] != after[1]);
        QCOMPARE(widgetCounts[0], widgetCounts[1]);
    }
};

QTEST_MAIN(FlowTest)
#include "FlowTest.moc"
