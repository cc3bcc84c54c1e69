#pragma once
// A file the user picked, as the settings screens hold it until it is uploaded.

#include <QByteArray>
#include <QString>

struct PickedFile {
    QString path;
    QString name;
    qint64 size = 0; // bytes
    QByteArray bytes;

    bool operator==(const PickedFile &) const = default;
};

// The file at `path` with its name, size and bytes; throws std::runtime_error when it cannot be read.
PickedFile readPickedFile(const QString &path);
