#pragma once
// The sections of the admin home (their names, titles, icons and routes: gui/frame/staff_sections.h).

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
