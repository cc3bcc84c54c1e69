#include "features/admin/analytics/view/charts/payment_method_style.h"

#include "platform/translator.h"

#include <array>

namespace
{

struct Method {
    QStringView id;
    const char *label;
    QRgb colour;
};

constexpr std::array<Method, 4> kMethods{{{u"cash", "Cash", 0xFF059669},
                                          {u"upi", "Upi", 0xFF3B82F6},
                                          {u"card", "Card", 0xFFF59E0B},
                                          {u"online", "Online", 0xFF8B5CF6}}};

const Method *find(const QString &method)
{
    const QString key = method.toLower();
    for (const Method &m : kMethods)
        if (key == m.id)
            return &m;
    return nullptr;
}

} // namespace

namespace PaymentMethodStyle
{

QString label(const QString &method)
{
    const Method *known = find(method);
    return known ? trKey(QString::fromLatin1(known->label)) : method.toUpper();
}

QColor colour(const QString &method)
{
    const Method *known = find(method);
    return QColor::fromRgba(known ? known->colour : 0xFF9E9E9E);
}

} // namespace PaymentMethodStyle
