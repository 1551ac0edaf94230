/*
 * Drives the dialogs of SystemDesktop with simulated keys and checks what they return. Such a call
 * blocks in an event loop of its own until its dialog closes. A test therefore queues its keys
 * with inNextDialog first and makes the call afterwards, and the keys are pressed from within that
 * loop. Variables captured by reference carry what was seen back to the checks.
 */
#include "platform/SystemDesktop.h"
#include "tests/Support.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace {

/// Runs `action` on the modal dialog that the next call is about to open.
void inNextDialog(std::function<void(QWidget *dialog)> action)
{
    // The timer fires as soon as an event loop runs, which is the dialog's own if the caller opens
    // it straight away. The action is copied into the callback, because the parameter is gone by
    // then.
    QTimer::singleShot(0, [=] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!QTest::qWaitForWindowActive(dialog))
            qFatal("The dialog did not become active");
        action(dialog);
    });
}

} // namespace

class DialogsTest : public QObject
{
    Q_OBJECT

private slots:
    // The system's own dialogs are out of reach from inside the process; the journey covers them.
    void initTestCase() { QApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }

    void theQuestionClosesOnlyWithAnAnswer()
    {
        for (const auto &[key, answer] : {std::pair(Qt::Key_Return, true), {Qt::Key_N, false}}) {
            bool stayedOpen = false;
            // The key is captured as a copy of its own, since a structured binding cannot be
            // captured by name before C++20.
            inNextDialog([&stayedOpen, key = key](QWidget *box) {
                QTest::keyClick(box, Qt::Key_Escape);
                box->close();
                QTest::qWait(300); // Qt takes its time to press a button for a key.
                // Noted before the real answer is given, since the box is gone once askYesOrNo
                // returns.
                stayedOpen = box->isVisible();
                QTest::keyClick(box, key);
            });
            QCOMPARE(SystemDesktop().askYesOrNo(nullptr, "Title", "Question"), answer);
            QVERIFY(stayedOpen);
        }
    }

    void openingAcceptsAMissingFileBesideTheOfferedOne()
    {
        const Folder folder;
        QString offered;
        inNextDialog([&](QWidget *dialog) {
            // This is the object name of the field in Qt's own dialog, so the lookup depends on
            // native dialogs being off.
            auto &name = control<QLineEdit>(*dialog, "fileNameEdit");
            offered = name.text();
            name.selectAll();
            QTest::keyClicks(&name, "missing");
            QTest::keyClick(&name, Qt::Key_Return);
        });
        const auto chosen = SystemDesktop().chooseFile(nullptr, Desktop::FileUse::Open,
                                                       folder.write("picture.bmp", ""));
        QCOMPARE(offered, "picture.bmp");
        QCOMPARE(chosen.value_or("cancelled"), folder.path("missing"));
    }

    void aTypedNameOfAnExistingFileIsAccepted_data()
    {
        QTest::addColumn<QString>("keys");
        // The \b is typed as Backspace and empties the selected field, so the name is blank for a
        // moment. In the other row, the ./ briefly names the folder on show. These are the two
        // states that keepTypedFoldersUnselected deals with.
        QTest::newRow("after clearing the offered name") << "\btwo.bmp";
        QTest::newRow("as a path through the folder shown") << "./two.bmp";
    }

    void aTypedNameOfAnExistingFileIsAccepted()
    {
        QFETCH(QString, keys);
        const Folder folder;
        const QString wanted = folder.write("two.bmp", "");
        inNextDialog([&](QWidget *dialog) {
            auto &name = control<QLineEdit>(*dialog, "fileNameEdit");
            // At a person's speed, so that the dialog lists the folder and follows each key.
            QTest::qWait(200);
            name.selectAll();
            // The \r presses Return at the end, and each key is preceded by a pause of 50 ms.
            QTest::keyClicks(&name, keys + '\r', {}, 50);
            // A refused name leaves the dialog open. Closing it lets chooseFile return, so the
            // test fails with "cancelled" and does not hang.
            if (dialog->isVisible())
                dialog->close();
        });
        const auto chosen = SystemDesktop().chooseFile(nullptr, Desktop::FileUse::Open,
                                                       folder.write("one.bmp", ""));
        QCOMPARE(chosen.value_or("cancelled"), wanted);
    }

    void savingAsksBeforeItReplacesAFile()
    {
        const Folder folder;
        bool asked = false;
        inNextDialog([&](QWidget *dialog) {
            // Queued before Return is pressed, because that key opens the question, whose loop
            // then runs this action.
            inNextDialog([&](QWidget *box) {
                // The cast gives null for anything but a message box, so `asked` is true only for
                // a real question.
                asked = qobject_cast<QMessageBox *>(box);
                QTest::keyClick(box, Qt::Key_Escape);
            });
            QTest::keyClick(dialog, Qt::Key_Return);
            // Return comes back once the question has been dismissed. The file dialog is still
            // open then, and this Escape cancels it.
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        QVERIFY(!SystemDesktop().chooseFile(nullptr, Desktop::FileUse::Save,
                                            folder.write("picture.bmp", "")));
        QVERIFY(asked);
    }
};

QTEST_MAIN(DialogsTest)
#include "DialogsTest.moc"
