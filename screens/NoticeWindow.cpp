/*
 * Sets up a window without a timer, which stays until closed.
 */
#include "screens/NoticeWindow.h"

#include "platform/Appearance.h"
#include "ui_NoticeWindow.h"

NoticeWindow::NoticeWindow()
{
    Ui::NoticeWindow().setupUi(this);
    makeFixedWindow(*this);
}
