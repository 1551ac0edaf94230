/*
 * Translates between the check states of a QCheckBox and an OptionValue, and gives the grayed
 * state its own behaviour under clicks and its own look.
 */
#include "editor/OptionBox.h"

#include <QStyleOptionButton>

OptionValue OptionBox::value() const
{
    if (checkState() == Qt::PartiallyChecked)
        return OptionValue::Grayed;
    return isChecked() ? OptionValue::On : OptionValue::Off;
}

void OptionBox::setValue(OptionValue value)
{
    if (value == OptionValue::Grayed)
        setCheckState(Qt::PartiallyChecked);
    else
        setCheckState(value == OptionValue::On ? Qt::Checked : Qt::Unchecked);
}

bool OptionBox::hitButton(const QPoint &place) const
{
    return rect().contains(place); // Also beyond the end of the caption.
}

void OptionBox::nextCheckState()
{
    // Off becomes On, while On and Grayed both become Off. A grayed box therefore needs two clicks
    // to become On, and no click brings the gray back.
    setValue(value() == OptionValue::Off ? OptionValue::On : OptionValue::Off);
}

void OptionBox::initStyleOption(QStyleOptionButton *option) const
{
    QCheckBox::initStyleOption(option);
    if (value() == OptionValue::Grayed) {
        // A gray check mark, where the style would draw a square.
        option->state = (option->state & ~QStyle::State_NoChange) | QStyle::State_On;
        option->palette.setColor(QPalette::Text, Qt::gray);
        option->palette.setColor(QPalette::Base, Qt::lightGray);
    }
}
