#pragma once

#include "editor/rules/SkinConfiguration.h"

#include <QStringList>

/// Writes "SKIN.GPS" and a copy of each chosen picture into the export directory, which must exist.
/// Each file is replaced whole or not at all, and one failure stops no other file, except that a
/// chosen picture whose copy failed is not given up.
/// Returns the names of the files that could not be written.
[[nodiscard]] QStringList writeSkinPackage(const SkinConfiguration &configuration);
