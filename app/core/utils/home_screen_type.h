#pragma once
// The sections of the admin home, in the order the side menu lists them.

#include <QString>

enum class HomeScreenType {
    dashboard,
    pos,
    inventory,
    categories,
    tables,
    menu,
    order,
    analytics,
    feedback,
    settings,
};

struct HomeScreenTypeX {
    // "dashboard" ... "settings".
    static QString name(HomeScreenType type);
    // "HomeScreenType.dashboard" ...
    static QString toString(HomeScreenType type);
};
