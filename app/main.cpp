/*
 * Starts Qt, sets the look, and hands control to runFlow() until the program is to end.
 */
#include "app/Flow.h"
#include "platform/Appearance.h"
#include "platform/SystemDesktop.h"

#include <QApplication>
#include <QDir>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    installAppearance();

    SystemDesktop desktop;
    runFlow(desktop, QDir::toNativeSeparators(QApplication::applicationDirPath()));
    return 0;
}
