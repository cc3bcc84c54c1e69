#pragma once
// Saving a file (an export, a report) into the user's Downloads folder, or handing it to the registered
// share facility.

#include <QByteArray>
#include <QString>
#include <optional>
#include <qcorotask.h>
#include <stdexcept>

class FileDownloadHelper
{
public:
    // Writes `bytes` whole as `fileName` in the Downloads folder (the documents folder when there is none),
    // replacing a file of that name, and gives the full path. The name is reduced to one safe file name
    // first (safeFileName). Throws std::runtime_error "Failed to save/share file: <cause>".
    static QCoro::Task<QString> downloadFile(QByteArray bytes, QString fileName);
    // Hands `bytes` to the registered share facility (FileShare), or saves them with downloadFile without
    // one. The path written; none when the user cancelled. Throws when the file could not be written.
    static QCoro::Task<std::optional<QString>> shareOrSave(QByteArray bytes, QString fileName);

    // One file name without folder separators, "..", drive or reserved characters: "../a/b:c.csv" →
    // "_a_b_c.csv"; a name with nothing left becomes "download".
    static QString safeFileName(const QString &fileName);
    // The folder downloadFile writes into.
    static QString downloadFolder();
};
