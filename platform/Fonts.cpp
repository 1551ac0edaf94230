#include "platform/Fonts.h"

#include <QApplication>
#include <QLabel>

namespace {

constexpr double pixelsPerPoint = 96.0 / 72.0;
constexpr int narrowestStretch = 75;

void pinToPixels(QWidget &widget)
{
    QFont font = widget.font();
    if (font.pointSizeF() > 0) {
        font.setPixelSize(qRound(font.pointSizeF() * pixelsPerPoint));
        widget.setFont(font);
    }
}

bool holdsItsText(const QLabel &label)
{
    const QFontMetrics metrics(label.font());
    if (!label.wordWrap())
        return metrics.horizontalAdvance(label.text()) <= label.width();
    const QRect needed = metrics.boundingRect(label.rect(), Qt::TextWordWrap, label.text());
    // The last row of a line's box lies below its descenders.
    return needed.height() - 1 <= label.height();
}

void narrowToFit(QLabel &label)
{
    QFont font = label.font();
    for (int stretch = 99; stretch >= narrowestStretch && !holdsItsText(label); --stretch) {
        font.setStretch(stretch);
        label.setFont(font);
    }
}

} // namespace

void installFonts()
{
    QFont::insertSubstitutions("MS Sans Serif",
                               {"Microsoft Sans Serif", "Liberation Sans", "Arial"});
    QFont::insertSubstitutions("Arial Rounded MT Bold", {"Liberation Sans", "Arial"});
    QFont::insertSubstitution("Arial", "Liberation Sans");

    QFont font("MS Sans Serif");
    font.setPixelSize(qRound(8.25 * pixelsPerPoint));
    // Windows keeps this font as bitmaps, which do not scale, so a stand-in serves there too.
    font.setStyleStrategy(QFont::ForceOutline);
    // Full hinting would make a text's width depend on the desktop and on the screen's density.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    QApplication::setFont(font);
}

void fitFonts(QWidget &window)
{
    for (QWidget *widget : window.findChildren<QWidget *>()) {
        pinToPixels(*widget);
        if (auto *label = qobject_cast<QLabel *>(widget))
            narrowToFit(*label);
    }
}
