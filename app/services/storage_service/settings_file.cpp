#include "services/storage_service/settings_file.h"

#include "core/models/bounded_json.h"
#include "platform/damaged_file.h"
#include "platform/dev_log.h"
#include "platform/owner_only_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <filesystem>

namespace
{

enum class Found { missing, damaged, good };

// Reads one JSON object file; a file that is there but holds no JSON object is damaged.
Found readObject(const QString &path, Json &out)
{
    QFile file(path);
    if (!file.exists())
        return Found::missing;
    if (!file.open(QIODevice::ReadOnly))
        return Found::damaged;
    Json parsed = BoundedJson::parseOrDiscard(BoundedJson::view(file.readAll()));
    if (!parsed.is_object())
        return Found::damaged;
    out = std::move(parsed);
    return Found::good;
}

// The kept name; the file's own when it could not be moved.
QString keepAside(const QString &path)
{
    const std::optional<QString> kept = keepDamagedFile(path);
    devLog(QStringLiteral("⚠️ Settings file damaged: ") + path + QStringLiteral("; kept as ") +
           kept.value_or(QStringLiteral("(could not be moved)")));
    return kept.value_or(path);
}

// Writes a temporary file beside `path` and renames it over `path`: whole and atomic, without waiting for
// the disk.
bool replaceWithoutSync(const QString &path, const std::string &text)
{
    const QString temporary = path + QStringLiteral(".tmp");
    QFile::remove(temporary);
    makeOwnerOnlyFile(temporary);
    QFile file(temporary);
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                         file.write(text.data(), static_cast<qint64>(text.size())) == qint64(text.size());
    file.close();
    std::error_code error;
    if (written)
        std::filesystem::rename(temporary.toStdString(), path.toStdString(), error);
    if (!written || error) {
        devLog(QStringLiteral("⚠️ Settings file could not be written: ") + path);
        QFile::remove(temporary);
        return false;
    }
    return true;
}

enum class Sync { toDisk, later };

bool writeOne(const QString &path, const std::string &text, Sync sync = Sync::toDisk)
{
    if (sync == Sync::later)
        return replaceWithoutSync(path, text);
    // Created owner-only first, so the saved file keeps those rights (QSaveFile copies the existing ones).
    makeOwnerOnlyFile(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        devLog(QStringLiteral("⚠️ Settings file could not be written: ") + file.errorString());
        return false;
    }
    file.write(text.data(), static_cast<qint64>(text.size()));
    if (!file.commit()) {
        devLog(QStringLiteral("⚠️ Settings file could not be written: ") + file.errorString());
        return false;
    }
    return true;
}

} // namespace

SettingsFile::SettingsFile(QString path) : _path(std::move(path)) {}

std::optional<Json> SettingsFile::read(QString *lostTo) const
{
    Json data;
    const Found main = readObject(_path, data);
    if (main == Found::good) {
        makeOwnerOnlyFile(_path); // an older file may have been created with wider rights
        return data;
    }
    QString kept;
    if (main == Found::damaged)
        kept = keepAside(_path);
    const Found backup = readObject(backupPath(), data);
    if (backup == Found::good) {
        devLog(QStringLiteral("⚠️ Settings restored from their last good copy"));
        writeOne(_path, data.dump());
        return data;
    }
    if (backup == Found::damaged) {
        const QString keptCopy = keepAside(backupPath());
        if (kept.isEmpty())
            kept = keptCopy;
    }
    if (lostTo && !kept.isEmpty())
        *lostTo = kept;
    return std::nullopt;
}

bool SettingsFile::write(const Json &data) const
{
    QDir().mkpath(QFileInfo(_path).absolutePath());
    const std::string text = data.dump();
    // The copy serves when the file is damaged, which a crash does not do to a synced, renamed file: it need
    // not wait for the disk too (one flush per write, not two: counters are written with every bill).
    return writeOne(_path, text) && writeOne(backupPath(), text, Sync::later);
}
