#include "features/tunzo_user/controller/user_invoice_controller.h"

#include "core/utils/number_text.h"
#include "platform/dev_log.h"
#include "platform/exception_text.h"
#include "platform/get.h"
#include "platform/navigator.h"
#include "platform/page_routes.h"
#include "services/local_db_service/local_database_service.h"
#include "services/network/api_service.h"
#include "services/network/dio_client.h"
#include "services/network/error_handler.h"
#include "services/storage_service/storage_service.h"
#include "sync/sync_controller.h"

#include <QLocale>
#include <QPointer>
#include <functional>

namespace
{

// Counts a running load for `isLoading`; the flag clears when the last one ends, however it ends.
class LoadScope
{
public:
    LoadScope(QPointer<UserInvoiceController> controller, int &running)
        : _controller(std::move(controller)), _running(&running)
    {
        ++*_running;
        _controller->isLoading = true;
    }
    ~LoadScope()
    {
        if (!_controller)
            return;
        if (--*_running == 0)
            _controller->isLoading = false;
    }
    LoadScope(const LoadScope &) = delete;
    LoadScope &operator=(const LoadScope &) = delete;

private:
    QPointer<UserInvoiceController> _controller;
    int *_running;
};

void setBillsSyncStatus(SyncController *sync, SyncStatus status)
{
    if (sync)
        sync->setStatus(status);
}

void reportFailure(SyncController *sync, const char *what)
{
    devLog(QStringLiteral("❌ ") + QLatin1String(what) + QStringLiteral(": ") +
           exceptionText(std::current_exception()));
    setBillsSyncStatus(sync, SyncStatus::offline);
    ErrorHandler::handleError(std::current_exception());
}

// One cache-then-network load: the cached answer shown first, then the backend's when online, which is
// cached in turn. `apply` runs only while the controller lives; a failure is reported.
template <class Response> struct CachedLoad {
    std::function<QCoro::Task<std::optional<Json>>()> readCache;
    std::function<QCoro::Task<Response>()> fetch;
    std::function<QCoro::Task<void>(Json)> saveCache;
    std::function<void(const Response &)> apply;
    const char *what;
};

template <class Response>
QCoro::Task<void> cacheThenNetwork(QPointer<UserInvoiceController> self, CachedLoad<Response> load)
{
    SyncController *sync = Get::maybeFind<SyncController>();
    try {
        auto reading = load.readCache();
        const std::optional<Json> cached = co_await std::move(reading);
        if (!self)
            co_return;
        if (cached) {
            load.apply(Response::fromJson(*cached));
            setBillsSyncStatus(sync, SyncStatus::partiallySynced);
        }
        if (sync && sync->isOnline()) {
            setBillsSyncStatus(sync, SyncStatus::syncing);
            auto asking = load.fetch();
            const Response fresh = co_await std::move(asking);
            if (!self)
                co_return;
            load.apply(fresh);
            auto saving = load.saveCache(fresh.toJson());
            co_await std::move(saving);
            setBillsSyncStatus(sync, SyncStatus::synced);
        }
    } catch (...) {
        reportFailure(sync, load.what);
    }
}

InvoiceData fromDetails(const user_invoice_details_response::Data &data)
{
    InvoiceData invoice;
    invoice.invoiceId = data.invoiceId;
    invoice.orderId = data.orderId;
    invoice.invoiceDate = data.invoiceDate;
    if (data.customer) {
        invoice.customerName = data.customer->name;
        invoice.customerMobile = data.customer->mobile;
    }
    if (data.restaurant) {
        invoice.restaurantName = data.restaurant->name;
        invoice.restaurantAddress = data.restaurant->address;
        invoice.restaurantLogo = data.restaurant->logoUrl;
    }
    if (data.table)
        invoice.tableNumber = data.table->tableNumber;
    invoice.items = data.items;
    invoice.charges = data.charges;
    invoice.payment = data.payment;
    if (data.charges)
        invoice.totalAmount = data.charges->grandTotal;
    return invoice;
}

user_invoice_details_response::Data fromListEntry(const InvoiceData &invoice)
{
    user_invoice_details_response::Data data;
    data.invoiceId = invoice.invoiceId;
    data.orderId = invoice.orderId;
    data.invoiceDate = invoice.invoiceDate;
    data.customer = user_invoice_details_response::Customer{invoice.customerName, invoice.customerMobile};
    CommonRestaurant restaurant;
    restaurant.name = invoice.restaurantName;
    restaurant.address = invoice.restaurantAddress;
    restaurant.logoUrl = invoice.restaurantLogo;
    data.restaurant = restaurant;
    data.table = user_invoice_details_response::Table{std::nullopt, invoice.tableNumber};
    data.items = invoice.items.value_or(QList<user_invoice_details_response::Item>());
    data.charges = invoice.charges;
    data.payment = invoice.payment;
    return data;
}

QString upper(const std::optional<QString> &text)
{
    return text.value_or(QString()).toUpper();
}

} // namespace

