/*
 * Turns image bytes or a picked file into an upload part. The picked image and file overloads end
 * in the one that takes bytes, which reads the content type from the leading bytes and cleans the
 * name, so a file extension has no say in the type.
 */
#include "services/network/image_upload.h"

#include <QFile>
#include <QFileInfo>
#include <stdexcept>

QString uploadFileName(const QString &name)
{
    QString base = name;
    // The query goes first: a slash inside it, as in "a.png?x=b/c", would otherwise make "c" the
    // base name.
    if (const qsizetype query = base.indexOf(u'?'); query >= 0)
        base.truncate(query);
    base.replace(u'\\', u'/');
    base = QFileInfo(base).fileName();
    base.remove(u'"').remove(u'\r').remove(u'\n');
    base = base.trimmed();
    return base.isEmpty() || base == u"." || base == u".." ? QStringLiteral("image") : base;
}

QByteArray imageContentType(const QByteArray &bytes)
{
    if (bytes.startsWith("\x89PNG\r\n\x1a\n"))
        return QByteArrayLiteral("image/png");
    if (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a"))
        return QByteArrayLiteral("image/gif");
    // The four bytes between the two marks hold the RIFF size, which differs from file to file.
    if (bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WEBP")
        return QByteArrayLiteral("image/webp");
    return QByteArrayLiteral("image/jpeg");
}

UploadFile imageUpload(QByteArray bytes, const QString &name)
{
    QByteArray type = imageContentType(bytes);
    return UploadFile{uploadFileName(name), std::move(type), std::move(bytes)};
}

UploadFile imageUploadFromFile(const QString &path, const QString &name)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read the picked image: " + file.errorString().toStdString());
    return imageUpload(file.readAll(), name.isEmpty() ? path : name);
}

UploadFile imageUpload(const PickedImage &picked)
{
    if (picked.bytes.isEmpty())
        return imageUploadFromFile(picked.path, picked.name);
    return imageUpload(picked.bytes, picked.name.isEmpty() ? picked.path : picked.name);
}
