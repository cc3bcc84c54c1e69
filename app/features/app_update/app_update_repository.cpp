/*
 * Builds the installed version text from a replaceable source, and turns a source that throws into
 * a fixed fallback text.
 */
#include "features/app_update/app_update_repository.h"

#include "platform/dev_log.h"

#include <exception>

AppUpdateRepository::AppUpdateRepository(VersionSource source)
    : _source(source ? std::move(source) : VersionSource(&AppUpdateRepository::builtInVersion))
{
}

AppUpdateRepository::VersionInfo AppUpdateRepository::builtInVersion()
{
    return BuiltInVersion::read();
}

QCoro::Task<QString> AppUpdateRepository::getInstalledAppVersion() const
{
    // The handlers only log and then fall through to the last co_return, so an error in the source
    // reaches the awaiting caller as "1.0.0", not as an exception.
    try {
        const VersionInfo info = _source();
        co_return info.buildNumber.isEmpty() ? info.version : info.version + u'+' + info.buildNumber;
    } catch (const std::exception &e) {
        devLog(QStringLiteral("⚠️ Could not read the installed app version: ") +
               QString::fromUtf8(e.what()));
    } catch (...) {
        devLog(QStringLiteral("⚠️ Could not read the installed app version."));
    }
    co_return QStringLiteral("1.0.0");
}
