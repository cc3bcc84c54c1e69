#include "features/tunzo_user/controller/user_order_controller.h"

#include "features/tunzo_user/controller/guest_dialog_names.h"
#include "features/tunzo_user/controller/order_history_controller.h"
#include "platform/dev_log.h"
#include "platform/get.h"
#include "platform/guarded_zone.h"
#include "platform/personal_data_mask.h"
#include "platform/startup_address.h"
#include "platform/translator.h"
#include "services/local_db_service/local_database_service.h"
#include "services/network/api_service.h"
#include "services/network/dio_client.h"
#include "services/network/error_handler.h"
#include "services/network/image_download_cache.h"
#include "services/socket/user_socket_service.h"
#include "services/storage_service/storage_service.h"
#include "sync/sync_controller.h"

#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <stdexcept>

namespace
{

QString trimmed(const std::optional<QString> &text)
{
    return text.value_or(QString()).trimmed();
}

const QString customerName = QStringLiteral("Customer");

} // namespace

UserOrderController::UserOrderController(QObject *parent) : UserOrderController(Options{}, parent) {}

UserOrderController::UserOrderController(Options options, QObject *parent)
    : QObject(parent), _options(std::move(options)),
      _api(_options.api ? *_options.api : DioClient::instance().apiService()), _menu(_api, _visit),
      _cart({.api = _api,
             .visit = _visit,
             .menu = _menu,
             .customerMobile = [this] { return customerMobile(); },
             .chooseVariant = _options.chooseVariant ? _options.chooseVariant
                                                     : Navigation::dialog(GuestDialogNames::chooseVariant),
             .showUnavailableItems = _options.showUnavailableItems ? _options.showUnavailableItems
                                                                   : [this](QList<CartMenuItem> lines) {
                 if (const auto show = Navigation::dialog(GuestDialogNames::unavailableItems))
                     show(_cart, std::move(lines));
             }})
{
    if (!_options.tablePayload)
        _options.tablePayload = StartupAddress::customerData();
    if (!_options.showUnavailable)
        _options.showUnavailable = Navigation::dialog(GuestDialogNames::orderingOffline);
    _history = Get::findOrPut<OrderHistoryController>([] { return new OrderHistoryController; }, true);
    _cart.setHistory(_history);
    connect(&_visit, &GuestVisit::qrResponseApplied, this, &UserOrderController::qrResponseApplied);
    connect(&_cart, &GuestCart::cartItemsChanged, this, &UserOrderController::cartItemsChanged);
    connect(&_cart, &GuestCart::orderPlaced, this, &UserOrderController::orderPlaced);
    loadProblem.setBinding(
        [this] { return _tableProblem.value().isEmpty() ? _menuProblem.value() : _tableProblem.value(); });
    connect(this, &UserOrderController::restaurantChanged, this,
            [this] { GuardedZone::spawn(getMenuList()); });
}

OrderHistoryController *UserOrderController::history() const
{
    return _history;
}

UserOrderController::~UserOrderController() = default;

void UserOrderController::onInit()
{
    Get::findOrPut<UserSocketService>([] { return new UserSocketService; }, true);
    if (_options.followApplicationState) {
        connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            devLog(QStringLiteral("📱 App lifecycle changed: ") + QString::number(state));
            if (state != Qt::ApplicationActive)
                return;
            devLog(QStringLiteral("🔄 User returned to app, refreshing data..."));
            GuardedZone::spawn(refreshOnResume());
        });
    }
    // A guest who started offline with nothing cached is not left waiting: the table information is asked
    // for again once the connection returns.
    if (auto *sync = Get::maybeFind<SyncController>()) {
        connect(sync, &SyncController::isOnlineChanged, this, [this, sync] {
            if (sync->isOnline() && !qrResponse.value())
                GuardedZone::spawn(getQrResponse());
        });
    }
    if (_options.loadWhenReady)
        QTimer::singleShot(0, this, &UserOrderController::onReady);
}

void UserOrderController::onReady()
{
    GuardedZone::spawn(getQrResponse());
    checkAndSetParentOrderId();
    autoConnectSocket();
}

QCoro::Task<void> UserOrderController::getQrResponse()
{
    QPointer<UserOrderController> self(this);
    SyncController *sync = Get::maybeFind<SyncController>();
    isLoading = true;
    _tableRetry.cancel(); // this load replaces a retry still waiting
    try {
        if (!_options.tablePayload || _options.tablePayload->isEmpty())
            throw std::invalid_argument(
                "This table link is not valid. Please scan the table's QR code again.");
        const QString payload = *_options.tablePayload;
        auto &db = LocalDatabaseService::instance();
        if (const auto cached = co_await db.getQrInfo(payload)) {
            if (!self)
                co_return;
            GuardedZone::spawn(handleQrResponse(QrInfoResponse::fromJson(*cached)));
            if (sync)
                sync->setStatus(SyncStatus::partiallySynced);
            isLoading = false;
        }
        if (sync && sync->isOnline()) {
            sync->setStatus(SyncStatus::syncing);
            const QrInfoResponse fresh = co_await _api.getTableInfo(payload);
            if (!self)
                co_return;
            _tableRetry.reset(); // the backend answered: the next run of failures starts afresh
            GuardedZone::spawn(handleQrResponse(fresh));
            co_await db.saveQrInfo(fresh.toJson(), payload);
            if (!self)
                co_return;
            sync->setStatus(SyncStatus::synced);
        }
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        bool tell = true;
        if (self) {
            isLoading = false;
            tell = noteTableLoadFailure(failure);
        }
        if (sync)
            sync->setStatus(SyncStatus::offline);
        if (tell)
            ErrorHandler::handleError(failure);
    }
}

