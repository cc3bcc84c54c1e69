/*
 * Turns bytes and a suggested name into a file, leaving the rules for folder, name and writing to
 * DownloadFolder. Sharing looks for a registered facility on every call and otherwise takes the
 * same saving path as a plain download.
 */
#include "gui/helpers/file_download_helper.h"

#include "platform/download_folder.h"
#include "platform/file_share.h"
#include "platform/get.h"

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
    // mkpath also succeeds for a folder that already exists. An empty folder has to stop here, as
    // the path built below would then start at the file system root.
    if (folder.isEmpty() || !QDir().mkpath(folder))
        throw std::runtime_error("Failed to save/share file: no folder to save into");
    const QString path = folder + u'/' + safeFileName(fileName);
    DownloadFolder::writeFile(path, bytes);
    co_return path;
}

QCoro::Task<std::optional<QString>> FileDownloadHelper::shareOrSave(QByteArray bytes, QString fileName)
{
    if (FileShare *share = Get::maybeFind<FileShare>()) {
        auto sharing = share->shareFile(std::move(bytes), std::move(fileName));
        co_return co_await std::move(sharing);
    }
    auto saving = downloadFile(std::move(bytes), std::move(fileName));
    QString path = co_await std::move(saving);
    co_return std::optional<QString>(std::move(path));
}
