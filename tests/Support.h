#pragma once

#include "editor/EditorWindow.h"
#include "editor/rules/RandomColours.h"
#include "platform/Desktop.h"

#include <QImage>
#include <QTemporaryDir>
#include <QUrl>

#include <deque>

/// Answers dialogs from prepared lists and records what it was asked.
class FakeDesktop : public Desktop
{
public:
    /// Once these run out, a file dialog is cancelled and a question is answered with No.
    std::deque<QString> pathsToChoose;
    std::deque<bool> answers;

    /// "open <offered path>", "save <offered path>", "ask <title> <question>", "browse <address>",
    /// or the text of a message.
    QStringList log;

    std::optional<QString> chooseFile(QWidget *, FileUse use, const QString &offeredPath) override;
    void showMessage(QWidget *, const QString &text) override;
    bool askYesOrNo(QWidget *, const QString &title, const QString &question) override;
    void openInBrowser(const QUrl &address) override;
};

/// A temporary directory. Paths have native separators; a fixture that cannot be made is fatal.
class Folder
{
public:
    QString path() const;
    QString path(const QString &name) const;
    QStringList names() const;

    /// "<unreadable>" if there is no such file.
    QByteArray read(const QString &name) const;

    // These return the path of what they made.
    QString write(const QString &name, const QByteArray &bytes) const;
    QString writePicture(const QString &name, QSize size, const QColor &colour) const;
    QString makeDirectory(const QString &name) const;

    /// Paths that exist but are no regular files: a pipe (on Unix only), a directory, a device.
    QStringList makeIrregularFiles() const;

private:
    QTemporaryDir m_directory;
};

/// A picture of one colour as the content of a file.
QByteArray pictureBytes(QSize size, const QColor &colour, const char *format = "bmp");

/// The control of that name, or element `index` of the array of that name.
template <typename Control = QWidget>
Control &control(const QObject &window, const char *name, qsizetype index = 0)
{
    const QList<Control *> found = window.findChildren<Control *>(name);
    if (index >= found.size())
        qFatal("There is no control %s(%d)", name, int(index));
    return *found[index];
}

/// The colour that `widget` and whatever is in it show at `place`.
QColor colourAt(QWidget &widget, QPoint place);

/// An editor window on screen, with a folder of its own as the application directory.
struct OpenEditor {
    OpenEditor();

    void click(const char *button, qsizetype index = 0);
    void trigger(const char *menuItem);
    void chooseImage(qsizetype slot, const QString &path);
    void load(const QString &path);
    void setColourTexts(qsizetype slot, const ColourEntry &entry);
    QString definitionView() const;

    /// The number of rebuilds since the last call, by the times that the view was filled.
    int takeRebuilds();

    Folder folder;
    FakeDesktop desktop;
    RandomColours randomColours;
    EditorWindow window{desktop, randomColours, folder.path()};

private:
    int m_rebuilds = 0;
};

#ifdef Q_OS_UNIX
/// While one exists, no file can grow beyond `bytes`: a full disk that stops root too.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(unsigned long bytes);
    ~FileSizeLimit();
    Q_DISABLE_COPY_MOVE(FileSizeLimit)

private:
    unsigned long m_formerLimit;
};
#endif
