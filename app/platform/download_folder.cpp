#include "platform/download_folder.h"

#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>
#include <stdexcept>

namespace DownloadFolder
{

QString path()
{
    // Never the documents folder: the program keeps its own store there (tunzo_local.db and its journal
    // files), which a save dialog opened there would offer beside the user's file.
    const QString store =
        QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).absolutePath();
    const auto offered = [&store](const QString &folder) {
        return !folder.isEmpty() && QDir(folder).absolutePath() != store;
    };
    const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    if (offered(downloads) && QDir().mkpath(downloads))
        return downloads;
    for (const auto other : {QStandardPaths::DesktopLocation, QStandardPaths::HomeLocation}) {
        const QString folder = QStandardPaths::writableLocation(other);
        if (offered(folder) && QDir(folder).exists())
            return folder;
    }
    return QDir::tempPath();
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
