#pragma once

class QWidget;

/// Sets the program's font, and names stand-ins of like metrics for the fonts of the layouts.
void installFonts();

/// Makes the texts of a finished window suit its fixed geometry: font sizes become pixels, and a
/// label whose text would be cut off is set a little narrower.
void fitFonts(QWidget &window);
