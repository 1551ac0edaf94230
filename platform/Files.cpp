#include "platform/Files.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>

#include <array>

namespace {

/// Opening a pipe would block, and renaming over a device would destroy it.
bool isRegularOrAbsent(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() || !info.exists();
}

} // namespace

QString joinPath(const QString &directory, const QString &name)
{
    return directory + QDir::separator() + name;
}

bool openRegularFile(QFile &file)
{
    // Qt passes the program's own resources off as files, and Windows its devices until opened.
    const QFileInfo info(file);
    return info.isNativePath() && info.isFile() && file.open(QIODevice::ReadOnly) &&
           !file.isSequential();
}

void writeScratchFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (isRegularOrAbsent(path) && file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

bool writeFileSafely(const QString &path, const QByteArray &bytes)
{
    auto staged = StagedFile::fromBytes(path, bytes);
    return staged && staged->commit();
}

StagedFile::StagedFile(const QString &target) : m_file(std::make_unique<QSaveFile>(target)) {}

std::optional<StagedFile> StagedFile::fromBytes(const QString &target, const QByteArray &bytes)
{
    QBuffer content;
    content.setData(bytes);
    content.open(QIODevice::ReadOnly);
    return fromDevice(target, content);
}

std::optional<StagedFile> StagedFile::fromFile(const QString &target, const QString &source)
{
    QFile content(source);
    if (!openRegularFile(content))
        return std::nullopt;
    return fromDevice(target, content);
}

std::optional<StagedFile> StagedFile::fromDevice(const QString &target, QIODevice &content)
{
    StagedFile staged(target);
    QSaveFile &file = *staged.m_file;
    if (!isRegularOrAbsent(target) || !file.open(QIODevice::WriteOnly))
        return std::nullopt;

    std::array<char, 64 * 1024> chunk;
    while (const qint64 size = content.read(chunk.data(), std::ssize(chunk))) {
        if (size < 0 || file.write(chunk.data(), size) != size)
            return std::nullopt;
    }
    // QSaveFile::commit() overlooks a failure of its own flush and would install a short file.
    if (!file.flush())
        return std::nullopt;
    return staged;
}

bool StagedFile::commit()
{
    return m_file->commit();
}
