/*
 * Keeps the components of one colour slot as texts in line edits. entry() reads them back, and
 * showColour() derives the tint of the label and the button from them. The row does not tint
 * itself when a text changes: it emits entryChanged, and its owner calls showColour().
 */
#include "editor/ColourRow.h"

#include "editor/rules/ComponentText.h"
#include "platform/Appearance.h"
#include "ui_ColourRow.h"

#include <utility>

ColourRow::ColourRow(const ColourSlot &slot, QWidget *parent)
    : SlotRow(parent),
      ui(std::make_unique<Ui::ColourRow>())
{
    ui->setupUi(this);
    nameAfterSlot(*ui->ColourLabels, slot.label, slot.italic);

    m_fields = {ui->ColRED, ui->ColGreen, ui->ColBlue};
    for (QLineEdit *field : m_fields) {
        // QLineEdit also reports a selection that is typed over with the same text.
        connect(field, &QLineEdit::textChanged, this,
                [this, before = QString()](const QString &text) mutable {
                    // Each field has its own `before`, which starts empty: a first "0" is
                    // reported, and a second one is not.
                    if (std::exchange(before, text) != text)
                        emit entryChanged();
                });
    }
    connect(ui->APLYCOL, &QPushButton::clicked, this, &ColourRow::applyClicked);
}

ColourRow::~ColourRow() = default;

ColourEntry ColourRow::entry() const
{
    return {m_fields[Red]->text(), m_fields[Green]->text(), m_fields[Blue]->text()};
}

void ColourRow::setText(Component component, const QString &text)
{
    m_fields[component]->setText(text);
}

void ColourRow::showColour()
{
    // If the texts yield no colour, the last tint stays.
    if (const auto colour = screenColour(entry())) {
        setColour(*ui->ColourLabels, QPalette::WindowText, *colour);
        ui->APLYCOL->setBackColour(*colour);
    }
}
