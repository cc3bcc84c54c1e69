#pragma once
// Handing a finished file (a PDF invoice, a QR picture) to the user. On a desktop there is no share sheet:
// a save dialog proposes the file's name in the Downloads folder. The host registers SaveDialogFileShare as
// the "share_sheet" facility; tests register a fake.

#include <QByteArray>
#include <QString>
#include <optional>
#include <qcorotask.h>

class FileShare
{
public:
    virtual ~FileShare() = default;
    // Shares `bytes` under `fileName` (made safe first); the path written, or none when the user cancelled.
    // Throws std::runtime_error when the file could not be written.
    virtual QCoro::Task<std::optional<QString>> shareFile(QByteArray bytes, QString fileName) = 0;
};

class SaveDialogFileShare : public FileShare
{
public:
    QCoro::Task<std::optional<QString>> shareFile(QByteArray bytes, QString fileName) override;

    // Where the dialog starts: the safe form of `fileName` in the Downloads folder.
    static QString suggestedPath(const QString &fileName);

protected:
    // Asks where to save, starting at `suggested`; empty when cancelled.
    virtual QString chooseSavePath(const QString &suggested);
};
