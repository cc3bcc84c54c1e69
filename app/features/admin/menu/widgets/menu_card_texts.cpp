/*
 * Computes the card grid for a width and the short texts on a card, holding no state. The grid
 * functions first find how many columns fit, then share the width left after the gaps among them.
 * The tags look only at a dish's first variant.
 */
#include "features/admin/menu/widgets/menu_card_texts.h"

#include "core/utils/number_text.h"
#include "core/utils/string_extensions.h"
#include "platform/translator.h"

#include <QtGlobal>

namespace
{

QString dash()
{
    return trKey(QStringLiteral("-"));
}

const QString separator = QStringLiteral(" | ");

} // namespace

CardGrid desktopCardGrid(int width)
{
    constexpr int margins = 36, gap = 12, step = 202;
    // Adding one gap makes up for the last column having none after it: at width 1050, 1026 / 202
    // gives 5 columns, and (1050 - 36 - 48) / 5 = 193 per card.
    const int columns = qMax(1, (width - margins + gap) / step);
    const int cardWidth = (width - margins - (columns - 1) * gap) / columns;
    return {columns, qBound(190, cardWidth, 220)};
}

CardGrid mobileCardGrid(int width)
{
    constexpr int gap = 8;
    // At width 436, 444 / 148 gives 3 columns of (436 - 16) / 3 = 140; at 435 it is 2 columns of
    // 213.
    const int columns = qBound(2, (width + gap) / 148, 5);
    return {columns, (width - (columns - 1) * gap) / columns};
}

QString desktopVariantTag(const MenuItem &item)
{
    if (item.variants.isEmpty())
        return dash() + separator + dash();
    const MenuVariants &first = item.variants.first();
    const QString label = first.label ? StringExtensions::toTitleCase(*first.label) : dash();
    const QString price = first.price ? CurrencyExtension::toINRCurrency(*first.price) : dash();
    return label + separator + price;
}

QString mobileVariantTag(const MenuItem &item)
{
    if (item.variants.isEmpty())
        return dash();
    const MenuVariants &first = item.variants.first();
    const QString label = first.label ? CustomStringCase::capitalizeFirstLetter(*first.label) : dash();
    // Without a price the separator still stays, as in "Half | ".
    const QString price = first.price ? CurrencyExtension::toINRCurrency(*first.price) : QString();
    return label + separator + price;
}

int shownPreparationMinutes(const MenuItem &item)
{
    const int minutes = item.preparationTime.value_or(0);
    return minutes == 0 ? 15 : minutes;
}
