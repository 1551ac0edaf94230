#pragma once

#include "editor/SlotRow.h"
#include "editor/rules/SkinConfiguration.h"

#include <memory>

class QLineEdit;

namespace Ui {
class ColourRow;
}

/// The label, the three component fields and the apply button of one colour slot.
class ColourRow : public SlotRow
{
    Q_OBJECT

public:
    ColourRow(const ColourSlot &slot, QWidget *parent);
    ~ColourRow() override;

    ColourEntry entry() const;
    void setText(Component component, const QString &text);

    /// Gives the label and the button the colour of the three texts, if they spell one.
    void showColour();

signals:
    /// A component's text has become a different one, by typing or by setText().
    void entryChanged();
    void applyClicked();

private:
    std::unique_ptr<Ui::ColourRow> ui;
    std::array<QLineEdit *, 3> m_fields;
};
