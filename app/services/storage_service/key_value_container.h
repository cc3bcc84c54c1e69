#pragma once
// The one persistent key-value container of the program: session and device settings as a JSON object in
// the application's data folder, readable by the user only. Every StorageService reads and writes this same
// instance, so a value written through one is read through any other at once.
//
// Writes go to memory at once and reach the disk shortly after, on the event loop; `flush()` writes now.

#include "core/models/json_value.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <optional>

class KeyValueContainer : public QObject
{
    Q_OBJECT
public:
    // The registered container, opened on first use.
    static KeyValueContainer &shared();

    explicit KeyValueContainer(QString filePath);
    ~KeyValueContainer() override;

    // The file in the application's data folder.
    static QString defaultFilePath();
    QString filePath() const { return _filePath; }

    // The stored value, or JSON null when the key is absent.
    Json value(const QString &key) const;
    bool contains(const QString &key) const;
    void setValue(const QString &key, Json value);
    void remove(const QString &key);
    // Erases every key except `kept`.
    void clearExcept(const QSet<QString> &kept);

    // Writes the container to disk now (atomically, synced). False when the file could not be written.
    bool flush();

    // Secrets held in memory only (their lasting copy is in the protected credential storage).
    std::optional<QString> secret(const QString &name) const;
    void setSecret(const QString &name, std::optional<QString> value);

private:
    void load();
    void scheduleFlush();

    QString _filePath;
    Json _data = Json::object();
    QHash<QString, QString> _secrets;
    bool _flushScheduled = false;
    bool _dirty = false;
};
