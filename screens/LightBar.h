#pragma once

#include <QWidget>

#include <array>

/// A row of small bordered cells. They start in the bar's palette: Base inside, WindowText around.
class LightBar : public QWidget
{
    Q_OBJECT

public:
    static constexpr int cellCount = 36;

    explicit LightBar(QWidget *parent);

    void setCellColour(int index, const QColor &colour);

private:
    std::array<QWidget *, cellCount> led;
};
