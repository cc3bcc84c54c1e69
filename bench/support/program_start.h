#pragma once
// What the start-up benchmarks share: the environment a started program gets (a home of its own, a real X
// display when there is one, the offscreen platform otherwise) and the median of the timed runs.

#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <algorithm>
#include <vector>

namespace ProgramStart
{

// The environment of a program started from `home`: it starts as on a new machine and leaves the user's
// files alone. With a display (DISPLAY set) it opens a real window there, as a user starts it.
inline QProcessEnvironment environmentIn(const QTemporaryDir &home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (environment.contains(QStringLiteral("DISPLAY")))
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    else
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (const char *name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
        environment.insert(QString::fromLatin1(name), home.path());
    return environment;
}

inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

} // namespace ProgramStart
