/*
 * Paints a push button by hand from a stored colour and an optional picture. The setters only
 * store a value and ask for a repaint, and paintEvent() then draws all layers from back to front.
 */
#include "editor/ColourButton.h"

#include <QPainter>
#include <qdrawutil.h>

namespace {

constexpr QMargins rim(3, 2, 3, 2);
constexpr QColor bevelLight(255, 255, 255, 150);
constexpr QColor bevelShade(0, 0, 0, 150);

} // namespace

ColourButton::ColourButton(QWidget *parent) : QPushButton(parent)
{
    setAutoDefault(true); // Enter presses the button that has the focus.
}

void ColourButton::setBackColour(const QColor &colour)
{
    m_backColour = colour;
    update();
}

void ColourButton::setPicture(const QPixmap &picture)
{
    m_picture = picture;
    update();
}

void ColourButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_backColour);

    // A button of 60 by 20 has a face of 54 by 16.
    const QRect face = rect() - rim;
    if (!m_picture.isNull()) {
        // The part taken has the size of the face and the centre of the picture, so a larger
        // picture is cropped evenly and not scaled.
        QRect middle = face;
        middle.moveCenter(m_picture.rect().center());
        painter.drawPixmap(face, m_picture, middle);
    }

    QPalette bevel;
    bevel.setColor(QPalette::Light, bevelLight);
    bevel.setColor(QPalette::Dark, bevelShade);
    qDrawShadePanel(&painter, rect(), bevel, isDown());

    painter.setPen(Qt::white);
    painter.drawText(isDown() ? rect().translated(1, 1) : rect(), Qt::AlignCenter, text());

    // Qt sets this attribute when the focus moves by keyboard, so a mere click draws no ring.
    if (hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
        // White dots on black show on any colour.
        const QRect ring = rect().adjusted(1, 1, -2, -2);
        painter.setPen(Qt::black);
        painter.drawRect(ring);
        painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
        painter.drawRect(ring);
    }
}
