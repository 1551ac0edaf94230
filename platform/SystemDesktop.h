#pragma once

#include "platform/Desktop.h"

/// The real desktop: the system's dialogs and its default browser.
class SystemDesktop final : public Desktop
{
public:
    std::optional<QString> chooseFile(QWidget *owner, FileUse use,
                                      const QString &offeredPath) override;
    void showMessage(QWidget *owner, const QString &text) override;
    bool askYesOrNo(QWidget *owner, const QString &title, const QString &question) override;
    void openInBrowser(const QUrl &address) override;
};
