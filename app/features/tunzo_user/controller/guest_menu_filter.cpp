#include "features/tunzo_user/controller/guest_menu_filter.h"

#include <algorithm>

namespace GuestMenuFilter
{

namespace
{

std::optional<QString> categoryOf(const MenuItem &item)
{
    return item.categoryId ? item.categoryId->id : std::nullopt;
}

} // namespace

QList<MenuItem> byCategoryAndText(const QList<MenuItem> &menu, const std::optional<QString> &categoryId,
                                  const QString &searchQuery)
{
    const QString term = searchQuery.trimmed();
    QList<MenuItem> kept;
    for (const MenuItem &item : menu) {
        if (categoryId && categoryOf(item) != categoryId)
            continue;
        if (!term.isEmpty() && !item.name.value_or(QString()).contains(term, Qt::CaseInsensitive) &&
            !item.description.value_or(QString()).contains(term, Qt::CaseInsensitive))
            continue;
        kept.append(item);
    }
    return kept;
}

QList<MenuItem> byFoodType(const QList<MenuItem> &menu, const QString &foodTypeFilter)
{
    if (foodTypeFilter != u"veg" && foodTypeFilter != u"non_veg")
        return menu;
    QList<MenuItem> kept;
    for (const MenuItem &item : menu)
        if (item.foodType.value_or(QStringLiteral("veg")) == foodTypeFilter)
            kept.append(item);
    return kept;
}

bool anyDishHasCategory(const QList<MenuItem> &menu)
{
    return std::any_of(menu.begin(), menu.end(),
                       [](const MenuItem &item) { return categoryOf(item).has_value(); });
}

bool holdsWholeMenu(const UserMenuResponse &answer)
{
    if (!answer.pagination || !answer.pagination->total)
        return true;
    return answer.data.size() >= *answer.pagination->total;
}

} // namespace GuestMenuFilter
