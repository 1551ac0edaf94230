#include "platform/SystemDesktop.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>

namespace {

/// While the typed name is empty or a path to the folder on show, Qt 6.4's own dialog selects that
/// folder. It can then fail to let go of it, and refuses every file in it. A native dialog has
/// neither of these widgets.
void keepTypedFoldersUnselected(QFileDialog &dialog)
{
    auto *name = dialog.findChild<QLineEdit *>("fileNameEdit");
    auto *list = dialog.findChild<QListView *>("listView");
    if (!name || !list)
        return;
    QObject::connect(name, &QLineEdit::textChanged, list, [&dialog, list] {
        if (QFileInfo(dialog.selectedFiles().value(0)).isDir())
            list->clearSelection();
    });
}

} // namespace

std::optional<QString> SystemDesktop::chooseFile(QWidget *owner, FileUse use,
                                                 const QString &offeredPath)
{
    QFileDialog dialog(owner);
    dialog.setAcceptMode(use == FileUse::Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({});
    if (!offeredPath.isEmpty()) {
        // A native dialog does not take its folder from the selected file.
        const QFileInfo offered(offeredPath);
        dialog.setDirectory(offered.absolutePath());
        dialog.selectFile(offered.absoluteFilePath());
    }
    keepTypedFoldersUnselected(dialog);

    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
}

void SystemDesktop::showMessage(QWidget *owner, const QString &text)
{
    QMessageBox(QMessageBox::NoIcon, "Corvane", text, QMessageBox::Ok, owner).exec();
}

bool SystemDesktop::askYesOrNo(QWidget *owner, const QString &title, const QString &question)
{
    QMessageBox box(QMessageBox::Question, title, question, QMessageBox::NoButton, owner);
    QPushButton *yes = box.addButton("&Yes", QMessageBox::YesRole);
    // Qt would take Escape and the close box for a standard No button. In this role they have no
    // button to stand for, and do nothing.
    box.addButton("&No", QMessageBox::DestructiveRole);
    box.setDefaultButton(yes);
    box.exec();
    return box.clickedButton() == yes;
}

void SystemDesktop::openInBrowser(const QUrl &address)
{
    QDesktopServices::openUrl(address);
}
