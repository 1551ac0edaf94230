#pragma once

#include <QString>

#include <optional>

class QUrl;
class QWidget;

/// What a window asks of the person and of their desktop. Dialogs are modal over `owner`.
class Desktop
{
public:
    enum class FileUse { Open, Save };

    virtual ~Desktop() = default;

    /// The full path chosen, with native separators, or nothing if the person cancels.
    /// `offeredPath` may be empty. Open accepts a missing file; Save asks before replacing one.
    virtual std::optional<QString> chooseFile(QWidget *owner, FileUse use,
                                              const QString &offeredPath) = 0;

    /// Shows `text` under the program's name, with an OK button alone.
    virtual void showMessage(QWidget *owner, const QString &text) = 0;

    /// True for Yes. The question cannot be dismissed without an answer.
    virtual bool askYesOrNo(QWidget *owner, const QString &title, const QString &question) = 0;

    /// Hands `address` to the browser, without waiting for it or reporting a failure.
    virtual void openInBrowser(const QUrl &address) = 0;
};
