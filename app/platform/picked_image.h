#pragma once
// One image file the user picked: where it is, its name, its size and, once read, its bytes (menu and
// category pictures, a table QR picture).

#include <QByteArray>
#include <QString>

struct PickedImage {
    QString path;
    QString name;
    qint64 size = 0;
    QByteArray bytes;

    bool operator==(const PickedImage &) const = default;
};
