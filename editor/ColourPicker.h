#pragma once

#include <QWidget>

#include <array>
#include <memory>

class QScrollBar;

namespace Ui {
class ColourPicker;
}

/// Three scroll bars that hold one colour, with a swatch and a readout that follow them.
class ColourPicker : public QWidget
{
    Q_OBJECT

public:
    explicit ColourPicker(QWidget *parent);
    ~ColourPicker() override;

    QColor colour() const;

    /// Sets the red, the green and the blue bar in turn, each to at most pickerMaximum.
    void ApplyColourPreset(int red, int green, int blue);

private:
    void UpdateColourPreview();

    std::unique_ptr<Ui::ColourPicker> ui;
    std::array<QScrollBar *, 3> VScroll1;
};
