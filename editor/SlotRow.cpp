#include "editor/SlotRow.h"

#include <QLabel>

namespace {

constexpr int rowPitch = 16; // Less than a row's height: each overlaps the one above it.

} // namespace

void SlotRow::placeInGrid(std::size_t index)
{
    move(0, rowPitch * int(index));
}

void SlotRow::nameAfterSlot(QLabel &label, const QString &name, bool italic)
{
    label.setText(name);
    QFont labelFont = label.font();
    labelFont.setItalic(italic);
    label.setFont(labelFont);

    for (QWidget *control : findChildren<QWidget *>())
        control->setAccessibleName(control->accessibleName().replace("%1", name));
}
