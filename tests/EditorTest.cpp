/*
 * Drives the editor window through its widgets and checks what comes out: the configuration, the
 * definition text in the view, the files in a folder and single pixels of the client area. Each
 * test opens its own OpenEditor, so no state passes from one to the next. Its desktop stands in
 * for dialogs, messages and the browser: a test queues paths or answers first and then reads the
 * log of what was requested. takeRebuilds gives the count since it was last called, so where it
 * stands among the actions matters. The appearance is installed before the first test, as the
 * pixel positions depend on it.
 */
#include "editor/ColourPicker.h"
#include "editor/rules/ConfigurationFile.h"
#include "editor/rules/SkinDefinition.h"
#include "platform/Appearance.h"
#include "platform/BuildSettings.h"
#include "tests/Support.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

namespace {

// An entry of the desktop log: the kind of request, a space, then the text that was shown.
const QString question =
    "ask Save Settings? Would you like to save your configuration before exiting.";

// Gives the decimal texts in the order red, green, blue, as a user would type them into the three
// fields of a row.
ColourEntry entryOf(const QColor &colour)
{
    return {QString::number(colour.red()), QString::number(colour.green()),
            QString::number(colour.blue())};
}

// Reads the palette instead of the screen, because the pixels of a text are blended with what lies
// behind it.
QColor textColour(const QWidget &label)
{
    return label.palette().color(label.foregroundRole());
}

/// The colour on screen at a place of the client area.
QColor shown(OpenEditor &editor, int x, int y)
{
    return colourAt(control(editor.window, "clientArea"), {x, y});
}

/// Counts the definitions that reach the view of an editor window from its very creation.
class DefinitionCounter : public QObject
{
public:
    // Goes up when the view's text changes to one that begins with a definition's heading, so
    // clearing the view does not count.
    int count = 0;

    // Sees the events of the whole application and waits for the first one sent to an object named
    // FOUT. It then removes itself, so that textChanged is connected once and a change is not
    // counted twice. Returning false lets the events go on to their receivers.
    bool eventFilter(QObject *watched, QEvent *) override
    {
        if (watched->objectName() == "FOUT") {
            qApp->removeEventFilter(this);
            const auto *view = qobject_cast<QPlainTextEdit *>(watched);
            connect(view, &QPlainTextEdit::textChanged, this,
                    [=, this] { count += view->toPlainText().startsWith("[GSPlayer"); });
        }
        return false;
    }
};

} // namespace

class EditorTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installAppearance(); }

    void startsWithZerosAndAWorkingFile()
    {
        DefinitionCounter definitions;
        // The filter has to be in place before the editor exists, since the definitions counted
        // here are written while the window is being built.
        qApp->installEventFilter(&definitions);
        OpenEditor editor;
        QCOMPARE(definitions.count, 21);

        SkinConfiguration fresh;
        fresh.colours.fill({"0", "0", "0"});
        fresh.exportDirectory = editor.folder.path();

        QVERIFY(editor.window.configuration() == fresh);
        QCOMPARE(editor.folder.read("SKINS.TMP"), skinDefinition(fresh));
        // The view separates lines with a bare line feed, the definition ends them with CR LF.
        // Skipping empty parts drops the one after the last CR LF; the view's side is split
        // without that, so the view must not end in an empty line.
        QCOMPARE(editor.definitionView().split('\n'),
                 QString(skinDefinition(fresh)).split("\r\n", Qt::SkipEmptyParts));
        QCOMPARE(textColour(control(editor.window, "ce")), QColor(Qt::black));
        QCOMPARE(control<QLabel>(editor.window, "COLPREVT").text(), "");
    }

    // Rebuilds follow changes of a value, not key presses. Typing 0 over a selected 0, setting the
    // same text again, or typing into the directory, the help or a path field leaves the count at
    // zero.
    void everyKeystrokeThatChangesAComponentRebuilds()
    {
        OpenEditor editor;
        auto &green = control<QLineEdit>(editor.window, "ColGreen", 2);
        green.selectAll();
        QTest::keyClicks(&green, "0");
        green.setText("0");
        for (const char *field : {"WHERE", "INFO", "imagepaths"})
            QTest::keyClicks(&control(editor.window, field), "x");
        QCOMPARE(editor.takeRebuilds(), 0);
        // The x typed into the path field did not reach the configuration, where the path is still
        // empty.
        QCOMPARE(editor.window.configuration().imagePaths[0], "");

        // The field already holds 0, so it becomes 075x after three keystrokes and three rebuilds.
        // The leading zero and the trailing letter do not count in the definition, which says 75.
        QTest::keyClicks(&green, "75x");
        QCOMPARE(editor.takeRebuilds(), 3);
        QVERIFY(editor.folder.read("SKINS.TMP").contains("SeekColor=0,75,0\r\n"));

        // QLineEdit stops at 32,767 characters unless told otherwise. The 4 characters of 075x and
        // 40,000 more must all fit.
        green.insert(QString(40'000, 'x'));
        QCOMPARE(green.text().size(), 40'004);
    }

    void theViewAndTheExportDoNotNeedTheWorkingFile()
    {
        OpenEditor editor;
        QVERIFY(QFile::remove(editor.folder.path("SKINS.TMP")));
        // On Unix this is a pipe, which would block whoever opened it.
        QVERIFY(QDir().rename(editor.folder.makeIrregularFiles().constFirst(),
                              editor.folder.path("SKINS.TMP")));

        // The new option has to reach both the view and the exported file from memory, since the
        // working file can be neither read nor replaced here. The empty log shows that the user is
        // not bothered with it.
        editor.click("Check1");
        QVERIFY(editor.definitionView().contains("Disp=1"));
        editor.click("Command3");
        QVERIFY(editor.folder.read("SKIN.GPS").contains("Disp=1"));
        QCOMPARE(editor.desktop.log, QStringList());
    }

    void aRebuildKeepsTheViewWhereItWasScrolled()
    {
        OpenEditor editor;
        editor.click("Check2"); // Twenty lines are more than the view shows.
        QScrollBar &bar = *control<QPlainTextEdit>(editor.window, "FOUT").verticalScrollBar();
        // One line down is enough to tell a kept position from the top, where a view lands when
        // its whole text is replaced.
        bar.setValue(1);
        editor.click("Check1");
        QCOMPARE(bar.value(), 1);
    }

    void coloursShowInTheirRowAndPlace()
    {
        OpenEditor editor;
        // The red part differs from slot to slot, so a colour drawn in the wrong place is noticed.
        const auto colourOf = [](int slot) { return QColor(10 + slot, 100, 200); };
        for (int slot = 0; slot < 8; ++slot) {
            editor.setColourTexts(slot, entryOf(colourOf(slot)));
            editor.setColourTexts(slot, {"abc", "1", "1"}); // Changes nothing that is drawn.
        }

        for (int slot = 0; slot < 8; ++slot) {
            QCOMPARE(textColour(control(editor.window, "ColourLabels", slot)), colourOf(slot));
            // The middle of the row's APLYCOL button, which starts at (624, 392) and is 17 pixels
            // square: 8 further each way gives (632, 400), and each row lies 16 lower.
            QCOMPARE(shown(editor, 632, 400 + 16 * slot), colourOf(slot));
        }
        // The first four slots are looked up as pixels of the preview, the next three as the text
        // colours of its labels. Slot 7 is checked in its row alone.
        QCOMPARE(shown(editor, 200, 78), colourOf(0));
        QCOMPARE(shown(editor, 200, 84), colourOf(1));
        QCOMPARE(shown(editor, 100, 123), colourOf(2));
        QCOMPARE(shown(editor, 100, 250), colourOf(3));
        QCOMPARE(textColour(control(editor.window, "ce")), colourOf(4));
        QCOMPARE(textColour(control(editor.window, "cf")), colourOf(5));
        QCOMPARE(textColour(control(editor.window, "CG")), colourOf(6));
    }

    void picturesShowCutAndStackedInTheirPlaces()
    {
        OpenEditor editor;
        // Taken before a picture is chosen, to show at the end that the large pictures did not
        // spill over this point.
        const QColor frame = shown(editor, 256, 130);
        const auto colourOf = [](int slot) { return QColor(10 + slot, 100, 200); };
        for (int slot = 0; slot < 8; ++slot) {
            // At 400 by 400 the pictures are larger than the places tested below, so each must be
            // cut to its place.
            editor.chooseImage(slot, editor.folder.writePicture(QString::number(slot), {400, 400},
                                                                colourOf(slot)));
        }

        // Neighbouring points pin down edges and stacking. Slot 1 ends at x 200, as 201 already
        // shows slot 0 behind it. Slot 6 covers x 224 to 232 on top of slot 5, which shows again
        // at 223 and 233.
        const struct {
            int x, y, slot;
        } places[] = {{18, 74, 0},   {254, 342, 0}, {24, 320, 1}, {200, 336, 1}, {201, 336, 0},
                      {96, 96, 2},   {100, 90, 0},  {40, 118, 4}, {223, 320, 5}, {224, 320, 6},
                      {232, 336, 6}, {233, 336, 5}, {249, 336, 0}};
        for (const auto &[x, y, slot] : places)
            QCOMPARE(shown(editor, x, y), colourOf(slot));
        QCOMPARE(shown(editor, 256, 130), frame);
    }

    void aPlaceFollowsItsFileAndOutlastsIt()
    {
        OpenEditor editor;
        const QColor bare = shown(editor, 30, 85);
        const QString path = editor.folder.writePicture("numbers", {30, 10}, Qt::red);
        editor.chooseImage(2, path);
        // The picture's last column is x 53. One pixel further the place looks as it did without a
        // picture.
        QCOMPARE(shown(editor, 53, 89), QColor(Qt::red));
        QCOMPARE(shown(editor, 54, 89), bare);

        editor.folder.writePicture("numbers", {30, 10}, Qt::green);
        // The path is the same but the file's content is new. Clicking the option causes a
        // rebuild, and that reads the picture again, so nothing may be kept merely because the
        // path has not changed.
        editor.click("Check2");
        QCOMPARE(shown(editor, 30, 85), QColor(Qt::green));

        QVERIFY(QFile::remove(path));
        // With the file gone the rebuild has nothing to read and the last picture stays.
        editor.click("Check2");
        QCOMPARE(shown(editor, 30, 85), QColor(Qt::green));
        editor.chooseImage(2, ":/pictures/splash.png"); // Qt's name for a resource, but no file.
        QCOMPARE(shown(editor, 30, 85), QColor(Qt::green));

        // A configuration has 34 lines: 8 paths, 24 colour components and 2 options. Blank lines
        // are therefore a valid file with empty paths, and an empty path takes the picture away
        // where a missing file did not.
        editor.load(editor.folder.write("no pictures", QByteArray(34, '\n')));
        QCOMPARE(shown(editor, 30, 85), bare);
    }

    void theButtonPlaceTakesItsPicturesSize()
    {
        OpenEditor editor;
        // Pairs of picture size and resulting place. A picture is cut to at most 177 by 17 when it
        // is both wider than 177 and higher than 7: 300 by 40 becomes 177 by 17, and 178 by 8
        // loses one column. If one of the two does not hold, it keeps its size, as 300 by 7 and
        // 177 by 99 do.
        const std::pair<QSize, QSize> cases[] = {{{150, 30}, {150, 30}},
                                                 {{300, 7}, {300, 7}},
                                                 {{178, 8}, {177, 8}},
                                                 {{300, 40}, {177, 17}},
                                                 {{177, 99}, {177, 99}}};
        for (const auto &[picture, place] : cases) {
            editor.chooseImage(1, editor.folder.writePicture("button", picture, Qt::red));
            QCOMPARE(control(editor.window, "b").geometry(), QRect({24, 320}, place));
        }
        // So tall a place covers the labels below it, but not the fields.
        for (int x = 24; x < 104; ++x)
            QCOMPARE(shown(editor, x, 400), QColor(Qt::red));
        // The first row's path field starts at x 104, so x 110 lies in it and the field must stay
        // in front of the picture.
        QVERIFY(shown(editor, 110, 400) != Qt::red);
    }

    // Pictures, loading and saving share one remembered path, which each dialog offers as its
    // start. Choosing a path replaces it; a dialog left without a choice keeps it and changes
    // nothing else.
    void oneDialogOffersTheLastPathChosen()
    {
        OpenEditor editor;
        const QString saved = editor.folder.path("saved");
        // Choosing the same path a second time still rebuilds, hence two rebuilds below.
        editor.chooseImage(3, "first");
        editor.chooseImage(3, "first");
        QCOMPARE(editor.takeRebuilds(), 2);

        editor.click("Command1", 3);
        editor.trigger("LCNFG");
        editor.trigger("SCNFG");
        // Queued for the second save alone. The first one found no path waiting and so counts as
        // cancelled.
        editor.desktop.pathsToChoose = {saved};
        editor.trigger("SCNFG");
        editor.click("Command1", 0);
        QCOMPARE(editor.takeRebuilds(), 0);
        QCOMPARE(editor.window.configuration().imagePaths[3], "first");
        QCOMPARE(editor.desktop.log, QStringList({"open ", "open first", "open first", "open first",
                                                  "save first", "save first", "open " + saved}));
    }

    void presetsSetThePickerAndNothingElse()
    {
        OpenEditor editor;
        const std::pair<const char *, QColor> presets[] = {
            {"DORED", {250, 0, 0}},   {"GR", {0, 250, 0}},    {"blur", {0, 0, 250}},
            {"doyel", {250, 250, 0}}, {"CTN", {0, 250, 250}}, {"WGYT", {250, 250, 250}}};
        // The pixel lies in the picker's colour field. No rebuild may follow, because a preset
        // does not touch a slot until it is applied.
        for (const auto &[item, colour] : presets) {
            editor.trigger(item);
            QCOMPARE(shown(editor, 670, 440), colour);
        }
        QCOMPARE(editor.takeRebuilds(), 0);
    }

    void barsStepByOneAndReportADragAtItsEnd()
    {
        OpenEditor editor;
        auto &bar = control<QScrollBar>(editor.window, "VScroll1", 1);
        const auto &readout = control<QLabel>(editor.window, "COLPREVT");
        // An arrow key, a page key and a click beside the handle each move the bar by one, which
        // makes 3.
        QTest::keyClick(&bar, Qt::Key_Down);
        QTest::keyClick(&bar, Qt::Key_PageDown);
        QTest::mouseClick(&bar, Qt::LeftButton, {}, {8, 65});
        QCOMPARE(readout.text(), "R:0,G:3,B:0");

        QTest::mousePress(&bar, Qt::LeftButton, {}, {8, 25});
        // While the button is held the readout must keep its old value; the release reports the
        // new one.
        QTest::mouseMove(&bar, {8, 88});
        QCOMPARE(readout.text(), "R:0,G:3,B:0");
        QTest::mouseRelease(&bar, Qt::LeftButton, {}, {8, 88});
        QCOMPARE(readout.text(), "R:0,G:250,B:0");
    }

    void thePickersColourGoesToOneSlotOrAll()
    {
        OpenEditor editor;
        control<ColourPicker>(editor.window, "picker").ApplyColourPreset(10, 20, 30);
        SkinConfiguration expected = editor.window.configuration();

        editor.click("APLYCOL", 3);
        expected.colours[3] = {"10", "20", "30"};
        QVERIFY(editor.window.configuration() == expected);
        // Three components change from 0 and cause a rebuild each, and applying the colour adds
        // one more.
        QCOMPARE(editor.takeRebuilds(), 4);

        editor.click("Command4");
        expected.colours.fill({"10", "20", "30"});
        QVERIFY(editor.window.configuration() == expected);
        // Seven slots take 4 rebuilds each. Slot 3 already has the colour, so none of its
        // components changes and only the last rebuild remains: 29 in all.
        QCOMPARE(editor.takeRebuilds(), 7 * 4 + 1);
    }

    void randomColoursSpareTheFirstSlot()
    {
        OpenEditor editor;
        SkinConfiguration expected = editor.window.configuration();
        // A new sequence starts with the same colours as the editor's, which must not have been
        // drawn from yet. Each slot takes two colours, the first for the button and the second for
        // the slot and the picker, so the order of the two calls matters. After the loop the
        // variables hold the last pair, which is what stays on screen.
        RandomColours sequence;
        QColor button, picker;
        for (std::size_t slot = 1; slot < slotCount; ++slot) {
            button = sequence.next();
            picker = sequence.next();
            expected.colours[slot] = entryOf(picker);
        }

        editor.click("Command2");
        QVERIFY(editor.window.configuration() == expected);
        QCOMPARE(shown(editor, 546, 330), button);
        QCOMPARE(shown(editor, 670, 440), picker);
    }

    void exportIsSilentUnlessItFails()
    {
        OpenEditor editor;
        editor.chooseImage(7, editor.folder.write("pushed", "picture"));
        // Drops the entry of the picture dialog, so that the log checked below shows the export
        // alone.
        editor.desktop.log.clear();
        editor.trigger("AS");
        // One rebuild comes from choosing the picture, the other from the export.
        QCOMPARE(editor.takeRebuilds(), 2);
        QCOMPARE(editor.folder.names(), QStringList({"SKIN.GPS", "button_push.bmp", "pushed"}));
        QCOMPARE(editor.desktop.log, QStringList());

        // Without a directory neither file can be written. One message names them both, a line for
        // each.
        control<QLineEdit>(editor.window, "WHERE").clear();
        editor.click("Command3");
        QCOMPARE(editor.desktop.log,
                 QStringList{"ERROR EXPORTING SKIN\nSKIN.GPS\nbutton_push.bmp"});
        QVERIFY(!editor.folder.names().contains("SKINS.TMP"));
    }

    void loadingSetsEveryFieldButTheExportDirectory()
    {
        OpenEditor editor;
        SkinConfiguration skin;
        for (int slot = 0; slot < 8; ++slot) {
            skin.imagePaths[std::size_t(slot)] = QString("picture %1").arg(slot);
            skin.colours[std::size_t(slot)] = entryOf({10 + slot, 20 + slot, 30 + slot});
        }
        skin.displayColour = OptionValue::On;
        skin.pushButton = OptionValue::Grayed;
        skin.exportDirectory = editor.folder.path();
        QVERIFY(writeConfigurationFile(editor.folder.path("skin"), skin));

        // The first load changes 24 colour components and 2 options, which a second load of the
        // same file finds already set: 51 - 26 = 25.
        for (const int rebuilds : {51, 25}) {
            editor.load(editor.folder.path("skin"));
            QVERIFY(editor.window.configuration() == skin);
            QCOMPARE(editor.takeRebuilds(), rebuilds);
        }
        QCOMPARE(editor.folder.read("SKINS.TMP"), skinDefinition(skin));

        // No click leads back to grayed.
        for (const auto value : {OptionValue::Off, OptionValue::On, OptionValue::Off}) {
            QTest::mouseClick(&control(editor.window, "Check2"), Qt::LeftButton, {}, {205, 12});
            QCOMPARE(editor.window.configuration().pushButton, value);
            QCOMPARE(editor.takeRebuilds(), 1);
        }
    }

    void anInvalidFileChangesNothing()
    {
        OpenEditor editor;
        const SkinConfiguration before = editor.window.configuration();
        // The number of lines is right and only the last one, an option, has a value that is not
        // allowed. The 33 good lines before it must not be applied either, so the whole file has
        // to be checked before the first field is set.
        editor.load(editor.folder.write("skin", QByteArray("1\r\n").repeated(33) + "3\r\n"));
        QCOMPARE(editor.desktop.log, QStringList({"open ", "ERROR READING FILE. FILE IS INVALID"}));
        QVERIFY(editor.window.configuration() == before);
        QCOMPARE(editor.takeRebuilds(), 0);
    }

    void theClosingPromptAsksAgainOnlyAfterAFailedSave()
    {
        OpenEditor editor;
        // No answer is queued, which counts as a no: the question is asked and no save dialog
        // follows.
        editor.window.ClosingPrompt();
        editor.desktop.answers = {true};
        editor.window.ClosingPrompt();
        // Empties the log as it compares. The second call was answered with yes, but its save
        // dialog was cancelled, and that does not bring the question back.
        QCOMPARE(std::exchange(editor.desktop.log, {}), QStringList({question, question, "save "}));

        const QString impossible = editor.folder.path("missing/skin");
        editor.desktop.answers = {true, true};
        // The first path lies in a directory that does not exist, so that save fails and the
        // question returns. The second save succeeds and ends the prompt.
        editor.desktop.pathsToChoose = {impossible, editor.folder.path("skin")};
        editor.window.ClosingPrompt();
        QCOMPARE(editor.desktop.log, QStringList({question, "save ", "ERROR SAVING FILE", question,
                                                  "save " + impossible}));
        QCOMPARE(editor.folder.read("skin"), QByteArray("\"\"\r\n").repeated(8) +
                                                 QByteArray("\"0\"\r\n").repeated(24) +
                                                 "0\r\n0\r\n");
    }

    void theHelpLineFollowsTheMouse()
    {
        OpenEditor editor;
        auto &help = control<QPlainTextEdit>(editor.window, "INFO");
        QCOMPARE(help.toPlainText(), "Place your mouse over a certain item for help.");

        const struct {
            QPoint place;
            const char *start;
        } cases[] = {
            {{360, 512}, "Allows you to select an image"},
            {{600, 298}, "Applies the selected colour (In"},
            {{632, 400}, "Applies the selected colour to the element"},
            {{600, 330}, "Autmoatically selects"},
            {{220, 130}, "A fairly accurate"}, // The panel
            {{100, 280}, "A fairly accurate"}, // A rectangle on it
            {{600, 80}, "Creates the skin package"},
            {{400, 200}, "This is a preview of what"},
            {{740, 244}, "Replaces the background"},
            {{600, 105}, "Type the directory"},
            {{100, 180}, "unchanged"}, // A caption on the panel
            {{50, 88}, "unchanged"},   // A picture place over it
            {{600, 268}, "unchanged"}, // Check2
            {{363, 373}, "unchanged"}, // "?"
            {{200, 400}, "unchanged"}, // A path field
        };
        for (const auto &[place, start] : cases) {
            // A marker, so that a place without help can be told from one that shows the same help
            // again.
            help.setPlainText("unchanged");
            // Sent to the native window, so that Qt itself finds the widget under the mouse. The
            // places are counted from the client area, so they are moved by its offset within the
            // window.
            QTest::mouseMove(editor.window.windowHandle(),
                             editor.window.centralWidget()->mapToParent(place));
            QVERIFY2(help.toPlainText().startsWith(start), qPrintable(help.toPlainText()));
        }

        editor.click("Command5");
        QVERIFY(help.toPlainText().startsWith("Allows you to specify images"));
    }

    void ourWebsiteOpensInTheBrowser()
    {
        OpenEditor editor;
        editor.trigger("WEBS");
        QCOMPARE(editor.desktop.log, QStringList{QString("browse ") + WebsiteAddress});
    }
};

QTEST_MAIN(EditorTest)
#include "EditorTest.moc"
