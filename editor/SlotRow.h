#pragma once

#include <QWidget>

class QLabel;

/// What the rows of the image slots and of the colour slots have in common.
class SlotRow : public QWidget
{
    Q_OBJECT

public:
    /// Moves the row to where row `index` stands in a grid that starts at its parent's corner.
    void placeInGrid(std::size_t index);

protected:
    using QWidget::QWidget;

    /// Puts the slot's name on `label`, and for "%1" in the accessible names of the row's controls.
    void nameAfterSlot(QLabel &label, const QString &name, bool italic);
};
