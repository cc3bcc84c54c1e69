#pragma once
// The guest menu's filters that run on the device: category and search text, the food type, and whether an
// answer holds the whole menu.

#include "core/models/response_model/user_order/user_menu_response.h"

#include <QList>
#include <QString>
#include <optional>

namespace GuestMenuFilter
{

// Dishes of `categoryId` (every dish when none) whose name or description holds the search text, trimmed
// and in any case; the menu's order stays.
QList<MenuItem> byCategoryAndText(const QList<MenuItem> &menu, const std::optional<QString> &categoryId,
                                  const QString &searchQuery);

// "veg" or "non_veg" keeps those dishes (a dish without a food type is veg); any other value keeps all.
QList<MenuItem> byFoodType(const QList<MenuItem> &menu, const QString &foodTypeFilter);

// True when some dish names its category, so a category can be chosen on the device.
bool anyDishHasCategory(const QList<MenuItem> &menu);

// True when the answer has no page total or holds at least that many dishes.
bool holdsWholeMenu(const UserMenuResponse &answer);

} // namespace GuestMenuFilter
