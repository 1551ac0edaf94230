#pragma once

#include <QFile>
#include <QSaveFile>

#include <memory>
#include <optional>

/// `directory`, the platform's separator and `name`, with nothing tested or normalised.
QString joinPath(const QString &directory, const QString &name);

/// Opens `file` for reading if it is a regular file. A directory, pipe or device fails at once.
[[nodiscard]] bool openRegularFile(QFile &file);

/// Rewrites a file that nothing depends on: quickly, in place, and silent about failure.
void writeScratchFile(const QString &path, const QByteArray &bytes);

/// Replaces or creates a file whole, or fails and leaves it as it was.
[[nodiscard]] bool writeFileSafely(const QString &path, const QByteArray &bytes);

/// New content for a regular file, written out in full beside it. The file changes only on
/// commit(); without one, nothing is left behind.
class StagedFile
{
public:
    static std::optional<StagedFile> fromBytes(const QString &target, const QByteArray &bytes);
    static std::optional<StagedFile> fromFile(const QString &target, const QString &source);

    [[nodiscard]] bool commit();

private:
    explicit StagedFile(const QString &target);
    static std::optional<StagedFile> fromDevice(const QString &target, QIODevice &content);

    std::unique_ptr<QSaveFile> m_file;
};
