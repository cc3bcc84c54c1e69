#include "platform/process_launcher.h"

#include "platform/get.h"

#include <QProcess>
#include <cstdio>
#include <cstdlib>

ProcessLauncher &ProcessLauncher::current()
{
    if (auto *registered = Get::maybeFind<ProcessLauncher>())
        return *registered;
    static SystemProcessLauncher system;
    return system;
}

bool SystemProcessLauncher::startDetached(const QString &program, const QStringList &arguments,
                                          QString *error)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    if (process.startDetached())
        return true;
    if (error)
        *error = process.errorString();
    return false;
}

void SystemProcessLauncher::exitProcess(int code)
{
    // Whatever must survive has been written by the caller; nothing else may run (an installer is waiting
    // for this process to let go of its files).
    std::fflush(nullptr);
    std::_Exit(code);
}
