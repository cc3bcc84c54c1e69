#include "platform/owner_only_file.h"

#include <QFile>

namespace
{

constexpr auto kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr auto kOthers = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                         QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;

void narrow(const QString &path)
{
    if (QFile::exists(path) && (QFile::permissions(path) & kOthers))
        QFile::setPermissions(path, kOwnerOnly);
}

} // namespace

bool makeOwnerOnlyFile(const QString &path, const QStringList &companionSuffixes)
{
    if (!QFile::exists(path)) {
        QFile create(path);
        if (!create.open(QIODevice::WriteOnly, kOwnerOnly))
            return false;
    }
    narrow(path);
    for (const QString &suffix : companionSuffixes)
        narrow(path + suffix);
    return true;
}
