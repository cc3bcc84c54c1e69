#include "platform/download_folder.h"

#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>
#include <stdexcept>

namespace DownloadFolder
{

QString path()
{
    const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    if (!downloads.isEmpty() && QDir(downloads).exists())
        return downloads;
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString safeFileName(const QString &fileName)
{
    QString name;
    for (QChar c : fileName) {
        const bool reserved = c == u'/' || c == u'\\' || c == u':' || c == u'*' || c == u'?' || c == u'"' ||
                              c == u'<' || c == u'>' || c == u'|' || c.category() == QChar::Other_Control;
        name += reserved ? u'_' : c;
    }
    // No "..", and no leading dot (hidden or relative names).
    while (name.contains(QLatin1String("..")))
        name.replace(QLatin1String(".."), QLatin1String("."));
    name = name.trimmed();
    while (name.startsWith(u'.'))
        name.remove(0, 1);
    while (name.endsWith(u'.') || name.endsWith(u' '))
        name.chop(1);
    return name.isEmpty() ? QStringLiteral("download") : name;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    const auto fail = [](const QString &cause) {
        return std::runtime_error("Failed to save/share file: " + cause.toStdString());
    };
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw fail(file.errorString());
    if (file.write(bytes) != bytes.size()) {
        const QString cause = file.errorString();
        file.cancelWriting();
        throw fail(cause);
    }
    if (!file.commit())
        throw fail(file.errorString());
}

} // namespace DownloadFolder
