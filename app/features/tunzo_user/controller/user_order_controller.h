#pragma once
// The controller of one guest visit in customer mode: the table and restaurant of the scanned QR code (the
// cached copy first, then the backend's), the restaurant's payment settings and whether it takes orders, the
// guest's name and mobile number, the guest's loyalty status and the cart. Registered by the customer home
// page's binding, which hands it to the guest pages; they hand its three state objects to their parts:
// visit() (GuestVisit: the table, its restaurant, payment settings), menu() (GuestMenu: the menu and its
// filters) and cart() (GuestCart: the cart, the reward, placing the order).
//
//   co_await visit.getQrResponse();       // applies the cached table information, then the backend's
//   visit.qrResponse.value()->table...    // the table, its restaurant, payment settings, availability
//
// A new restaurant (the first answer, or an answer that names another one) reloads the menu, the loyalty
// status and the order history and clears the chosen reward; the same restaurant again reloads nothing.
//
// The menu: the cached copy first, then a first page of 30 dishes, then the whole menu (up to 1,000), which
// is cached. The members below that name the state of a job are that state object's own (one-line
// forwards), so `visit.menuList` and `visit.menu().menuList` are the same property.

#include "features/tunzo_user/controller/guest_cart.h"
#include "features/tunzo_user/controller/guest_menu.h"
#include "features/tunzo_user/controller/guest_visit.h"
#include "features/tunzo_user/controller/load_retry.h"
#include "gui/kit/text_field_controller.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QProperty>
#include <QString>
#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <qcorotask.h>

class ApiService;
class OrderHistoryController;
class PlainHttpClient;

class UserOrderController : public QObject
{
    Q_OBJECT
public:
    // The notices and the choice below default to the dialogs registered by name (guest_dialog_names.h).
    // Shows the "Online Ordering Offline" notice with its message.
    using ShowUnavailable = std::function<void(const QString &message)>;
    using ChooseVariant = GuestCart::ChooseVariant;
    // The dialog over the cart that lists the dishes the backend refused.
    using ShowUnavailableItems = GuestCart::ShowUnavailableItems;
    struct Options {
        ApiService *api = nullptr;           // the shared client's when none
        std::optional<QString> tablePayload; // the start-up address's `data` when none
        ShowUnavailable showUnavailable;
        ChooseVariant chooseVariant;
        ShowUnavailableItems showUnavailableItems;
        bool followApplicationState = true; // refresh when the program becomes active again
        bool loadWhenReady = true;          // onInit schedules onReady's first load
        // How long an assistance request may wait for the next piece of its answer.
        std::chrono::milliseconds assistanceTimeout{15'000};
    };

    static inline const QString defaultUnavailableMessage =
        QStringLiteral("This restaurant is currently not accepting online orders. Please try again later.");
    static inline const QString notAcceptingOrdersMessage = GuestCart::notAcceptingOrdersMessage;
    static constexpr int firstMenuPage = 30;
    static constexpr int wholeMenu = 1000;

    explicit UserOrderController(QObject *parent = nullptr);
    explicit UserOrderController(Options options, QObject *parent = nullptr);
    ~UserOrderController() override;

    void onInit();
    void onReady();

private:
    // Declared before the forwarding members below, which refer to them.
    Options _options;
    ApiService &_api;
    GuestVisit _visit;
    GuestMenu _menu;
    GuestCart _cart;

public:
    GuestVisit &visit() { return _visit; }
    GuestMenu &menu() { return _menu; }
    GuestCart &cart() { return _cart; }
    // The guest's orders at this restaurant (registered for the whole run).
    OrderHistoryController *history() const;

