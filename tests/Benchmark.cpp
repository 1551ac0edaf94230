// Measures the real editor window with seven pictures of the player's own sizes.

#include "editor/rules/ConfigurationFile.h"
#include "editor/rules/SkinDefinition.h"
#include "platform/Appearance.h"
#include "tests/Support.h"

#include <QApplication>
#include <QImageReader>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <cstdio>

namespace {

/// Notes whether a widget has been painted.
class PaintWatcher : public QObject
{
public:
    bool painted = false;

    bool eventFilter(QObject *, QEvent *event) override
    {
        // The flag gathers, so a later event of another kind cannot clear it. The measuring loop
        // resets it.
        painted |= event->type() == QEvent::Paint;
        // False lets the event go on to the widget, which still paints itself.
        return false;
    }
};

double milliseconds(const auto &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

// Takes a copy, so that sorting leaves the caller's list alone. With an even count it gives the
// upper of the two middle values, such as index 1000 of 2000. The list must not be empty.
double median(QList<double> values)
{
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// A figure of this process's status, such as "VmRSS:", in megabytes.
double megabytes(const QByteArray &key)
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        qFatal("Cannot read the process's status");
    // The file separates its fields with tabs and line ends. Once these are single spaces, a
    // figure is the word right after its key.
    const QByteArrayList words = status.readAll().simplified().split(' ');
    // The file counts in units of 1024 bytes, so 50000 becomes 51.2. A missing key gives index -1,
    // so the first word is read, which is no number and yields 0.
    return words.value(words.indexOf(key) + 1).toDouble() * 1024 / 1e6;
}

/// Saves a skin whose every component is `component` and whose options are `option`.
QString writeSkin(const Folder &folder, const QString &component, OptionValue option)
{
    const QSize sizes[] = {{240, 320}, {175, 20}, {88, 15}, {30, 7}, {36, 9}, {51, 20}, {10, 20}};
    SkinConfiguration skin;
    for (std::size_t slot = 0; slot < std::size(sizes); ++slot) {
        skin.imagePaths[slot] =
            folder.writePicture(QString("%1.bmp").arg(slot), sizes[slot], Qt::darkCyan);
    }
    // The component is also the name of the configuration file, so skins with different components
    // can share a folder. Their pictures have the same names, and a later call writes them again.
    skin.colours.fill({component, component, component});
    skin.displayColour = skin.pushButton = option;
    if (!writeConfigurationFile(folder.path(component), skin))
        qFatal("Cannot save a configuration");
    return folder.path(component);
}

// Sets a full rebuild against its bare file work: decoding pictures and writing the definition.
// The definition is built beforehand, so that the bare time holds no text building.
void measureRebuild(OpenEditor &editor)
{
    const SkinConfiguration skin = editor.window.configuration();
    const QByteArray definition = skinDefinition(skin);
    const auto bareFileWork = [&] {
        for (std::size_t slot = 0; slot < ImageSlot::ButtonPushed; ++slot) {
            if (QImageReader(skin.imagePaths[slot], "bmp").read().isNull())
                qFatal("Cannot decode a picture");
        }
        editor.folder.write("BARE.TMP", definition);
    };

    // Taken in turns, so that both meet the same machine.
    QList<double> bare, rebuild;
    for (int round = 0; round < 2000; ++round) {
        bare << milliseconds(bareFileWork);
        rebuild << milliseconds([&] { editor.window.BuildPreview(); });
    }
    std::printf("bare file work: %.3f ms\n", median(bare));
    std::printf("rebuild: %.3f ms\n", median(rebuild));
    std::printf("rebuild / bare file work: %.2f\n", median(rebuild) / median(bare));
}

// Times a key press until the widget `CDF` has been painted, running the event loop inside the
// measured work.
void measureKeystroke(OpenEditor &editor)
{
    auto &field = control<QLineEdit>(editor.window, "ColRED", ColourSlot::PlaylistBackground);
    field.setFocus();
    PaintWatcher preview;
    control(editor.window, "CDF").installEventFilter(&preview);

    QList<double> times;
    for (int round = 0; round < 500; ++round) {
        // Pending events go first. A paint left over from the round before would otherwise set the
        // flag and end this measurement too early.
        QApplication::processEvents();
        preview.painted = false;
        times << milliseconds([&] {
            // Even rounds type a 5 and odd rounds delete it, so the text does not grow over the
            // 500 rounds.
            QTest::keyClick(&field, round % 2 ? Qt::Key_Backspace : Qt::Key_5);
            while (!preview.painted)
                QApplication::processEvents();
        });
    }
    std::printf("keystroke until painted: %.2f ms\n", median(times));
}

void measureLoad(OpenEditor &editor, const QStringList &skins)
{
    QList<double> times;
    for (int round = 0; round < 40; ++round) {
        // Drops the rebuilds counted so far, so that the check below sees this load's alone.
        editor.takeRebuilds();
        times << milliseconds([&] {
            // The editor comes in holding skins[1], so beginning with skins[0] makes each load a
            // change of skin.
            editor.load(skins[round % 2]);
            QApplication::processEvents();
        });
        if (editor.takeRebuilds() != 51)
            qFatal("The load did not cause 51 rebuilds");
    }
    std::printf("load with 51 rebuilds: %.1f ms\n", median(times));
}

void measureMemory(OpenEditor &editor)
{
    const double before = megabytes("VmRSS:");
    for (int round = 0; round < 10'000; ++round) {
        editor.window.BuildPreview();
        // Lets the events that a rebuild queued run before the next one, so that they do not pile
        // up and count as growth.
        QApplication::processEvents();
    }
    std::printf("memory before and after 10,000 rebuilds: %.1f MB, %.1f MB\n", before,
                megabytes("VmRSS:"));
    // This is the peak of the process's whole run, so it takes in the earlier measurements.
    std::printf("peak memory: %.1f MB\n", megabytes("VmHWM:"));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    installAppearance();

    OpenEditor editor;
    const QStringList skins{writeSkin(editor.folder, "10", OptionValue::Off),
                            writeSkin(editor.folder, "20", OptionValue::On)};
    // measureRebuild takes its picture paths from the editor's configuration, so a skin with
    // pictures must be loaded first.
    editor.load(skins[1]);

    measureRebuild(editor);
    measureKeystroke(editor);
    measureLoad(editor, skins);
    measureMemory(editor);
    return 0;
}
