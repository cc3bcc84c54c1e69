#pragma once
// The resident size of this process, for the memory benchmarks: the whole (VmRSS) and its two parts, the
// anonymous memory (heap, stacks, image buffers) and the mapped files (libraries, fonts, resources).

#include <QByteArray>
#include <QFile>

// The field of /proc/self/status named `field` (e.g. "VmRSS:"), in megabytes; 0 where the system does not
// say.
inline double statusMegabytes(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

inline double residentMegabytes()
{
    return statusMegabytes("VmRSS:");
}