    QProperty<std::optional<QrInfoResponse>> &qrResponse = _visit.qrResponse;
    QProperty<std::optional<qr_info_response::PaymentSettings>> &paymentSettings = _visit.paymentSettings;
    QProperty<bool> &isLoading = _visit.isLoading;
    QProperty<bool> &isRefreshingQrInfo = _visit.isRefreshingQrInfo;
    // What keeps the menu from showing, in the guest's words; empty while nothing does: the backend out of
    // reach (the table information or the menu then loads again on its own, after pauses of 2 s growing to
    // 30 s), a table the backend does not know, a table answer without its restaurant.
    QProperty<QString> &loadProblem = _visit.loadProblem;
    QProperty<std::optional<LoyaltyStatusResponse>> &loyaltyStatus = _cart.loyaltyStatus;
    QProperty<std::optional<QString>> &selectedLoyaltyRewardId = _cart.selectedLoyaltyRewardId;

    QProperty<QList<MenuItem>> &menuList = _menu.menuList;
    QProperty<QList<MenuItem>> &filteredMenuList = _menu.filteredMenuList;
    QProperty<QList<FoodCategory>> &categoryList = _menu.categoryList;
    QProperty<QString> &selectedCategoryId = _menu.selectedCategoryId;
    QProperty<QString> &searchQuery = _menu.searchQuery;
    QProperty<QString> &foodTypeFilter = _menu.foodTypeFilter;
    QProperty<bool> &isMenuComplete = _menu.isMenuComplete;
    QProperty<QList<MenuItem>> &displayedMenuList = _menu.displayedMenuList;

    QProperty<std::optional<QString>> &parentOrderId = _cart.parentOrderId;
    QProperty<bool> &cartChanged = _cart.cartChanged;
    QProperty<std::optional<MenuItem>> &selectedMenuItem = _menu.selectedMenuItem;

    TextFieldController nameController;
    TextFieldController mobileController;
    TextFieldController &instructionsController = _cart.instructionsController;

    // Set when a new restaurant is recognised: the menu asks for its categories again.
    bool requestCategoryList = false;
    std::optional<QString> currentRestaurantId() const { return _currentRestaurantId; }
    // The restaurant and table of the applied table information, when it names them.
    std::optional<QString> restaurantId() const { return _visit.restaurantId(); }
    std::optional<QString> tableId() const { return _visit.tableId(); }
    // The payment QR image and the restaurant logo as addresses the guest pages load.
    QString paymentQrImageUrl() const { return _visit.paymentQrImageUrl(); }
    QString restaurantLogoUrl() const { return _visit.restaurantLogoUrl(); }

    // Cache first, then the backend when online. Without a payload, or on a failure, the error is shown.
    QCoro::Task<void> getQrResponse();
    // The backend only (the payment QR dialog's Refresh); the sync status is left alone.
    QCoro::Task<void> refreshQrInfo();
    QCoro::Task<void> loadLoyaltyStatus() { return _cart.loadLoyaltyStatus(); }
    bool isLoyaltyEnabled() const { return _cart.isLoyaltyEnabled(); }
    std::optional<LoyaltyProgress> loyaltyProgress() const { return _cart.loyaltyProgress(); }

    // The typed mobile number, else the stored one; none when both are blank.
    std::optional<QString> customerMobile() const;

    // Menu: cache, first page, whole menu. Filters: device when the whole menu is loaded, else backend.
    QCoro::Task<void> getMenuList();
    QCoro::Task<void> filteredMenu(std::optional<QString> categoryId)
    {
        return _menu.filteredMenu(categoryId);
    }
    QCoro::Task<void> filterByCategory(QString categoryId) { return _menu.filterByCategory(categoryId); }
    void onSearch(const QString &text) { _menu.onSearch(text); }
    void clearFilter() { _menu.clearFilter(); }

