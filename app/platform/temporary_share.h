#pragma once
// Sharing a picture or document that exists only in memory: the bytes are written into a folder of their own
// in the temporary folder (QTemporaryDir: a fresh name that only this user can read), the file's path is
// handed to the share step, and the folder is removed once that step is done. Nobody can put a file of that
// name there first, and nothing is left behind.

#include <QByteArray>
#include <QString>
#include <functional>
#include <qcorotask.h>

namespace TemporaryShare
{

// Hands a written file to the user (a share sheet, or on the desktop the save dialog), with a line of text.
using SharePath = std::function<QCoro::Task<void>(QString path, QString text)>;

// Writes `bytes` as `fileName` in a new temporary folder and awaits `share` with its path. Throws
// std::runtime_error when the file cannot be written; a failure of `share` passes through.
QCoro::Task<void> shareBytes(QByteArray bytes, QString fileName, QString text, SharePath share);

// The desktop's share step: the registered FileShare (the save dialog) offers the file under its own name.
// Throws std::runtime_error when no FileShare is registered or the file cannot be read.
QCoro::Task<void> offerThroughFileShare(QString path, QString text);

} // namespace TemporaryShare
