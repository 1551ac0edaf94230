/*
 * Hands the last chosen path to the next dialog; cancelling keeps it.
 */
#include "editor/SharedFileDialog.h"

std::optional<QString> SharedFileDialog::choose(Desktop::FileUse use)
{
    auto path = m_desktop.chooseFile(m_owner, use, m_lastPath);
    if (path)
        m_lastPath = *path;
    return path;
}
