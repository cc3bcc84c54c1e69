#pragma once
// Where each cached backend response lives: its store and its record key. Keys with a variable part (a
// status, a mobile number, a table payload, an id) are plain texts handed to SQLite as bound parameters.

#include "services/local_db_service/local_store.h"

#include <QString>
#include <optional>

struct CacheKey {
    LocalStore store = LocalStore::inventory;
    QString key;

    static CacheKey banners() { return general("banners"); }
    static CacheKey userProfile() { return general("user_profile"); }
    static CacheKey paymentSettings() { return general("payment_settings"); }
    static CacheKey inventory() { return general("dashboard_inventory"); }
    static CacheKey orderCounts() { return general("order_counts"); }
    // "orders_list_all" without a status, "orders_list_<status>" with one.
    static CacheKey orders(const std::optional<QString> &status);
    static CacheKey categories() { return general("categories_list"); }
    // The category screen's first page, apart from the full list that the menu and the counter bill read.
    static CacheKey categoriesScreenPage() { return general("categories_screen_page"); }
    static CacheKey tables() { return general("tables_list"); }
    // Every table of the restaurant as the counter bill read it, apart from the tables screen's page.
    static CacheKey counterTables() { return general("counter_tables_list"); }
    static CacheKey menu() { return general("menu_list_all"); }
    static CacheKey completeMenu() { return general("menu_complete"); }
    static CacheKey feedback() { return general("feedback_list"); }
    static CacheKey notifications(const QString &mobile) { return general("notifications_", mobile); }
    static CacheKey notificationCount(const QString &mobile)
    {
        return general("notification_count_", mobile);
    }
    static CacheKey userInvoices(const QString &mobile) { return general("user_invoices_", mobile); }
    static CacheKey invoiceDetails(const QString &invoiceId)
    {
        return general("user_invoice_details_", invoiceId);
    }
    static CacheKey qrInfo(const QString &tablePayload) { return general("qr_info_", tablePayload); }
    static CacheKey userMenu(const QString &restaurantId) { return general("user_menu_", restaurantId); }
    static CacheKey fullMenu(const QString &restaurantId) { return general("full_menu_", restaurantId); }
    static CacheKey orderHistory(const QString &restaurantId)
    {
        return general("order_history_", restaurantId);
    }

    static CacheKey analyticsDashboard() { return analytic("dashboard_analytics"); }
    static CacheKey todayAnalyticsDashboard() { return analytic("dashboard_analytics_today"); }
    static CacheKey menuPerformance() { return analytic("menu_performance"); }
    static CacheKey revenueAnalytics() { return analytic("revenue_analytics"); }
    static CacheKey orderAnalytics() { return analytic("order_analytics"); }
    static CacheKey paymentStats() { return analytic("payment_stats"); }
    static CacheKey hourlyTrends() { return analytic("hourly_trends"); }

private:
    static CacheKey general(const char *name, const QString &variable = {})
    {
        return {LocalStore::inventory, QString::fromLatin1(name) + variable};
    }
    static CacheKey analytic(const char *name) { return {LocalStore::analytics, QString::fromLatin1(name)}; }
};

inline CacheKey CacheKey::orders(const std::optional<QString> &status)
{
    return status ? general("orders_list_", *status) : general("orders_list_all");
}