    // The cart, its reward and placing the order (GuestCart).
    const QList<CartMenuItem> &cartItems() const { return _cart.cartItems(); }
    void setCartItems(QList<CartMenuItem> items) { _cart.setCartItems(std::move(items)); }
    void onAddPressed(const MenuItem &item) { _cart.onAddPressed(item); }
    std::unique_ptr<QProperty<bool>> isQuantitySelected(const MenuItem &item) const
    {
        return _cart.isQuantitySelected(item);
    }
    bool hasCartLine(const QString &itemId) const { return _cart.hasCartLine(itemId); }
    void onQuantityChanged(int quantity, const QString &itemId) { _cart.onQuantityChanged(quantity, itemId); }
    void onLineQuantityChanged(int lineIndex, const QString &itemId, int quantity)
    {
        _cart.onLineQuantityChanged(lineIndex, itemId, quantity);
    }
    void updateCartItemVariant(const CartMenuItem &line, const MenuVariants &variant)
    {
        _cart.updateCartItemVariant(line, variant);
    }
    void openVariantSheetForCartItem(const CartMenuItem &line) { _cart.openVariantSheetForCartItem(line); }
    void removeCartLines(const QList<CartMenuItem> &lines) { _cart.removeCartLines(lines); }
    double cartSubtotal() const { return _cart.cartSubtotal(); }
    std::optional<LoyaltyReward> loyaltyRewardOnOrder() const { return _cart.loyaltyRewardOnOrder(); }
    QList<LoyaltyReward> availableLoyaltyRewards() const { return _cart.availableLoyaltyRewards(); }
    std::optional<LoyaltyReward> selectedLoyaltyReward() const { return _cart.selectedLoyaltyReward(); }
    void toggleLoyaltyReward(const LoyaltyReward &reward) { _cart.toggleLoyaltyReward(reward); }
    double loyaltyDiscount() const { return _cart.loyaltyDiscount(); }
    void checkAndSetParentOrderId() { _cart.checkAndSetParentOrderId(); }
    // Places the cart under the typed name and mobile number.
    QCoro::Task<void> placeOrder();

    // Calls the staff to the table: `reason` is "General Assistance", "Water Request", "Clean Table" or
    // "Bill Request". Posted with a plain client (no token); only an answer of status 200 with `success`
    // true counts as the staff notified. A second request may start while one runs.
    QCoro::Task<void> requestAssistance(QString reason);
    QProperty<bool> isRequestingAssistance{false};
    std::optional<QString> tableNumber() const { return _visit.tableNumber(); }

Q_SIGNALS:
    void cartItemsChanged();
    // An order was accepted; the guest's notifications refresh.
    void orderPlaced(const QString &orderId);
    // Every applied answer, also one equal to the last (the pages rebuild from it).
    void qrResponseApplied();
    // A new restaurant was recognised; the menu reloads for it.
    void restaurantChanged(const QString &restaurantId);

private:
    QCoro::Task<void> handleQrResponse(QrInfoResponse response);
    QCoro::Task<void> refreshOnResume();
    void autoConnectSocket();
    void showUnavailableIfClosed(const QrInfoResponse &response);
    // Downloads the payment QR image and the restaurant logo into the image cache.
    void triggerPrecache();

    QCoro::Task<UserMenuResponse> fetchMenu(QString restaurantId, int limit);
    bool menuAvailable(const UserMenuResponse &answer);
    QCoro::Task<void> saveMenu(UserMenuResponse answer, QString restaurantId);

    // After a failed load of the table information: says what is wrong and, while no table information is
    // applied and the backend was out of reach, loads it again later. True when the error handler should
    // tell the guest too (not for every failure of a run of retries).
    bool noteTableLoadFailure(const std::exception_ptr &failure);
    // After a menu load: a success forgets the menu's problem; a failure for want of the backend, with no
    // dish shown, says so and loads the menu again later.
    void followMenuLoad(const std::exception_ptr &failure);

    QProperty<QString> _tableProblem;
    QProperty<QString> _menuProblem;
    LoadRetry _tableRetry;
    LoadRetry _menuRetry;
    PlainHttpClient *_assistanceHttp = nullptr; // made on the first assistance request
    QPointer<OrderHistoryController> _history;
    std::optional<QString> _currentRestaurantId;
};
