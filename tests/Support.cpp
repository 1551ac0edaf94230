/*
 * Implements the helpers that the tests share: a scripted desktop, a temporary folder, picture and
 * colour helpers, an editor window to operate, and a file size limit on Unix. A test queues
 * answers in `FakeDesktop`, acts through `OpenEditor`, and then reads the log, the folder or the
 * definition view. The editor window is given the fake desktop and the path of the folder, so its
 * dialogs are answered from the queues. Fixtures go through `require`, which aborts the whole run
 * when one cannot be made.
 */
#include "tests/Support.h"

#include "platform/Files.h"

#include <QAbstractButton>
#include <QAction>
#include <QBuffer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <utility>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#endif

namespace {

void require(bool done, const QString &what)
{
    if (!done)
        qFatal("Cannot make %s", qPrintable(what));
}

// The value is copied before `pop_front`, which destroys the element that `front` refers to.
template <typename Value>
std::optional<Value> takeFirst(std::deque<Value> &values)
{
    if (values.empty())
        return std::nullopt;
    const Value first = values.front();
    values.pop_front();
    return first;
}

} // namespace

std::optional<QString> FakeDesktop::chooseFile(QWidget *, FileUse use, const QString &offeredPath)
{
    // Logged before the queue is looked at, so a dialog that ends up cancelled is recorded too.
    log << (use == FileUse::Open ? "open " : "save ") + offeredPath;
    return takeFirst(pathsToChoose);
}

void FakeDesktop::showMessage(QWidget *, const QString &text)
{
    log << text;
}

bool FakeDesktop::askYesOrNo(QWidget *, const QString &title, const QString &question)
{
    log << "ask " + title + ' ' + question;
    return takeFirst(answers).value_or(false);
}

void FakeDesktop::openInBrowser(const QUrl &address)
{
    log << "browse " + address.toString();
}

QString Folder::path() const
{
    return QDir::toNativeSeparators(m_directory.path());
}

QString Folder::path(const QString &name) const
{
    return joinPath(path(), name);
}

QStringList Folder::names() const
{
    // Hidden entries count, so a leftover file whose name starts with a dot shows up. Pipes are
    // not listed on Unix, as that takes QDir::System.
    QStringList names =
        QDir(path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

QByteArray Folder::read(const QString &name) const
{
    QFile file(path(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : "<unreadable>";
}

QString Folder::write(const QString &name, const QByteArray &bytes) const
{
    // Opening truncates, so a name can be written again with other bytes. `file` closes on return,
    // before the caller can use the path.
    QFile file(path(name));
    require(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size(), name);
    return path(name);
}

QString Folder::writePicture(const QString &name, QSize size, const QColor &colour) const
{
    return write(name, pictureBytes(size, colour));
}

QString Folder::makeDirectory(const QString &name) const
{
    // `mkdir` also fails if the directory exists, so a name can be made only once in a folder.
    require(QDir().mkdir(path(name)), name);
    return path(name);
}

// Call this once per folder: the pipe and the directory have fixed names, and making either again
// is fatal.
QStringList Folder::makeIrregularFiles() const
{
#ifdef Q_OS_UNIX
    require(mkfifo(qPrintable(path("pipe")), 0600) == 0, "a pipe");
    return {path("pipe"), makeDirectory("directory"), "/dev/zero"};
#else
    return {makeDirectory("directory"), "NUL"};
#endif
}

QByteArray pictureBytes(QSize size, const QColor &colour, const char *format)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    QBuffer buffer;
    // A buffer has no file name to take the format from, so it must be given.
    require(picture.save(&buffer, format), format);
    return buffer.data();
}

QColor colourAt(QWidget &widget, QPoint place)
{
    // `grab` renders the widget with its children. On a scaled screen one point can become several
    // pixels, of which the first is taken.
    return widget.grab(QRect(place, QSize(1, 1))).toImage().pixelColor(0, 0);
}

OpenEditor::OpenEditor()
{
    // Connected once the window is built, so text set during its construction is not counted.
    QObject::connect(&control<QPlainTextEdit>(window, "FOUT"), &QPlainTextEdit::textChanged,
                     &window, [this] { ++m_rebuilds; });
    window.show();
    require(QTest::qWaitForWindowActive(&window), "the editor active");
}

void OpenEditor::click(const char *button, qsizetype index)
{
    // `click` does nothing on a disabled button, just as for a user.
    control<QAbstractButton>(window, button, index).click();
}

void OpenEditor::trigger(const char *menuItem)
{
    control<QAction>(window, menuItem).trigger();
}

void OpenEditor::chooseImage(qsizetype slot, const QString &path)
{
    // Set before the click, because the dialog is answered while the click is being handled.
    // Assigning also drops paths left from earlier.
    desktop.pathsToChoose = {path};
    click("Command1", slot);
}

void OpenEditor::load(const QString &path)
{
    desktop.pathsToChoose = {path};
    trigger("LCNFG");
}

void OpenEditor::setColourTexts(qsizetype slot, const ColourEntry &entry)
{
    // Each `setText` takes effect by itself, so the editor passes through mixtures of old and new
    // parts. It emits `textChanged` but not `textEdited`.
    control<QLineEdit>(window, "ColRED", slot).setText(entry[Red]);
    control<QLineEdit>(window, "ColGreen", slot).setText(entry[Green]);
    control<QLineEdit>(window, "ColBlue", slot).setText(entry[Blue]);
}

QString OpenEditor::definitionView() const
{
    return control<QPlainTextEdit>(window, "FOUT").toPlainText();
}

int OpenEditor::takeRebuilds()
{
    // After three fillings this gives 3, and 0 if called again at once. Call it before an action
    // to discard earlier rebuilds.
    return std::exchange(m_rebuilds, 0);
}

#ifdef Q_OS_UNIX
namespace {

rlim_t exchangeFileSizeLimit(rlim_t bytes)
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit changes. The hard limit stays, so the former value can be set again
    // without privileges.
    const rlim_t former = std::exchange(limit.rlim_cur, bytes);
    require(setrlimit(RLIMIT_FSIZE, &limit) == 0, "a file size limit");
    return former;
}

} // namespace

FileSizeLimit::FileSizeLimit(unsigned long bytes) : m_formerLimit(exchangeFileSizeLimit(bytes))
{
    // By default this signal kills the process when a write passes the limit. Ignored, it lets the
    // write fail with an error that the code under test can handle.
    std::signal(SIGXFSZ, SIG_IGN);
}

FileSizeLimit::~FileSizeLimit()
{
    // Puts back the limit found at construction, so nested limits must end in reverse order.
    exchangeFileSizeLimit(m_formerLimit);
}
#endif
