#include "platform/temporary_share.h"

#include "platform/file_share.h"
#include "platform/get.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <stdexcept>

namespace TemporaryShare
{

QCoro::Task<void> shareBytes(QByteArray bytes, QString fileName, QString text, SharePath share)
{
    QTemporaryDir folder;
    if (!folder.isValid())
        throw std::runtime_error("no temporary folder");
    QFile file(folder.filePath(QFileInfo(fileName).fileName()));
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("the shared file could not be written");
    file.close();
    QCoro::Task<void> sharing = share(file.fileName(), text);
    co_await std::move(sharing);
}

QCoro::Task<void> offerThroughFileShare(QString path, QString)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("the shared file cannot be read");
    const QByteArray bytes = file.readAll();
    FileShare *share = Get::maybeFind<FileShare>();
    if (!share)
        throw std::runtime_error("no share sheet");
    QCoro::Task<std::optional<QString>> offering = share->shareFile(bytes, QFileInfo(path).fileName());
    co_await std::move(offering);
}

} // namespace TemporaryShare
