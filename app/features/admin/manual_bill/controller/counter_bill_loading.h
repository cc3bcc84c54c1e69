#pragma once
// What the counter bill chooses from, loaded into the bill: every table of the restaurant (all pages of the
// list) and the payment settings (the cached copy first, then the backend's while online, cached again), the
// categories once the menu is first shown, and the menu from the menu cache (refreshed from the backend once
// when the cache is not fresh). The sync status follows each step.

#include "core/models/response_model/menu/common_menu_res.h"
#include "core/models/response_model/payment/payment_gst_response.h"
#include "core/models/response_model/table/table_response.h"

#include <QObject>
#include <qcorotask.h>

class ApiService;
class CounterBill;

class CounterBillLoading : public QObject
{
    Q_OBJECT
public:
    CounterBillLoading(ApiService &api, CounterBill &bill, QObject *parent = nullptr);

    QCoro::Task<void> getTableList();
    QCoro::Task<void> fetchPaymentSettings();
    QCoro::Task<void> getCategoryList();
    // The menu as loaded before, or the cache's copy.
    QCoro::Task<void> getMenuList();
    QCoro::Task<void> reloadMenuFromCache();

private:
    static constexpr int kTablesPerRequest = 100;

    QCoro::Task<TableResponse> fetchEveryTable();
    void applyPaymentSettings(const PaymentGstResponse &response);
    void setCompleteMenu(QList<MenuItem> items, bool fresh);
    QCoro::Task<void> refreshMenuFromServer();

    ApiService &_api;
    CounterBill &_bill;
    bool _categoriesPending = true;
};
