#pragma once

#include "editor/rules/SkinConfiguration.h"

#include <QSize>

class PictureBox;
class QWidget;

namespace Ui {
class EditorWindow;
}

/// The picture of the player: the panel `a` with the places in and over it. The places belong to
/// the editor's layout, because the Button place can grow beyond the panel.
class PreviewPanel
{
public:
    explicit PreviewPanel(const Ui::EditorWindow &ui);

    /// Loads every picture afresh and sets every colour. A place whose picture or colour cannot be
    /// read keeps what it shows.
    void show(const SkinConfiguration &configuration);

private:
    QSize buttonPlaceSize(QSize picture) const;

    // By slot; the last slot of either kind has no place.
    std::array<PictureBox *, slotCount - 1> m_picturePlaces;
    std::array<QWidget *, slotCount - 1> m_colourPlaces;
    QSize m_buttonLayoutSize;
};
