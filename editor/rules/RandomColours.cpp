#include "editor/rules/RandomColours.h"

#include "editor/rules/PickerRange.h"

#include <cmath>

int randomComponent(float draw)
{
    return int(std::nearbyint(draw * float(pickerMaximum)));
}

QColor RandomColours::next()
{
    const int red = nextComponent();
    const int green = nextComponent();
    const int blue = nextComponent();
    return {red, green, blue};
}

int RandomColours::nextComponent()
{
    // The standard distributions differ between libraries; the generator's top 24 bits do not.
    return randomComponent(float(m_generator() >> 8) * 0x1p-24f);
}
