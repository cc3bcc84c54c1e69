#pragma once
// The controller of one guest visit in customer mode: the table and restaurant of the scanned QR code (the
// cached copy first, then the backend's), the restaurant's payment settings and whether it takes orders, the
// guest's name and mobile number, the guest's loyalty status and the cart. Registered by the customer home
// page's binding; every customer page finds it by type.
//
//   auto *visit = Get::find<UserOrderController>();
//   co_await visit->getQrResponse();      // applies the cached table information, then the backend's
//   visit->qrResponse.value()->table...   // the table, its restaurant, payment settings, availability
//
// A new restaurant (the first answer, or an answer that names another one) reloads the loyalty status and
// the order history and clears the chosen reward; the same restaurant again reloads nothing.

#include "core/models/response_model/loyalty/loyalty_response.h"
#include "core/models/response_model/menu/menu_cart_item.h"
#include "core/models/response_model/user_order/qr_info_response.h"
#include "gui/kit/text_field_controller.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QProperty>
#include <QString>
#include <functional>
#include <optional>
#include <qcorotask.h>

class ApiService;
class OrderHistoryController;

class UserOrderController : public QObject
{
    Q_OBJECT
public:
    // Shows the "Online Ordering Offline" notice with its message; a dialog when none is given.
    using ShowUnavailable = std::function<void(const QString &message)>;
    struct Options {
        ApiService *api = nullptr;           // the shared client's when none
        std::optional<QString> tablePayload; // the start-up address's `data` when none
        ShowUnavailable showUnavailable;
        bool followApplicationState = true; // refresh when the program becomes active again
        bool loadWhenReady = true;          // onInit schedules onReady's first load
    };

    static inline const QString defaultUnavailableMessage =
        QStringLiteral("This restaurant is currently not accepting online orders. Please try again later.");

    explicit UserOrderController(QObject *parent = nullptr);
    explicit UserOrderController(Options options, QObject *parent = nullptr);
    ~UserOrderController() override;

    void onInit();
    void onReady();

    // The table information as last applied, and a copy of its payment settings.
    QProperty<std::optional<QrInfoResponse>> qrResponse;
    QProperty<std::optional<qr_info_response::PaymentSettings>> paymentSettings;
    QProperty<bool> isLoading{true};
    QProperty<bool> isRefreshingQrInfo{false};
    QProperty<std::optional<LoyaltyStatusResponse>> loyaltyStatus;
    QProperty<std::optional<QString>> selectedLoyaltyRewardId;

    TextFieldController nameController;
    TextFieldController mobileController;

    // Set when a new restaurant is recognised: the menu asks for its categories again.
    bool requestCategoryList = false;
    std::optional<QString> currentRestaurantId() const { return _currentRestaurantId; }
    // The restaurant and table of the applied table information, when it names them.
    std::optional<QString> restaurantId() const;
    std::optional<QString> tableId() const;
    // The payment QR image and the restaurant logo as addresses the guest pages load.
    QString paymentQrImageUrl() const;
    QString restaurantLogoUrl() const;

    // Cache first, then the backend when online. Without a payload, or on a failure, the error is shown.
    QCoro::Task<void> getQrResponse();
    // The backend only (the payment QR dialog's Refresh); the sync status is left alone.
    QCoro::Task<void> refreshQrInfo();
    QCoro::Task<void> loadLoyaltyStatus();
    bool isLoyaltyEnabled() const;
    std::optional<LoyaltyProgress> loyaltyProgress() const;

    // The typed mobile number, else the stored one; none when both are blank.
    std::optional<QString> customerMobile() const;

    // The guest's cart lines; the header's cart badge sums their quantities.
    const QList<CartMenuItem> &cartItems() const { return _cartItems; }
    void setCartItems(QList<CartMenuItem> items);

Q_SIGNALS:
    void cartItemsChanged();
    // Every applied answer, also one equal to the last (the pages rebuild from it).
    void qrResponseApplied();
    // A new restaurant was recognised; the menu reloads for it.
    void restaurantChanged(const QString &restaurantId);

private:
    QCoro::Task<void> handleQrResponse(QrInfoResponse response);
    QCoro::Task<void> refreshOnResume();
    void autoConnectSocket();
    void showUnavailableIfClosed(const QrInfoResponse &response);

    Options _options;
    ApiService &_api;
    QPointer<OrderHistoryController> _history;
    std::optional<QString> _currentRestaurantId;
    QList<CartMenuItem> _cartItems;
};
