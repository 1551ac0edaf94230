#include "editor/rules/SkinPackage.h"

#include "editor/rules/SkinDefinition.h"
#include "platform/Files.h"

#include <QFileInfo>

#include <algorithm>
#include <vector>

namespace {

struct PackageFile {
    QString name;
    QString source; ///< Empty for the definition, which is no copy.
    QString target;
    std::optional<StagedFile> content{};
    std::optional<StagedFile> formerContent{}; ///< Kept while the target is another file's source.
    bool written = false;
};

using Package = std::vector<PackageFile>;

bool isSameFile(const QString &source, const QString &target)
{
    const QFileInfo info(source);
    return info.isFile() && info == QFileInfo(target);
}

Package listFiles(const SkinConfiguration &configuration)
{
    Package package;
    const auto add = [&](const QString &name, const QString &source) {
        package.push_back({name, source, joinPath(configuration.exportDirectory, name)});
    };
    add("SKIN.GPS", {});
    for (std::size_t slot = 0; slot < slotCount; ++slot) {
        if (!configuration.imagePaths[slot].isEmpty())
            add(imageSlots[slot].packageFileName, configuration.imagePaths[slot]);
    }
    return package;
}

void stage(PackageFile &file, const Package &package, const QByteArray &definition)
{
    if (isSameFile(file.source, file.target)) {
        file.written = true;
        return;
    }
    const auto readsTarget = [&](const PackageFile &other) {
        return isSameFile(other.source, file.target);
    };
    if (std::ranges::any_of(package, readsTarget)) {
        file.formerContent = StagedFile::fromFile(file.target, file.target);
        if (!file.formerContent)
            return;
    }
    file.content = file.source.isEmpty() ? StagedFile::fromBytes(file.target, definition)
                                         : StagedFile::fromFile(file.target, file.source);
}

/// Undoes the replacing of a picture whose own copy failed, for it would then exist nowhere.
void restoreSourceOf(const PackageFile &failed, Package &package)
{
    for (PackageFile &file : package) {
        if (file.written && file.formerContent && isSameFile(failed.source, file.target) &&
            file.formerContent->commit()) {
            file.written = false;
            restoreSourceOf(file, package);
        }
    }
}

void write(Package &package, const QByteArray &definition)
{
    // One file's target may be another's source, so all are read before any is replaced.
    for (PackageFile &file : package)
        stage(file, package, definition);
    for (PackageFile &file : package) {
        if (file.content)
            file.written = file.content->commit();
    }
    for (const PackageFile &file : package) {
        if (!file.written)
            restoreSourceOf(file, package);
    }
}

} // namespace

QStringList writeSkinPackage(const SkinConfiguration &configuration)
{
    Package package = listFiles(configuration);
    // Joined to an empty directory, the names would land in the root of the drive.
    if (!configuration.exportDirectory.isEmpty())
        write(package, skinDefinition(configuration));

    QStringList notWritten;
    for (const PackageFile &file : package) {
        if (!file.written)
            notWritten << file.name;
    }
    return notWritten;
}
