#include "services/storage_service/key_value_container.h"

#include "core/models/bounded_json.h"
#include "platform/dev_log.h"
#include "platform/get.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>

namespace
{

constexpr auto kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

std::string keyOf(const QString &key)
{
    return key.toStdString();
}

} // namespace

KeyValueContainer &KeyValueContainer::shared()
{
    return *Get::findOrPut<KeyValueContainer>([] { return new KeyValueContainer(defaultFilePath()); }, true);
}

QString KeyValueContainer::defaultFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/settings.json");
}

KeyValueContainer::KeyValueContainer(QString filePath) : _filePath(std::move(filePath))
{
    load();
    if (auto *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, [this] { flush(); });
}

KeyValueContainer::~KeyValueContainer()
{
    if (_dirty)
        flush();
}

void KeyValueContainer::load()
{
    QFile file(_filePath);
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly)) {
        devLog(QStringLiteral("⚠️ Settings file could not be read: ") + file.errorString());
        return;
    }
    Json parsed = BoundedJson::parseOrDiscard(BoundedJson::view(file.readAll()));
    if (parsed.is_object())
        _data = std::move(parsed);
    else
        devLog(QStringLiteral("⚠️ Settings file is damaged; starting with defaults"));
    // An older file may have been created with wider rights.
    if (file.permissions() != kOwnerOnly)
        file.setPermissions(kOwnerOnly);
}

Json KeyValueContainer::value(const QString &key) const
{
    const auto it = _data.find(keyOf(key));
    return it == _data.end() ? Json() : *it;
}

bool KeyValueContainer::contains(const QString &key) const
{
    return _data.contains(keyOf(key));
}

void KeyValueContainer::setValue(const QString &key, Json value)
{
    _data[keyOf(key)] = std::move(value);
    scheduleFlush();
}

void KeyValueContainer::remove(const QString &key)
{
    if (_data.erase(keyOf(key)) > 0)
        scheduleFlush();
}

void KeyValueContainer::clearExcept(const QSet<QString> &kept)
{
    Json next = Json::object();
    for (const QString &key : kept)
        if (contains(key))
            next[keyOf(key)] = value(key);
    _data = std::move(next);
    scheduleFlush();
}

void KeyValueContainer::scheduleFlush()
{
    _dirty = true;
    if (_flushScheduled)
        return;
    _flushScheduled = true;
    QTimer::singleShot(0, this, [this] {
        _flushScheduled = false;
        if (_dirty)
            flush();
    });
}

bool KeyValueContainer::flush()
{
    const QFileInfo info(_filePath);
    QDir().mkpath(info.absolutePath());
    // A new file is created owner-only first, so the saved file keeps those rights from its first write on.
    if (!info.exists()) {
        QFile create(_filePath);
        if (create.open(QIODevice::WriteOnly))
            create.close();
        QFile::setPermissions(_filePath, kOwnerOnly);
    }
    QSaveFile file(_filePath);
    if (!file.open(QIODevice::WriteOnly)) {
        devLog(QStringLiteral("⚠️ Settings file could not be written: ") + file.errorString());
        return false;
    }
    const std::string text = _data.dump();
    file.write(text.data(), static_cast<qint64>(text.size()));
    if (!file.commit()) {
        devLog(QStringLiteral("⚠️ Settings file could not be written: ") + file.errorString());
        return false;
    }
    QFile::setPermissions(_filePath, kOwnerOnly);
    _dirty = false;
    return true;
}

std::optional<QString> KeyValueContainer::secret(const QString &name) const
{
    const auto it = _secrets.constFind(name);
    if (it == _secrets.cend())
        return std::nullopt;
    return *it;
}

void KeyValueContainer::setSecret(const QString &name, std::optional<QString> value)
{
    if (value)
        _secrets.insert(name, *value);
    else
        _secrets.remove(name);
}
