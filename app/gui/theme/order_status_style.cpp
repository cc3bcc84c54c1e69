#include "gui/theme/order_status_style.h"

#include "gui/theme/app_theme.h"
#include "gui/theme/app_theme_accents.h"
#include "platform/translator.h"

#include <QHash>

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
    static const QHash<QString, QColor> colours{
        {QStringLiteral("paid"), AppTheme::materialGreen},
        {QStringLiteral("pending"), AppTheme::orange},
        {QStringLiteral("cancelled"), AppTheme::materialRed},
        {QStringLiteral("completed"), AppTheme::primary},
        {QStringLiteral("delivered"), AppTheme::materialGreen},
        {QStringLiteral("preparing"), AppTheme::amberDeep},
        {QStringLiteral("ready"), AppTheme::blue},
    };
    return colours.value(word.toLower(), AppTheme::grey);
}

Style::Tone OrderStatusStyle::statusTone(const QString &word)
{
    using Style::Tone;
    static const QHash<QString, Tone> tones{
        {QStringLiteral("paid"), Tone::paid},           {QStringLiteral("pending"), Tone::pending},
        {QStringLiteral("cancelled"), Tone::cancelled}, {QStringLiteral("completed"), Tone::completed},
        {QStringLiteral("delivered"), Tone::delivered}, {QStringLiteral("preparing"), Tone::preparing},
        {QStringLiteral("ready"), Tone::ready}};
    return tones.value(word.toLower(), Tone::muted);
}

Style::Tone OrderStatusStyle::tableStatusTone(const QString &word)
{
    using Style::Tone;
    static const QHash<QString, Tone> tones{{QStringLiteral("available"), Tone::available},
                                            {QStringLiteral("occupied"), Tone::occupied},
                                            {QStringLiteral("reserved"), Tone::reserved}};
    return tones.value(word.toLower(), Tone::neutral);
}

QColor OrderStatusStyle::tableStatusColor(const QString &word)
{
    static const QHash<QString, QColor> colours{
        {QStringLiteral("available"), AppTheme::green},
        {QStringLiteral("occupied"), AppTheme::errorRed},
        {QStringLiteral("reserved"), AppTheme::blue},
    };
    return colours.value(word.toLower(), AppTheme::greyText);
}
