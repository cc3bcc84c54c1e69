/*
 * Maps each home section to a fixed text, bare or with the enum's name in front. The prefixed form
 * is built from the bare one, so a new section needs its text in one place.
 */
#include "core/utils/home_screen_type.h"

QString HomeScreenTypeX::name(HomeScreenType type)
{
    switch (type) {
    case HomeScreenType::dashboard:
        return QStringLiteral("dashboard");
    case HomeScreenType::pos:
        return QStringLiteral("pos");
    case HomeScreenType::inventory:
        return QStringLiteral("inventory");
    case HomeScreenType::categories:
        return QStringLiteral("categories");
    case HomeScreenType::tables:
        return QStringLiteral("tables");
    case HomeScreenType::menu:
        return QStringLiteral("menu");
    case HomeScreenType::order:
        return QStringLiteral("order");
    case HomeScreenType::analytics:
        return QStringLiteral("analytics");
    case HomeScreenType::feedback:
        return QStringLiteral("feedback");
    case HomeScreenType::settings:
        return QStringLiteral("settings");
    }
    // Reached only by a value outside the enumerators. With no default case, compilers can warn
    // when a new one is left out.
    return {};
}

QString HomeScreenTypeX::toString(HomeScreenType type)
{
    // For example "HomeScreenType.pos".
    return QStringLiteral("HomeScreenType.") + name(type);
}
