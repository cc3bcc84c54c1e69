#include "platform/file_share.h"

#include "platform/download_folder.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>

QString SaveDialogFileShare::suggestedPath(const QString &fileName)
{
    return QDir(DownloadFolder::path()).filePath(DownloadFolder::safeFileName(fileName));
}

QString SaveDialogFileShare::chooseSavePath(const QString &suggested)
{
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), QString(), suggested);
}

QCoro::Task<std::optional<QString>> SaveDialogFileShare::shareFile(QByteArray bytes, QString fileName)
{
    const QString path = chooseSavePath(suggestedPath(fileName));
    if (path.isEmpty())
        co_return std::nullopt;
    DownloadFolder::writeFile(path, bytes);
    co_return path;
}