QCoro::Task<void> UserOrderController::handleQrResponse(QrInfoResponse response)
{
    QPointer<UserOrderController> self(this);
    qrResponse = response;
    paymentSettings = response.paymentSettings;
    Q_EMIT _visit.qrResponseApplied();
    triggerPrecache();
    QTimer::singleShot(0, this, &UserOrderController::triggerPrecache);

    const std::optional<QString> newRestaurant = restaurantId();
    showUnavailableIfClosed(response);
    // A table answer without its restaurant loads no menu: the page says so instead of loading for ever.
    _tableProblem = newRestaurant ? QString() : trKey(QStringLiteral("guestTableIncomplete"));
    if (!newRestaurant) {
        isLoading = false;
        co_return;
    }
    if (newRestaurant == _currentRestaurantId)
        co_return;
    _currentRestaurantId = newRestaurant;
    requestCategoryList = true;
    Q_EMIT restaurantChanged(*newRestaurant);
    selectedLoyaltyRewardId = std::nullopt;
    GuardedZone::spawn(loadLoyaltyStatus());
    if (_history)
        co_await _history->getOrderHistory(newRestaurant, true);
}

void UserOrderController::triggerPrecache()
{
    // The payment QR dialog and the pages with the logo then show them without waiting for the network.
    // Running again finds the bytes kept or on their way; a failed download stays quiet.
    for (const QString &address : {paymentQrImageUrl(), restaurantLogoUrl()}) {
        if (const std::optional<QUrl> url = ImageDownloadCache::fetchableUrl(address))
            GuardedZone::spawn(ImageDownloadCache::shared().precache(*url));
    }
}

void UserOrderController::showUnavailableIfClosed(const QrInfoResponse &response)
{
    if (!response.availability || response.availability->isAvailable.value_or(true))
        return;
    const QString message = trimmed(response.availability->message);
    if (_options.showUnavailable)
        _options.showUnavailable(message.isEmpty() ? defaultUnavailableMessage : message);
}

QCoro::Task<void> UserOrderController::refreshQrInfo()
{
    QPointer<UserOrderController> self(this);
    isRefreshingQrInfo = true;
    try {
        if (_options.tablePayload && !_options.tablePayload->isEmpty()) {
            const QString payload = *_options.tablePayload;
            const QrInfoResponse fresh = co_await _api.getTableInfo(payload);
            if (!self)
                co_return;
            _tableRetry.reset(); // the backend answered: the next run of failures starts afresh
            GuardedZone::spawn(handleQrResponse(fresh));
            co_await LocalDatabaseService::instance().saveQrInfo(fresh.toJson(), payload);
        }
    } catch (...) {
        ErrorHandler::handleError(std::current_exception());
    }
    if (self)
        isRefreshingQrInfo = false;
}

QCoro::Task<void> UserOrderController::placeOrder()
{
    return _cart.placeOrder({nameController.trimmed(), mobileController.trimmed()});
}

std::optional<QString> UserOrderController::customerMobile() const
{
    QString mobile = mobileController.trimmed();
    if (mobile.isEmpty())
        mobile = trimmed(StorageService().userMobile());
    return mobile.isEmpty() ? std::nullopt : std::optional<QString>(mobile);
}

void UserOrderController::autoConnectSocket()
{
    StorageService storage;
    const QString mobile = trimmed(storage.userMobile());
    if (mobile.isEmpty())
        return;
    const QString name = trimmed(storage.userFullName());
    nameController.setText(name.isEmpty() ? customerName : name);
    mobileController.setText(mobile);
    if (auto *socket = Get::maybeFind<UserSocketService>())
        socket->ensureConnection(mobile, nameController.text());
}

QCoro::Task<void> UserOrderController::refreshOnResume()
{
    QPointer<UserOrderController> self(this);
    try {
        if (const auto restaurant = restaurantId(); restaurant && _history)
            co_await _history->getOrderHistory(restaurant, true);
        if (!self)
            co_return;
        if (auto *socket = Get::maybeFind<UserSocketService>()) {
            StorageService storage;
            const QString mobile = mobileController.text().isEmpty()
                                       ? storage.userMobile().value_or(QString())
                                       : mobileController.text();
            const QString name = nameController.text().isEmpty() ? storage.userFullName().value_or(QString())
                                                                 : nameController.text();
            if (!mobile.trimmed().isEmpty())
                socket->ensureConnection(mobile.trimmed(),
                                         name.trimmed().isEmpty() ? customerName : name.trimmed());
        }
        checkAndSetParentOrderId();
        devLog(QStringLiteral("✅ Data refreshed successfully"));
    } catch (const std::exception &error) {
        devLog(QStringLiteral("❌ Error refreshing data on resume: ") + QString::fromUtf8(error.what()));
    }
}
