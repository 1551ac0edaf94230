#pragma once

#include "editor/rules/SlotTables.h"

#include <QString>

enum Component : std::size_t { Red, Green, Blue };

/// The texts of a colour's three fields, by Component, exactly as typed.
using ColourEntry = std::array<QString, 3>;

/// The numbers are those of the files. Only a configuration file can make an option grayed.
enum class OptionValue { Off = 0, On = 1, Grayed = 2 };

/// What the editor's fields hold at one moment.
struct SkinConfiguration {
    std::array<QString, slotCount> imagePaths;
    std::array<ColourEntry, slotCount> colours;
    OptionValue displayColour = OptionValue::Off;
    OptionValue pushButton = OptionValue::Off;
    QString exportDirectory;

    bool operator==(const SkinConfiguration &) const = default;
};
