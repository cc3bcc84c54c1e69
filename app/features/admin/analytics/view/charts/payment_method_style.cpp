#include "features/admin/analytics/view/charts/payment_method_style.h"

#include "gui/theme/app_theme_accents.h"
#include "platform/translator.h"

#include <QHash>

namespace
{

// The known methods, each with its colour; a method's label is the translation table's entry under the
// method's own name.
const QHash<QString, QColor> &knownMethods()
{
    static const QHash<QString, QColor> methods{{QStringLiteral("cash"), AppTheme::emerald},
                                                {QStringLiteral("upi"), AppTheme::blue500},
                                                {QStringLiteral("card"), AppTheme::amber},
                                                {QStringLiteral("online"), AppTheme::violet}};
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
    return known == knownMethods().cend() ? AppTheme::grey : *known;
}

} // namespace PaymentMethodStyle
