#pragma once
// The application's one translation table: locale name ("en_US", "hi_IN") -> key -> display text.

#include <QHash>
#include <QString>

namespace AppTranslations
{

// Built once on first use from the compiled-in rows.
const QHash<QString, QHash<QString, QString>> &keys();

} // namespace AppTranslations
