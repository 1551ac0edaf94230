#include "platform/Appearance.h"

#include "platform/Fonts.h"

#include <QApplication>
#include <QIcon>
#include <QWidget>

void installAppearance()
{
    Q_INIT_RESOURCE(pictures);
    // Desktop styles pad their controls differently, and the layouts have no pixel to spare.
    QApplication::setStyle("Fusion");
    installFonts();

    QIcon icon(":/pictures/icon.png");
    icon.addFile(":/pictures/icon-large.png");
    QApplication::setWindowIcon(icon);
}

void makeFixedWindow(QWidget &window)
{
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint);
    fitFonts(window);
    // Only a window with a menu bar has a layout, which adds the bar to the client area.
    window.setFixedSize(window.layout() ? window.sizeHint() : window.size());
}

void setColour(QWidget &widget, QPalette::ColorRole role, const QColor &colour)
{
    QPalette palette = widget.palette();
    palette.setColor(role, colour);
    widget.setPalette(palette);
}
