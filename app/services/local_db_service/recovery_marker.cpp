#include "services/local_db_service/recovery_marker.h"

#include "platform/dev_log.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

RecoveryMarker::RecoveryMarker(QString storePath)
    : _storePath(std::move(storePath)), _path(_storePath + QStringLiteral("-recovery"))
{
}

QStringList RecoveryMarker::names() const
{
    QFile file(_path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList list;
    for (const QByteArray &line : file.readAll().split('\n')) {
        // Only plain names of files beside the store: the marker never sends a recovery elsewhere.
        const QString name = QString::fromUtf8(line.trimmed());
        if (!name.isEmpty() && QFileInfo(name).fileName() == name && name != QLatin1String("..") &&
            name != QLatin1String("."))
            list << name;
    }
    return list;
}

bool RecoveryMarker::write(const QStringList &list)
{
    if (list.isEmpty()) {
        clear();
        return true;
    }
    QSaveFile file(_path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    file.write((list.join(u'\n') + u'\n').toUtf8());
    return file.commit(); // synced to disk before it replaces the old list
}

bool RecoveryMarker::add(const QString &keptPath)
{
    QStringList list = names();
    list << QFileInfo(keptPath).fileName();
    if (write(list))
        return true;
    devLog(QStringLiteral("⚠️ The local database's recovery could not be recorded: ") + _path);
    return false;
}

QStringList RecoveryMarker::keptFiles(const QStringList &companionSuffixes)
{
    const QStringList listed = names();
    const QString folder = QFileInfo(_storePath).absolutePath() + u'/';
    QStringList existing;
    QStringList kept;
    for (const QString &name : listed) {
        const QString path = folder + name;
        if (!QFile::exists(path))
            continue;
        // The fresh store is started only after every companion moved: without it, the ones beside the
        // store are the damaged file's.
        if (name == listed.last() && !QFile::exists(_storePath))
            for (const QString &suffix : companionSuffixes)
                if (QFile::exists(_storePath + suffix) && !QFile::exists(path + suffix))
                    QFile::rename(_storePath + suffix, path + suffix);
        existing << name;
        kept << path;
    }
    if (existing != listed)
        write(existing);
    return kept;
}

void RecoveryMarker::clear()
{
    QFile::remove(_path);
}
