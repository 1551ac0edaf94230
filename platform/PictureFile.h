#pragma once

#include <QImage>

#include <optional>

/// Reads a BMP, PNG, JPEG or GIF picture afresh, going by the file's content and never by its name.
/// An empty path gives the empty picture. Anything else that is not a regular file holding a whole
/// picture of a sane size gives nothing.
std::optional<QImage> loadPicture(const QString &path);
