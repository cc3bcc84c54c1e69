/*
 * Logs which kind of entry a list reading skipped, and why.
 */
#include "core/models/valid_entries.h"

#include "platform/dev_log.h"

namespace json_rules
{

void logLeftOutEntry(std::string_view label, const JsonReadError &error)
{
    // The size is passed along because a string_view need not end in a null.
    devLog(QStringLiteral("⚠️ One ") + QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size())) +
           QStringLiteral(" was left out of its list: ") + QString::fromUtf8(error.what()));
}

} // namespace json_rules