UserInvoiceController::UserInvoiceController(QObject *parent) : UserInvoiceController(Options{}, parent) {}

UserInvoiceController::UserInvoiceController(Options options, QObject *parent)
    : QObject(parent), _api(options.api ? *options.api : DioClient::instance().apiService()),
      _openPreview(std::move(options.openPreview))
{
    if (!_openPreview)
        _openPreview = [](const UserInvoiceDetailsResponse &response) {
            Navigator::instance().to(PageRoutes::userInvoicePreview, QVariant::fromValue(response));
        };
}

void UserInvoiceController::onInit()
{
    // The opener has usually started the load for the number just entered; one load is enough.
    if (_runningLoads > 0)
        return;
    if (const auto mobile = StorageService().userMobile())
        (void)fetchInvoices(*mobile);
}

QCoro::Task<void> UserInvoiceController::fetchInvoices(QString mobile)
{
    QPointer<UserInvoiceController> self(this);
    ApiService &api = _api;
    auto &db = LocalDatabaseService::instance();
    CachedLoad<UserInvoicesResponse> load{
        .readCache = [&db, mobile] { return db.getUserInvoices(mobile); },
        .fetch = [&api, mobile] { return api.getUserInvoices(mobile); },
        .saveCache = [&db, mobile](Json json) { return db.saveUserInvoices(std::move(json), mobile); },
        .apply = [self](const UserInvoicesResponse &response) { self->invoices = response.data; },
        .what = "fetchInvoices",
    };
    LoadScope loading(self, _runningLoads);
    auto running = cacheThenNetwork(self, std::move(load));
    co_await std::move(running);
}

QCoro::Task<void> UserInvoiceController::fetchInvoiceDetails(QString invoiceId)
{
    QPointer<UserInvoiceController> self(this);
    ApiService &api = _api;
    auto &db = LocalDatabaseService::instance();
    CachedLoad<UserInvoiceDetailsResponse> load{
        .readCache = [&db, invoiceId] { return db.getInvoiceDetails(invoiceId); },
        .fetch = [&api, invoiceId] { return api.getUserInvoicesDetails(invoiceId); },
        .saveCache = [&db,
                      invoiceId](Json json) { return db.saveInvoiceDetails(std::move(json), invoiceId); },
        .apply = [self](const UserInvoiceDetailsResponse &response) { self->handleDetails(response); },
        .what = "fetchInvoiceDetails",
    };
    LoadScope loading(self, _runningLoads);
    auto running = cacheThenNetwork(self, std::move(load));
    co_await std::move(running);
}

void UserInvoiceController::handleDetails(const UserInvoiceDetailsResponse &response)
{
    if (!response.data)
        return;
    _details = response.data;
    selectedInvoice = fromDetails(*response.data);
}

QCoro::Task<void> UserInvoiceController::onInvoiceCardTap(InvoiceData invoice)
{
    QPointer<UserInvoiceController> self(this);
    selectedInvoice = std::nullopt;
    _details.reset();
    auto loading = fetchInvoiceDetails(upper(invoice.invoiceId));
    co_await std::move(loading);
    if (!self)
        co_return;
    _openPreview(previewResponse(invoice));
}

UserInvoiceDetailsResponse UserInvoiceController::previewResponse(const InvoiceData &invoice) const
{
    const bool detailsLoaded =
        _details && selectedInvoice.value() && upper(_details->invoiceId) == upper(invoice.invoiceId);
    UserInvoiceDetailsResponse response;
    response.data = detailsLoaded ? *_details : fromListEntry(invoice);
    response.data->invoiceId = upper(response.data->invoiceId);
    // From the bills list the restaurant goes on without its phone: the receipt shows no "Tel:" line.
    if (response.data->restaurant)
        response.data->restaurant->phone = std::nullopt;
    return response;
}

QString UserInvoiceController::getRestaurantInitial(const QString &name)
{
    return name.isEmpty() ? QStringLiteral("R") : name.left(1).toUpper();
}

QString UserInvoiceController::formatAmount(const std::optional<JsonNumber> &amount)
{
    return QStringLiteral("₹") + (amount ? NumberText::plain(amount->toDouble()) : QStringLiteral("0"));
}

QString UserInvoiceController::formatInvoiceDate(const std::optional<DateTime> &date)
{
    if (!date || !date->isValid())
        return {};
    return QLocale::c().toString(date->toLocalTime(), QStringLiteral("dd MMM yyyy"));
}

QString UserInvoiceController::formatInvoiceTime(const std::optional<DateTime> &date)
{
    if (!date || !date->isValid())
        return {};
    return QLocale::c().toString(date->toLocalTime(), QStringLiteral("hh:mm AP"));
}
