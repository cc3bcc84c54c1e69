/*
 * Finds an unused dated name beside a file, then renames the file and its companions to it. The
 * main file moves first and its rename alone decides success.
 */
#include "platform/damaged_file.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace
{

QString freeDatedName(const QFileInfo &file, const QStringList &companionSuffixes)
{
    // completeBaseName() drops only the last suffix, so "a.b.db" becomes "a.b-damaged-<time>.db".
    const QString stem = file.absolutePath() + u'/' + file.completeBaseName() + QStringLiteral("-damaged-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString extension = file.suffix().isEmpty() ? QString() : u'.' + file.suffix();
    // A second file kept within the same second gets "-2" before the extension, the next "-3". A
    // candidate also counts as taken when one of its companion names exists, so the whole set can
    // share one name.
    for (int attempt = 1;; ++attempt) {
        const QString candidate =
            stem + (attempt == 1 ? QString() : u'-' + QString::number(attempt)) + extension;
        bool taken = QFile::exists(candidate);
        for (const QString &suffix : companionSuffixes)
            taken = taken || QFile::exists(candidate + suffix);
        if (!taken)
            return candidate;
    }
}

} // namespace

QString freeDamagedFileName(const QString &path, const QStringList &companionSuffixes)
{
    return freeDatedName(QFileInfo(path), companionSuffixes);
}

bool moveDamagedFile(const QString &path, const QString &kept, const QStringList &companionSuffixes)
{
    // When the main file cannot move, its companions stay with it, or the set would be split.
    if (!QFile::rename(path, kept))
        return false;
    for (const QString &suffix : companionSuffixes)
        if (QFile::exists(path + suffix))
            QFile::rename(path + suffix, kept + suffix);
    return true;
}

std::optional<QString> keepDamagedFile(const QString &path, const QStringList &companionSuffixes)
{
    const QString kept = freeDamagedFileName(path, companionSuffixes);
    if (!moveDamagedFile(path, kept, companionSuffixes))
        return std::nullopt;
    return kept;
}
