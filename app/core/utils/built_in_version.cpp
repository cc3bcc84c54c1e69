/*
 * Splits the build's version text into its two parts.
 */
#include "core/utils/built_in_version.h"

#include "build_config.h"

BuiltInVersion BuiltInVersion::read()
{
    const QString full = QString::fromUtf8(BuildConfig::appVersion);
    const qsizetype plus = full.indexOf(u'+');
    if (plus < 0)
        return {full, {}};
    // Later plus signs stay in the build number: "1.0.0+10+3" gives "10+3".
    return {full.left(plus), full.mid(plus + 1)};
}
