#pragma once
// Shared pieces of the tests of the update install (app shell, host): a launcher that really starts programs
// but records the exit instead of ending the test, a captured developer log, and installer scripts that write
// down their arguments.

#include "platform/dev_log.h"
#include "platform/process_launcher.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

// Starts programs for real (so an installer script can record what it was given); records exits.
class RecordingLauncher : public SystemProcessLauncher
{
public:
    bool startDetached(const QString &program, const QStringList &arguments, QString *error) override
    {
        started << program;
        return SystemProcessLauncher::startDetached(program, arguments, error);
    }
    void exitProcess(int code) override { exitCodes << code; }

    QStringList started;
    QList<int> exitCodes;
};

// Captures developer log lines for the life of the object.
class CapturedLog
{
public:
    CapturedLog()
    {
        DevLog::setSink([this](const QString &line) { lines << line; });
    }
    ~CapturedLog() { DevLog::setSink(nullptr); }
    bool contains(const QString &text) const
    {
        for (const QString &line : lines)
            if (line.contains(text))
                return true;
        return false;
    }
    QStringList lines;
};

// A shell script that writes its arguments, one per line, to `argsFile`.
inline QByteArray installerScript(const QString &argsFile)
{
    return "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + argsFile.toUtf8() + "'\n";
}

inline QString sha256Hex(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

inline void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(bytes);
    file.close();
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner);
}

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
