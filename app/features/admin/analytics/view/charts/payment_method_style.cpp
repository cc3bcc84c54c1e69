#include "features/admin/analytics/view/charts/payment_method_style.h"

#include "gui/theme/app_theme.h"
#include "platform/translator.h"

#include <QHash>

namespace
{

// The known methods, each with its colour; a method's label is the translation table's entry under the
// method's own name.
const QHash<QString, QRgb> &knownMethods()
{
    static const QHash<QString, QRgb> methods{{QStringLiteral("cash"), 0xFF059669},
                                              {QStringLiteral("upi"), 0xFF3B82F6},
                                              {QStringLiteral("card"), 0xFFF59E0B},
                                              {QStringLiteral("online"), 0xFF8B5CF6}};
    return methods;
}

} // namespace

namespace PaymentMethodStyle
{

QString label(const QString &method)
{
    const QString key = method.toLower();
    return knownMethods().contains(key) ? trKey(key) : method.toUpper();
}

QColor colour(const QString &method)
{
    const auto known = knownMethods().constFind(method.toLower());
    return known == knownMethods().cend() ? AppTheme::grey : QColor::fromRgba(*known);
}

} // namespace PaymentMethodStyle
