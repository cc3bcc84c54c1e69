/*
 * Reads a whole file into memory and takes its size from the bytes read, throwing when the file
 * cannot be opened.
 */
#include "features/admin/settings/controller/picked_file.h"

#include <QFile>
#include <QFileInfo>
#include <stdexcept>

PickedFile readPickedFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("The image could not be read: " + file.errorString().toStdString());
    PickedFile picked{path, QFileInfo(path).fileName(), 0, file.readAll()};
    picked.size = picked.bytes.size();
    return picked;
}
