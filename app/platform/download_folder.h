#pragma once
// The user's Downloads folder and file names that are safe to create in it.

#include <QByteArray>
#include <QString>

namespace DownloadFolder
{

// The Downloads folder (made when missing), else the desktop or the home folder; never the documents folder,
// which holds the program's own store.
QString path();

// One file name without folder separators, "..", drive or reserved characters: "../a/b:c.csv" →
// "_a_b_c.csv"; a name with nothing left becomes "download".
QString safeFileName(const QString &fileName);

// Writes `bytes` whole to `path` through a temporary file renamed over it, so a failed write leaves no half
// file. Throws std::runtime_error "Failed to save/share file: <cause>".
void writeFile(const QString &path, const QByteArray &bytes);

} // namespace DownloadFolder
