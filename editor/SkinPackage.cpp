/*
 * Writes a skin to the export directory in two phases: stagePackage() prepares the definition and
 * the pictures, then writeSkinPackage() commits them one by one. A failure does not stop the rest;
 * its file name goes into the returned list.
 */
#include "editor/SkinPackage.h"

#include "editor/SkinDefinition.h"
#include "platform/Files.h"

#include <QFileInfo>

#include <vector>

namespace {

constexpr char definitionFileName[] = "SKIN.GPS";

struct PackageFile {
    QString name;
    // Empty if there is nothing to commit; the name is then reported as not written.
    std::optional<StagedFile> staged;
};

// Finds a picture that already lies at its target, which the caller then leaves out. A missing
// source never counts as the same file.
bool isSameFile(const QString &source, const QString &target)
{
    const QFileInfo info(source);
    return info.isFile() && info == QFileInfo(target);
}

std::vector<PackageFile> stagePackage(const SkinConfiguration &configuration)
{
    const QString &directory = configuration.exportDirectory;
    // Joined to an empty directory, the names would land in the root of the drive.
    const bool hasDirectory = !directory.isEmpty();

    std::vector<PackageFile> files;
    // The reference is valid only until the vector grows, so it has to be used before the loop
    // adds files.
    PackageFile &definition = files.emplace_back(PackageFile{definitionFileName, std::nullopt});
    if (hasDirectory) {
        definition.staged = StagedFile::fromBytes(joinPath(directory, definitionFileName),
                                                  skinDefinition(configuration));
    }

    for (std::size_t slot = 0; slot < slotCount; ++slot) {
        const QString &source = configuration.imagePaths[slot];
        if (source.isEmpty())
            continue;
        const QString name = imageSlots[slot].packageFileName;
        const QString target = joinPath(directory, name);
        // Without a directory the names are still listed, so that each is reported.
        if (!hasDirectory)
            files.push_back({name, std::nullopt});
        else if (!isSameFile(source, target))
            files.push_back({name, StagedFile::fromFile(target, source)});
    }
    return files;
}

} // namespace

QStringList writeSkinPackage(const SkinConfiguration &configuration)
{
    // One slot's target may be another's source, so all are read before any is replaced.
    QStringList notWritten;
    for (PackageFile &file : stagePackage(configuration)) {
        if (!file.staged || !file.staged->commit())
            notWritten << file.name;
    }
    return notWritten;
}
