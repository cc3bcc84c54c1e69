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
