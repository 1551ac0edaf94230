/*
 * Fixes the order of the picture and colour slots, which index both these tables and the arrays of
 * SkinConfiguration. The configuration file stores its texts in this order without names, so
 * moving a slot changes what existing files mean.
 */
#pragma once

#include <array>
#include <cstddef>

inline constexpr std::size_t slotCount = 8;

/// One of the skin's pictures.
struct ImageSlot {
    // Each enumerator is the position of its row in imageSlots, so the two must change together.
    enum Index : std::size_t {
        Background,
        Button,
        Numbers,
        PlayOptions,
        Status,
        VolumeSlider,
        VolumeTrack,
        ButtonPushed,
    };

    const char *label;
    bool italic;
    // skinDefinition() spells the picture names itself, so a new name here needs one there.
    const char *packageFileName;
};

inline constexpr std::array<ImageSlot, slotCount> imageSlots{{
    {"Background", false, "back_full.bmp"},
    {"Button", false, "button.bmp"},
    {"Numbers", false, "Number.bmp"},
    {"Play Options", false, "playopt.bmp"},
    {"Status", true, "Status.bmp"},
    {"Volume Slider", false, "vol_slider.bmp"},
    {"Volume Track", false, "vol_track.bmp"},
    {"Button (Pushed)", true, "button_push.bmp"},
}};

/// One of the skin's colours.
struct ColourSlot {
    // The order follows colourSlots; skinDefinition() sets its own and puts Display first.
    enum Index : std::size_t {
        PeekLeft,
        PeekRight,
        Slider,
        PlaylistBackground,
        PlaylistForeground,
        InfoText,
        TitleText,
        Display,
    };

    const char *label;
    bool italic;
    const char *definitionKey;
};

inline constexpr std::array<ColourSlot, slotCount> colourSlots{{
    {"Peek (Left)", false, "PeekColorL"},
    {"Peek (Right)", false, "PeekColorR"},
    {"Slider", false, "SeekColor"},
    {"Playlist Background", false, "PlaylistBackColor"},
    {"Playlist Foreground (Text)", false, "PlaylistTextColor"},
    {"Info Text", false, "InfoColor"},
    {"Title Text", false, "TitleColor"},
    {"Display", true, "DispColor"},
}};
