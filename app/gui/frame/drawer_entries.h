#pragma once
// The side menu's entries for the session: the full list for a manager or administrator, the restricted list
// for a waiter (by the account's permissions) and, with no staff entries, for customer mode or when nobody is
// signed in. Logout closes the restricted list.

#include "core/utils/home_screen_type.h"
#include "gen/assets.h"

#include <QString>
#include <QVector>
#include <optional>

class SessionState;

struct DrawerEntry {
    QString label;                         // in the current language
    std::optional<SvgGenImage> icon;       // none: the logout row's own icon
    std::optional<HomeScreenType> section; // none: the logout row
    QString route;
};

namespace DrawerEntries
{
QVector<DrawerEntry> forSession(const SessionState &session);
} // namespace DrawerEntries
