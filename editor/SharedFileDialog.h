#pragma once

#include "platform/Desktop.h"

/// One file dialog for several operations: each use offers the path that any of them chose last.
class SharedFileDialog
{
public:
    SharedFileDialog(Desktop &desktop, QWidget *owner) : m_desktop(desktop), m_owner(owner) {}

    /// The full path chosen, or nothing if the person cancels.
    std::optional<QString> choose(Desktop::FileUse use);

private:
    Desktop &m_desktop;
    QWidget *m_owner;
    QString m_lastPath;
};
