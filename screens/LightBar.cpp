/*
 * Builds the row of cells as child frames and recolours a single cell through its Base role.
 */
#include "screens/LightBar.h"

#include "platform/Appearance.h"

#include <QFrame>

namespace {

constexpr QSize cellSize(17, 9);
constexpr int cellPitch = 16; // Neighbours share their border.

} // namespace

LightBar::LightBar(QWidget *parent) : QWidget(parent)
{
    int left = 0;
    for (QWidget *&cell : led) {
        auto *frame = new QFrame(this);
        frame->setObjectName("led");
        frame->setGeometry(QRect(QPoint(left, 0), cellSize));
        frame->setFrameStyle(QFrame::Box);
        frame->setForegroundRole(QPalette::WindowText);
        frame->setBackgroundRole(QPalette::Base);
        frame->setAutoFillBackground(true);
        cell = frame;
        // The cells start at 0, 16, 32 and so on.
        left += cellPitch;
    }
}

void LightBar::setCellColour(int index, const QColor &colour)
{
    // An index outside 0 to 35 makes at() throw; a negative one turns into a huge std::size_t
    // first.
    setColour(*led.at(std::size_t(index)), QPalette::Base, colour);
}
