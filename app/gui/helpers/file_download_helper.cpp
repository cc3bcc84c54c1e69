#include "gui/helpers/file_download_helper.h"

#include "platform/download_folder.h"

#include <QDir>

QString FileDownloadHelper::safeFileName(const QString &fileName)
{
    return DownloadFolder::safeFileName(fileName);
}

QString FileDownloadHelper::downloadFolder()
{
    return DownloadFolder::path();
}

QCoro::Task<QString> FileDownloadHelper::downloadFile(QByteArray bytes, QString fileName)
{
    const QString folder = downloadFolder();
    if (folder.isEmpty() || !QDir().mkpath(folder))
        throw std::runtime_error("Failed to save/share file: no folder to save into");
    const QString path = folder + u'/' + safeFileName(fileName);
    DownloadFolder::writeFile(path, bytes);
    co_return path;
}
