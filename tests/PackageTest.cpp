/*
 * Calls writeSkinPackage on folders prepared for each case and checks its two results: the list of
 * files that could not be written, and what the folder holds afterwards. The list names the
 * definition first and then the pictures in slot order. Failures are provoked by directories that
 * bear a target's name, missing or irregular sources, a limit on file sizes and an open file.
 * Throughout, an earlier file must survive a failure and no partial file may be left behind.
 */
#include "editor/rules/SkinDefinition.h"
#include "editor/rules/SkinPackage.h"
#include "tests/Support.h"

#include <QTest>

class PackageTest : public QObject
{
    Q_OBJECT

    static SkinConfiguration skinFor(const QString &directory, const QStringList &pictures)
    {
        SkinConfiguration skin;
        // The pictures fill the slots from the first on, so their place in the list decides the
        // name they get in the package. There must be no more of them than slots; the remaining
        // slots keep their empty paths.
        std::ranges::copy(pictures, skin.imagePaths.begin());
        skin.exportDirectory = directory;
        return skin;
    }

private slots:
    void writesNineFilesByteForByte()
    {
        // Listed in slot order: picture 0 becomes back_full.bmp, picture 7 button_push.bmp.
        const QStringList names{"back_full.bmp", "button.bmp",     "Number.bmp",
                                "playopt.bmp",   "Status.bmp",     "vol_slider.bmp",
                                "vol_track.bmp", "button_push.bmp"};
        const auto contentOf = [](const QString &name) {
            // A zero byte, both kinds of line end and a byte beyond ASCII would show a copy made
            // as text. The length 5 is given because the zero would otherwise end the array at
            // once. For button.bmp this makes 15 * 9000 = 135,000 bytes, fewer than the 200,000
            // already in the package, so a target that was not cut short would show too.
            return (name.toLatin1() + QByteArray("\0\r\n\n\xFF", 5)).repeated(9000);
        };
        const Folder sources, package;
        QStringList pictures;
        for (const QString &name : names)
            pictures << sources.write(name + ".jpg", contentOf(name));
        package.write("button.bmp", QByteArray(200'000, 'x'));

        // The directory ends in a separator here and has none in the other tests; both forms must
        // work.
        const SkinConfiguration skin = skinFor(package.path() + QDir::separator(), pictures);
        QCOMPARE(writeSkinPackage(skin), QStringList());

        QStringList expectedNames = names + QStringList{"SKIN.GPS"};
        expectedNames.sort();
        QCOMPARE(package.names(), expectedNames);
        QCOMPARE(package.read("SKIN.GPS"), skinDefinition(skin));
        for (const QString &name : names)
            QCOMPARE(package.read(name), contentOf(name));
    }

    void picturesMayComeFromThePackageItself()
    {
        const Folder package;
        // The first two pictures swap names, the third is its own target and the fourth is the
        // very file that the definition replaces. The sources therefore have to be secured before
        // the first target is overwritten.
        const SkinConfiguration skin = skinFor(
            package.path(), {package.write("button.bmp", "A"), package.write("back_full.bmp", "B"),
                             package.write("Number.bmp", "C"), package.write("SKIN.GPS", "D")});
        // A picture that is already in its place must not fail because its file is read-only.
        QFile::setPermissions(package.path("Number.bmp"), QFile::ReadOwner);

        QCOMPARE(writeSkinPackage(skin), QStringList());
        QCOMPARE(package.read("back_full.bmp") + package.read("button.bmp") +
                     package.read("Number.bmp") + package.read("playopt.bmp"),
                 "ABCD");
    }

    void aPictureWhoseCopyFailedIsNotGivenUp()
    {
        const Folder sources, package;
        package.makeDirectory("back_full.bmp");
        // A directory blocks back_full.bmp, so A exists only in button.bmp and that file must
        // stay. B then cannot move there, so Number.bmp must stay as well and C is refused. D
        // depends on none of these and is written.
        const SkinConfiguration skin = skinFor(
            package.path(), {package.write("button.bmp", "A"), package.write("Number.bmp", "B"),
                             sources.write("numbers", "C"), sources.write("options", "D")});

        QCOMPARE(writeSkinPackage(skin),
                 QStringList({"back_full.bmp", "button.bmp", "Number.bmp"}));
        QCOMPARE(package.read("button.bmp") + package.read("Number.bmp") +
                     package.read("playopt.bmp"),
                 "ABD");
        // The definition, the blocking directory and three pictures; no temporary file is left.
        QCOMPARE(package.names().size(), 5);
    }

    void aFailureStopsNoOtherFile()
    {
        const Folder sources, package;
        const QString picture = sources.write("picture", "new");
        package.makeDirectory("SKIN.GPS");
        package.write("back_full.bmp", "earlier");
        package.write("button.bmp", "earlier");
        package.makeDirectory("Number.bmp");

        // In slot order: a source that does not exist, an empty path, a target blocked by a
        // directory, a source missing from the package itself, and a good picture. The empty path
        // is skipped and not reported, and the file already under that name stays.
        const SkinConfiguration skin =
            skinFor(package.path(),
                    {sources.path("missing"), "", picture, package.path("playopt.bmp"), picture});
        QCOMPARE(writeSkinPackage(skin),
                 QStringList({"SKIN.GPS", "back_full.bmp", "Number.bmp", "playopt.bmp"}));
        QCOMPARE(package.read("back_full.bmp"), "earlier");
        QCOMPARE(package.read("button.bmp"), "earlier");
        QCOMPARE(package.read("Status.bmp"), "new");
        QCOMPARE(package.names().size(), 5);
    }

    void onlyRegularFilesAreCopied()
    {
        const Folder sources, package;
        // Anything but a regular file counts as a failed picture, while the definition is still
        // written.
        for (const QString &source : sources.makeIrregularFiles())
            QCOMPARE(writeSkinPackage(skinFor(package.path(), {source})),
                     QStringList{"back_full.bmp"});
        QCOMPARE(package.names(), QStringList{"SKIN.GPS"});
    }

    void anUnusableDirectoryGetsNothing()
    {
        const Folder folder;
        const QString picture = folder.write("picture", "new");
        // An empty name, a directory that does not exist and a regular file. The empty name must
        // not mean the current directory, and the missing one must not be created.
        for (const QString &directory : {QString(), folder.path("missing"), picture}) {
            QCOMPARE(writeSkinPackage(skinFor(directory, {"", picture})),
                     QStringList({"SKIN.GPS", "button.bmp"}));
        }
        QCOMPARE(folder.names(), QStringList{"picture"});
    }

    void aCopyThatFailsPartWayLeavesTheEarlierFile()
    {
#ifdef Q_OS_UNIX
        const Folder sources, package;
        package.write("back_full.bmp", "earlier");
        package.write("button.bmp", "earlier");
        // The small file fails only when its buffer is flushed, the large one while it is written.
        const SkinConfiguration skin =
            skinFor(package.path(), {sources.write("small", QByteArray(2000, 'x')),
                                     sources.write("large", QByteArray(200'000, 'x'))});
        // The limit lives only as long as this function, so that it does not affect the checks
        // below or later tests.
        const QStringList notWritten = [&] {
            const FileSizeLimit limit(1000);
            return writeSkinPackage(skin);
        }();

        QCOMPARE(notWritten, QStringList({"back_full.bmp", "button.bmp"}));
        QCOMPARE(package.read("back_full.bmp"), "earlier");
        QCOMPARE(package.read("button.bmp"), "earlier");
        // Neither failed copy may leave its unfinished file beside the earlier ones.
        QCOMPARE(package.names(), QStringList({"SKIN.GPS", "back_full.bmp", "button.bmp"}));
#else
        QSKIP("Needs a limit on file sizes");
#endif
    }

    void aTargetInUseIsReportedAndKept()
    {
#ifdef Q_OS_WIN
        const Folder package;
        QFile inUse(package.write("back_full.bmp", "earlier"));
        QVERIFY(inUse.open(QIODevice::ReadOnly));

        // The two files are to swap names while one is held open. It cannot be replaced, so
        // button.bmp has to stay too, being the only place where its content exists.
        const SkinConfiguration swapped =
            skinFor(package.path(), {package.write("button.bmp", "other"), inUse.fileName()});
        QCOMPARE(writeSkinPackage(swapped), QStringList({"back_full.bmp", "button.bmp"}));
        QCOMPARE(package.read("button.bmp"), "other");
        QCOMPARE(package.read("back_full.bmp"), "earlier");
        QCOMPARE(package.names(), QStringList({"SKIN.GPS", "back_full.bmp", "button.bmp"}));
#else
        QSKIP("Only Windows locks open files");
#endif
    }
};

// Runs without a GUI application, so the rules tested here must not need one.
QTEST_GUILESS_MAIN(PackageTest)
#include "PackageTest.moc"
