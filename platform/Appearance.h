#pragma once

#include <QPalette>

class QWidget;

/// Gives the application the style, fonts and icon that the layouts are drawn for.
void installAppearance();

/// Finishes a window whose layout is set up: a fixed size, a title bar with a close box alone, and
/// texts that fit their boxes.
void makeFixedWindow(QWidget &window);

/// Sets one of a widget's colours, for active and inactive windows alike.
void setColour(QWidget &widget, QPalette::ColorRole role, const QColor &colour);
