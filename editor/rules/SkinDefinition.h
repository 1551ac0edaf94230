#pragma once

#include "editor/rules/SkinConfiguration.h"

#include <QByteArray>

/// The text that tells the player a skin's pictures and colours: 19 or 20 lines of ASCII, each
/// ended by CR LF. A line whose value cannot be built is left empty.
QByteArray skinDefinition(const SkinConfiguration &configuration);
