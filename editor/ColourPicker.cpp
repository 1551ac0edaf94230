/*
 * Joins three scroll bars into one colour. A bar that moves, by hand or through
 * ApplyColourPreset(), runs UpdateColourPreview(), which reads all three bars back through
 * colour() and renews the swatch and the readout.
 */
#include "editor/ColourPicker.h"

#include "editor/rules/PickerRange.h"
#include "editor/rules/SkinConfiguration.h"
#include "platform/Appearance.h"
#include "ui_ColourPicker.h"

#include <QApplication>
#include <QFocusFrame>

ColourPicker::ColourPicker(QWidget *parent)
    : QWidget(parent),
      ui(std::make_unique<Ui::ColourPicker>())
{
    ui->setupUi(this);

    VScroll1 = {ui->VScroll1_0, ui->VScroll1_1, ui->VScroll1_2};
    for (QScrollBar *bar : VScroll1) {
        bar->setObjectName("VScroll1"); // A layout file cannot repeat a name.
        bar->setMaximum(pickerMaximum);
        connect(bar, &QScrollBar::valueChanged, this, &ColourPicker::UpdateColourPreview);
    }

    // A scroll bar does not show by itself that it has the focus.
    auto *focusFrame = new QFocusFrame(this);
    // The frame follows the focus among the bars. Given null, it hides, as when the focus leaves
    // the picker or the whole application.
    connect(qApp, &QApplication::focusChanged, focusFrame,
            [this, focusFrame](QWidget *, QWidget *focused) {
                focusFrame->setWidget(isAncestorOf(focused) ? focused : nullptr);
            });
}

ColourPicker::~ColourPicker() = default;

QColor ColourPicker::colour() const
{
    return {VScroll1[Red]->value(), VScroll1[Green]->value(), VScroll1[Blue]->value()};
}

void ColourPicker::ApplyColourPreset(int red, int green, int blue)
{
    // Each bar that really moves updates the preview at once, so a step from black to yellow shows
    // red on the way.
    VScroll1[Red]->setValue(red);
    VScroll1[Green]->setValue(green);
    VScroll1[Blue]->setValue(blue);
}

void ColourPicker::UpdateColourPreview()
{
    const QColor picked = colour();
    setColour(*ui->COLPREV, QPalette::Window, picked);
    ui->COLPREVT->setText(
        QString("R:%1,G:%2,B:%3").arg(picked.red()).arg(picked.green()).arg(picked.blue()));
}
