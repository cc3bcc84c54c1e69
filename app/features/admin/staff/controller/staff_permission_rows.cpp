#include "features/admin/staff/controller/staff_permission_rows.h"

const QList<StaffPermissionRow> &staffPermissionRows()
{
    static const QList<StaffPermissionRow> rows{
        {&UserPermissions::manageOrders, QStringLiteral("manageOrders"), QStringLiteral("Manage Orders"),
         QStringLiteral("View live orders and monitor kitchen status"), QStringLiteral("Orders"),
         Style::Tone::info},
        {&UserPermissions::editOrder,
         QStringLiteral("editOrder"),
         QStringLiteral("Edit Orders"),
         QStringLiteral("Modify order items, quantities & instructions"),
         {},
         {}},
        {&UserPermissions::printInvoice,
         QStringLiteral("printInvoice"),
         QStringLiteral("Print Invoice"),
         QStringLiteral("Print physical receipts & KOT invoices"),
         {},
         {}},
        {&UserPermissions::whatsappInvoice,
         QStringLiteral("whatsappInvoice"),
         QStringLiteral("WhatsApp Invoice"),
         QStringLiteral("Send digital bills & invoices via WhatsApp"),
         {},
         {}},
        {&UserPermissions::manageTables, QStringLiteral("manageTables"), QStringLiteral("Manage Tables"),
         QStringLiteral("View table status, layout & assignments"), QStringLiteral("Tables"),
         Style::Tone::delivered},
        {&UserPermissions::manageMenu, QStringLiteral("manageMenu"), QStringLiteral("Manage Menu"),
         QStringLiteral("Toggle food items in stock / out of stock"), QStringLiteral("Menu"),
         Style::Tone::warning},
        {&UserPermissions::posBilling, QStringLiteral("posBilling"), QStringLiteral("POS & Manual Billing"),
         QStringLiteral("Create counter orders & generate instant bills"), QStringLiteral("POS Billing"),
         Style::Tone::purple},
    };
    return rows;
}

QList<const StaffPermissionRow *> grantedBadges(const UserPermissions &permissions)
{
    QList<const StaffPermissionRow *> badges;
    for (const StaffPermissionRow &row : staffPermissionRows())
        if (!row.badge.isEmpty() && permissions.*row.flag)
            badges << &row;
    return badges;
}
