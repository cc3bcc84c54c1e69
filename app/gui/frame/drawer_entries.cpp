#include "gui/frame/drawer_entries.h"

#include "gui/frame/staff_sections.h"
#include "platform/translator.h"
#include "session/session_state.h"

namespace DrawerEntries
{

QVector<DrawerEntry> forSession(const SessionState &session)
{
    const auto user = session.currentUser();
    // In customer mode or without a signed-in account no staff entry is shown.
    const bool staff = user && !session.isCustomerMode();
    const bool restricted = !staff || user->isWaiter();
    // Missing rights read as the record's defaults: orders allowed, everything else not.
    const UserPermissions rights = staff ? user->permissions.value_or(UserPermissions{}) : UserPermissions{};

    QVector<DrawerEntry> shown;
    for (const StaffSection &row : staffSections()) {
        if (!row.labelKey)
            continue;
        // A waiter sees the sections their rights grant; everyone else with a staff account sees them all.
        const bool granted = staff && row.right && rights.*row.right;
        if (!restricted || granted)
            shown.push_back({trKey(QString::fromLatin1(row.labelKey)), row.icon, row.section, row.route});
    }
    if (restricted)
        shown.push_back({trKey(QStringLiteral("logoutAction")), std::nullopt, std::nullopt, QString()});
    return shown;
}

} // namespace DrawerEntries
