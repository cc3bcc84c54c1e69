/*
 * Holds the table of staff permissions and picks from it the badges an account has earned. Each
 * row points to its flag as a member of UserPermissions, so one loop can test every row without a
 * branch for each permission.
 */
#include "features/admin/staff/controller/staff_permission_rows.h"

const QList<StaffPermissionRow> &staffPermissionRows()
{
    // Built on first use and constant afterwards, which is why grantedBadges() can hand out
    // pointers to its rows; a list built anew for each call would leave them dangling.
    static const QList<StaffPermissionRow> rows{
        {&UserPermissions::manageOrders, QStringLiteral("manageOrders"), QStringLiteral("Manage Orders"),
         QStringLiteral("Orders"), Style::Tone::info},
        {&UserPermissions::editOrder, QStringLiteral("editOrder"), QStringLiteral("Edit Orders"), {}, {}},
        {&UserPermissions::printInvoice,
         QStringLiteral("printInvoice"),
         QStringLiteral("Print Invoice"),
         {},
         {}},
        {&UserPermissions::whatsappInvoice,
         QStringLiteral("whatsappInvoice"),
         QStringLiteral("WhatsApp Invoice"),
         {},
         {}},
        {&UserPermissions::manageTables, QStringLiteral("manageTables"), QStringLiteral("Manage Tables"),
         QStringLiteral("Tables"), Style::Tone::delivered},
        {&UserPermissions::manageMenu, QStringLiteral("manageMenu"), QStringLiteral("Manage Menu"),
         QStringLiteral("Menu"), Style::Tone::warning},
        {&UserPermissions::posBilling, QStringLiteral("posBilling"), QStringLiteral("POS & Manual Billing"),
         QStringLiteral("POS Billing"), Style::Tone::purple,
         // "posBilling" is the POS header's own word; the permission has a title of its own.
         QStringLiteral("posBillingPermission")},
    };
    return rows;
}

QList<const StaffPermissionRow *> grantedBadges(const UserPermissions &permissions)
{
    QList<const StaffPermissionRow *> badges;
    // A row without a badge is skipped even when granted: with editOrder and manageMenu on, only
    // the Menu row is returned.
    for (const StaffPermissionRow &row : staffPermissionRows())
        if (!row.badge.isEmpty() && permissions.*row.flag)
            badges << &row;
    return badges;
}
