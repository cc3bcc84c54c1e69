/*
 * Lays out one ordered item as a row: title over subtitle in a column that takes the spare width,
 * price at the right. The constructor reads the item once through the three static text functions
 * and keeps no copy, so a row does not follow later changes. The loyalty-reward flag alters the
 * subtitle, the price text and the price's tone together.
 */
#include "features/admin/orders/widgets/new_order_product_row.h"

#include "core/models/money_text.h"
#include "core/utils/string_extensions.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/translator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

NewOrderProductRow::NewOrderProductRow(const NewOrderItem &item, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("newOrderProductRow"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(Spacing::s1, Spacing::s1, Spacing::s1, Spacing::s1);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(Spacing::hair);
    auto *title = new QLabel(titleOf(item), this);
    title->setObjectName(QStringLiteral("newOrderProductTitle"));
    title->setTextFormat(Qt::PlainText);
    title->setFont(AppTheme::font(AppTheme::textBody, QFont::DemiBold));
    auto *subtitle = new QLabel(subtitleOf(item), this);
    subtitle->setObjectName(QStringLiteral("newOrderProductSubtitle"));
    // Plain text shows names as typed and keeps the line break before the reward note, which rich
    // text would fold into a space.
    subtitle->setTextFormat(Qt::PlainText);
    subtitle->setFont(AppTheme::font(AppTheme::textSmall));
    StyleRole::set(subtitle, Style::Role::caption);
    texts->addWidget(title);
    texts->addWidget(subtitle);
    row->addLayout(texts, 1);

    auto *price = new QLabel(priceOf(item), this);
    price->setObjectName(QStringLiteral("newOrderProductPrice"));
    price->setTextFormat(Qt::PlainText);
    price->setFont(AppTheme::font(AppTheme::textBody, QFont::Bold));
    if (item.isLoyaltyReward)
        StyleRole::setTone(price, Style::Tone::success);
    row->addWidget(price, 0, Qt::AlignVCenter);
}

QString NewOrderProductRow::titleOf(const NewOrderItem &item)
{
    // Only an absent name gets the fallback; a name that is present but empty is still used.
    return item.menuName ? CustomStringCase::capitalizeFirstLetter(*item.menuName)
                         : trKey(QStringLiteral("unknownItem"));
}

QString NewOrderProductRow::subtitleOf(const NewOrderItem &item)
{
    // A missing quantity shows as 0, not as 1.
    QString text = trKey(QStringLiteral("invQuantity")) + QStringLiteral(": ") +
                   QString::number(item.quantity.value_or(0));
    if (item.variantLabel)
        text += QStringLiteral(" / ") + CustomStringCase::capitalizeFirstLetter(*item.variantLabel);
    if (item.isLoyaltyReward) {
        text += QLatin1Char('\n');
        text += trKey(QStringLiteral("lyFreeReward"));
    }
    return text;
}

QString NewOrderProductRow::priceOf(const NewOrderItem &item)
{
    // The reward is tested first, so a price stored with it is not shown; otherwise a missing
    // price is formatted as 0.
    if (item.isLoyaltyReward)
        return trKey(QStringLiteral("lyFree"));
    return MoneyText::rupees(item.priceAtOrderTime.value_or(0));
}
