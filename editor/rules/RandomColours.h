#pragma once

#include <QColor>

#include <random>

/// A draw from [0, 1) as a component from 0 to pickerMaximum, halves rounded to even.
int randomComponent(float draw);

/// A sequence of colours that is never seeded: it is the same in every run and on every platform.
class RandomColours
{
public:
    /// Draws red, then green, then blue.
    QColor next();

private:
    int nextComponent();

    std::mt19937 m_generator;
};
