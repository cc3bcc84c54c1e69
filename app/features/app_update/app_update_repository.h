#pragma once
// Reads the version of the running program for the update check.

#include "core/utils/built_in_version.h"

#include <QString>
#include <functional>
#include <qcorotask.h>

class AppUpdateRepository
{
public:
    // The version and build number of the running program, e.g. {"1.0.0", "1035"}. Throws when unreadable.
    using VersionInfo = BuiltInVersion;
    using VersionSource = std::function<VersionInfo()>;

    // Without a source the program's built-in version is read.
    explicit AppUpdateRepository(VersionSource source = {});

    // "1.0.0+1035", or the version alone when there is no build number; "1.0.0" when it cannot be read.
    QCoro::Task<QString> getInstalledAppVersion() const;

    // The built-in version, split at the first "+" (BuiltInVersion::read).
    static VersionInfo builtInVersion();

private:
    VersionSource _source;
};
