#pragma once

#include "editor/rules/SkinConfiguration.h"

#include <QCheckBox>

/// A check box that holds an OptionValue. It can be set to grayed, but no click makes it so.
class OptionBox : public QCheckBox
{
    Q_OBJECT

public:
    using QCheckBox::QCheckBox;

    OptionValue value() const;
    void setValue(OptionValue value);

protected:
    bool hitButton(const QPoint &place) const override;
    void nextCheckState() override;
    void initStyleOption(QStyleOptionButton *option) const override;
};
