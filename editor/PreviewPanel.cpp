/*
 * Draws the player from a configuration: show() matches slots to places by index, first the
 * pictures and then the colours. A caption takes its colour as text, any other colour place as
 * background. The constructor records the layout size of the Button place, because show() resizes
 * that place later.
 */
#include "editor/PreviewPanel.h"

#include "editor/rules/ComponentText.h"
#include "platform/Appearance.h"
#include "platform/PictureFile.h"
#include "ui_EditorWindow.h"

namespace {

/// A Button picture no taller than this is shown whole, however wide it is.
constexpr int thinButtonHeight = 7;

bool isCaption(const QWidget *place)
{
    return qobject_cast<const QLabel *>(place);
}

} // namespace

PreviewPanel::PreviewPanel(const Ui::EditorWindow &ui)
    : m_picturePlaces{ui.a, ui.b, ui.c, ui.d, ui.E, ui.f, ui.g},
      m_colourPlaces{ui.ca, ui.cb, ui.CC, ui.CDF, ui.ce, ui.cf, ui.CG},
      m_buttonLayoutSize(ui.b->size())
{
    // To the mouse, the rectangles are part of the panel and the captions are not.
    for (QWidget *place : m_colourPlaces) {
        place->setAttribute(isCaption(place) ? Qt::WA_NoMousePropagation
                                             : Qt::WA_TransparentForMouseEvents);
        place->setBackgroundRole(QPalette::Window);
        place->setForegroundRole(QPalette::WindowText);
    }
}

void PreviewPanel::show(const SkinConfiguration &configuration)
{
    for (std::size_t slot = 0; slot < m_picturePlaces.size(); ++slot) {
        if (const auto picture = loadPicture(configuration.imagePaths[slot])) {
            m_picturePlaces[slot]->setPicture(*picture);
            if (slot == ImageSlot::Button)
                m_picturePlaces[slot]->resize(buttonPlaceSize(picture->size()));
        }
    }

    for (std::size_t slot = 0; slot < m_colourPlaces.size(); ++slot) {
        QWidget *place = m_colourPlaces[slot];
        if (const auto colour = screenColour(configuration.colours[slot]))
            setColour(*place, isCaption(place) ? QPalette::WindowText : QPalette::Window, *colour);
    }
}

QSize PreviewPanel::buttonPlaceSize(QSize picture) const
{
    // An empty picture brings the place back to its layout size after an earlier resize.
    if (picture.isEmpty())
        return m_buttonLayoutSize;
    // Cuts only a picture that is both too wide and not thin. With a layout size of 50 by 20, 80
    // by 30 becomes 50 by 20, while 80 by 7 and 40 by 90 stay as they are.
    if (picture.width() > m_buttonLayoutSize.width() && picture.height() > thinButtonHeight)
        return picture.boundedTo(m_buttonLayoutSize);
    return picture;
}
