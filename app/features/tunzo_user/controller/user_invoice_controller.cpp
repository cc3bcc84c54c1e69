#include "features/tunzo_user/controller/user_invoice_controller.h"

#include "core/utils/number_text.h"
#include "features/tunzo_user/guest_routes.h"
#include "platform/dev_log.h"
#include "platform/exception_text.h"
#include "platform/get.h"
#include "platform/navigator.h"
#include "services/local_db_service/local_database_service.h"
#include "services/network/api_service.h"
#include "services/network/dio_client.h"
#include "services/network/error_handler.h"
#include "services/storage_service/storage_service.h"
#include "sync/sync_controller.h"

#include <QLocale>
#include <QPointer>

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

void setStatus(SyncController *sync, SyncStatus status)
{
    if (sync)
        sync->setStatus(status);
}

void reportFailure(SyncController *sync, const char *what)
{
    devLog(QStringLiteral("❌ ") + QLatin1String(what) + QStringLiteral(": ") +
           exceptionText(std::current_exception()));
    setStatus(sync, SyncStatus::offline);
    ErrorHandler::handleError(std::current_exception());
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
            Navigator::instance().to(GuestRoutes::invoicePreview, QVariant::fromValue(response));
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
    SyncController *sync = Get::maybeFind<SyncController>();
    ApiService &api = _api;
    auto &db = LocalDatabaseService::instance();
    LoadScope loading(self, _runningLoads);
    try {
        auto reading = db.getUserInvoices(mobile);
        const std::optional<Json> cached = co_await std::move(reading);
        if (!self)
            co_return;
        if (cached) {
            invoices = UserInvoicesResponse::fromJson(*cached).data;
            setStatus(sync, SyncStatus::partiallySynced);
        }
        if (sync && sync->isOnline()) {
            setStatus(sync, SyncStatus::syncing);
            auto asking = api.getUserInvoices(mobile);
            const UserInvoicesResponse fresh = co_await std::move(asking);
            if (!self)
                co_return;
            invoices = fresh.data;
            auto saving = db.saveUserInvoices(fresh.toJson(), mobile);
            co_await std::move(saving);
            setStatus(sync, SyncStatus::synced);
        }
    } catch (...) {
        reportFailure(sync, "fetchInvoices");
    }
}

QCoro::Task<void> UserInvoiceController::fetchInvoiceDetails(QString invoiceId)
{
    QPointer<UserInvoiceController> self(this);
    SyncController *sync = Get::maybeFind<SyncController>();
    ApiService &api = _api;
    auto &db = LocalDatabaseService::instance();
    LoadScope loading(self, _runningLoads);
    try {
        auto reading = db.getInvoiceDetails(invoiceId);
        const std::optional<Json> cached = co_await std::move(reading);
        if (!self)
            co_return;
        if (cached) {
            handleDetails(UserInvoiceDetailsResponse::fromJson(*cached));
            setStatus(sync, SyncStatus::partiallySynced);
        }
        if (sync && sync->isOnline()) {
            setStatus(sync, SyncStatus::syncing);
            auto asking = api.getUserInvoicesDetails(invoiceId);
            const UserInvoiceDetailsResponse fresh = co_await std::move(asking);
            if (!self)
                co_return;
            handleDetails(fresh);
            auto saving = db.saveInvoiceDetails(fresh.toJson(), invoiceId);
            co_await std::move(saving);
            setStatus(sync, SyncStatus::synced);
        }
    } catch (...) {
        reportFailure(sync, "fetchInvoiceDetails");
    }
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
