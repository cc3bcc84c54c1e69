#pragma once
// Starting a program that outlives this one, and ending this process. The self-update runs its installer
// through it; tests register a recording fake with Get::put<ProcessLauncher>(…).

#include <QString>
#include <QStringList>

class ProcessLauncher
{
public:
    virtual ~ProcessLauncher() = default;

    // Starts `program` detached. False with `error` set when it could not be started.
    virtual bool startDetached(const QString &program, const QStringList &arguments, QString *error) = 0;
    // Ends the process at once with `code`, without running the event loop again.
    virtual void exitProcess(int code) = 0;

    // The registered launcher, or the system one.
    static ProcessLauncher &current();
};

// QProcess::startDetached and an immediate exit.
class SystemProcessLauncher : public ProcessLauncher
{
public:
    bool startDetached(const QString &program, const QStringList &arguments, QString *error) override;
    void exitProcess(int code) override;
};
