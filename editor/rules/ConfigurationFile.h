#pragma once

#include "editor/rules/SkinConfiguration.h"

#include <optional>

// A configuration file holds 34 items in the local 8-bit encoding: eight image paths, eight red,
// eight green and eight blue texts, then the two options. It does not hold the export directory.

/// Replaces the file whole, or fails and leaves it as it was. The format has no escapes, so a
/// configuration that would not read back the same is a failure too.
[[nodiscard]] bool writeConfigurationFile(const QString &path,
                                          const SkinConfiguration &configuration);

/// Gives nothing unless all 34 items are there, valid and free of zero bytes. What follows them is
/// not read.
std::optional<SkinConfiguration> readConfigurationFile(const QString &path);
