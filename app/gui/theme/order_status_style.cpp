#include "gui/theme/order_status_style.h"

#include "platform/translator.h"

#include <QHash>
#include <QStringList>

namespace
{

QColor rgba(QRgb value)
{
    return QColor::fromRgba(value);
}

} // namespace

QString OrderStatusStyle::label(OrderStatus status)
{
    switch (status) {
    case OrderStatus::pending:
        return trKey(QStringLiteral("pending"));
    case OrderStatus::preparing:
        return trKey(QStringLiteral("preparing"));
    case OrderStatus::ready:
        return trKey(QStringLiteral("ready"));
    case OrderStatus::delivered:
        return trKey(QStringLiteral("delivered"));
    case OrderStatus::completed:
        return trKey(QStringLiteral("completed"));
    case OrderStatus::cancelled:
        return trKey(QStringLiteral("cancelled"));
    }
    return {};
}

QString OrderStatusStyle::toString(OrderStatus status)
{
    return QStringLiteral("OrderStatus.") + OrderStatusX::name(status);
}

QColor OrderStatusStyle::statusColor(const QString &word)
{
    static const QHash<QString, QRgb> colours{
        {QStringLiteral("paid"), 0xFF4CAF50},      {QStringLiteral("pending"), 0xFFFF9800},
        {QStringLiteral("cancelled"), 0xFFF44336}, {QStringLiteral("completed"), 0xFF016179},
        {QStringLiteral("delivered"), 0xFF4CAF50}, {QStringLiteral("preparing"), 0xFFD97706},
        {QStringLiteral("ready"), 0xFF2196F3},
    };
    return rgba(colours.value(word.toLower(), 0xFF9E9E9E));
}

QString OrderStatusStyle::statusTone(const QString &word)
{
    static const QStringList tones{QStringLiteral("paid"),      QStringLiteral("pending"),
                                   QStringLiteral("cancelled"), QStringLiteral("completed"),
                                   QStringLiteral("delivered"), QStringLiteral("preparing"),
                                   QStringLiteral("ready")};
    const QString lower = word.toLower();
    return tones.contains(lower) ? lower : QStringLiteral("muted");
}

QString OrderStatusStyle::tableStatusTone(const QString &word)
{
    static const QStringList tones{QStringLiteral("available"), QStringLiteral("occupied"),
                                   QStringLiteral("reserved")};
    const QString lower = word.toLower();
    return tones.contains(lower) ? lower : QStringLiteral("neutral");
}

QColor OrderStatusStyle::tableStatusColor(const QString &word)
{
    static const QHash<QString, QRgb> colours{
        {QStringLiteral("available"), 0xFF2E7D32},
        {QStringLiteral("occupied"), 0xFFB00020},
        {QStringLiteral("reserved"), 0xFF2196F3},
    };
    return rgba(colours.value(word.toLower(), 0xFF616161));
}
