#include "features/tunzo_user/widgets/guest_menu_texts.h"

#include "core/utils/number_text.h"
#include "core/utils/string_extensions.h"
#include "platform/translator.h"

namespace GuestMenuTexts
{

QString capitalised(const QString &text)
{
    return CustomStringCase::capitalizeFirstLetter(text);
}

QString dishName(const MenuItem &item)
{
    return capitalised(item.name.value_or(QString()));
}

QString variantCaption(const MenuVariants &variant)
{
    const QString label = capitalised(variant.label.value_or(QString()).trimmed());
    const QString quantity = capitalised(variant.quantityDesc.value_or(QString()).trimmed());
    if (!label.isEmpty() && !quantity.isEmpty())
        return label + QStringLiteral(" / ") + quantity;
    return label.isEmpty() ? quantity : label;
}

int preparationMinutes(const MenuItem &item)
{
    const int minutes = item.preparationTime.value_or(0);
    return minutes > 0 ? minutes : defaultPreparationMinutes;
}

bool isAvailable(const MenuItem &item)
{
    return item.isAvailable.value_or(true);
}

QString cardPrice(const MenuItem &item)
{
    if (item.variants.isEmpty())
        return {};
    return trKey(QStringLiteral("rupee")) + QLatin1Char(' ') +
           NumberText::money(item.variants.first().price.value_or(0));
}

QString wholePrice(const MenuVariants &variant)
{
    return trKey(QStringLiteral("rupee")) + NumberText::whole(variant.price.value_or(0));
}

QString categoryName(const QList<FoodCategory> &categories, const QString &categoryId)
{
    if (categoryId.isEmpty())
        return {};
    for (const FoodCategory &category : categories)
        if (category.id == categoryId)
            return capitalised(category.name.value_or(QString()));
    return {};
}

} // namespace GuestMenuTexts
