/*
 * Builds the skin definition as a list of entries joined by line ends. The helpers return an entry
 * without its line end, and an empty one still takes up a line.
 */
#include "editor/rules/SkinDefinition.h"

#include "editor/rules/ComponentText.h"

#include <QByteArrayList>

namespace {

// On gives two lines in one entry, which makes 20 lines instead of 19; a grayed option gives an
// empty line.
QByteArray buttonLines(OptionValue pushButton)
{
    if (pushButton == OptionValue::Off)
        return "button=button.bmp";
    if (pushButton == OptionValue::On)
        return "ButtonNormal=button.bmp\r\nButtonPush=button_push.bmp";
    return {};
}

// The texts "300", "12abc" and "" give 300,12,0 after the key: nothing is limited to 255. One
// number too large to hold empties the whole line.
QByteArray colourLine(const SkinConfiguration &configuration, ColourSlot::Index slot)
{
    QByteArrayList numbers;
    for (const QString &text : configuration.colours[slot]) {
        const auto number = leadingNumberText(text);
        if (!number)
            return {};
        numbers << number->toLatin1();
    }
    return QByteArray(colourSlots[slot].definitionKey) + '=' + numbers.join(',');
}

} // namespace

QByteArray skinDefinition(const SkinConfiguration &configuration)
{
    // The odd letter case of some keys and names is part of the format.
    const QByteArrayList lines{
        "[GSPlayer Skin PocketPC]",
        "Version=2",
        "Background=BACK_fULL.bmp",
        "Number=Number.bmp",
        buttonLines(configuration.pushButton),
        "Status=Status.bmp",
        "PlayOption=playopt.bmp",
        "Disp=" + QByteArray::number(int(configuration.displayColour)),
        colourLine(configuration, ColourSlot::Display),
        colourLine(configuration, ColourSlot::PeekLeft),
        colourLine(configuration, ColourSlot::PeekRight),
        colourLine(configuration, ColourSlot::InfoText),
        colourLine(configuration, ColourSlot::TitleText),
        colourLine(configuration, ColourSlot::Slider),
        "Playlist=1",
        colourLine(configuration, ColourSlot::PlaylistBackground),
        colourLine(configuration, ColourSlot::PlaylistForeground),
        "VolumeSlider=vol_slider.bmp",
        "VolumeTrack=vol_track.bmp",
    };
    // join() puts line ends only between entries, so the last one needs its own.
    return lines.join("\r\n") + "\r\n";
}
