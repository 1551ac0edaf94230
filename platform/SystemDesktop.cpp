#include "platform/SystemDesktop.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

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
