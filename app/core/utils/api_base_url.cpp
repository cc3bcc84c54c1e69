/*
 * Picks the backend address, letting the environment override the build's value.
 */
#include "core/utils/api_base_url.h"

#include "build_config.h"

QString apiBaseUrl()
{
    QString base = qEnvironmentVariable("TUNZO_API_BASE_URL").trimmed();
    if (base.isEmpty())
        base = QString::fromUtf8(BuildConfig::apiBaseUrl);
    // A loop, so an address ending in "//" loses both slashes.
    while (base.endsWith(u'/'))
        base.chop(1);
    return base;
}
