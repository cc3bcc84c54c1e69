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
// A new restaurant (the first answer, or an answer that names another one) reloads the menu, the loyalty
// status and the order history and clears the chosen reward; the same restaurant again reloads nothing.
//
// The menu: the cached copy first, then a first page of 30 dishes, then the whole menu (up to 1,000), which
// is cached. With the whole menu loaded the category and search filters run here; otherwise the backend
// filters, and only the answer to the newest filter request is shown.
//
// The cart: one line per dish, found by the dish's `_id`. `placeOrder` sends it for the table, chained to
// the guest's open order; a refused reward or unavailable dishes leave the cart for the guest to correct.

#include "core/models/response_model/loyalty/loyalty_response.h"
#include "core/models/response_model/menu/menu_cart_item.h"
#include "core/models/response_model/user_order/place_order_response.h"
#include "core/models/response_model/user_order/qr_info_response.h"
#include "core/models/response_model/user_order/user_menu_response.h"
#include "features/tunzo_user/controller/load_retry.h"
#include "gui/kit/text_field_controller.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QProperty>
#include <QString>
#include <exception>
#include <functional>
#include <memory>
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
    // The variant sheet: the chosen portion of `item`, none when the guest closed it. `current` is
    // pre-selected (a cart line's portion when changing it; none when adding).
    using ChooseVariant = std::function<QCoro::Task<std::optional<MenuVariants>>(
        MenuItem item, std::optional<MenuVariants> current)>;
    // The dialog over the cart that lists the dishes the backend refused; the unavailable-items dialog
    // when none is given.
    using ShowUnavailableItems = std::function<void(QList<CartMenuItem> lines)>;
    struct Options {
        ApiService *api = nullptr;           // the shared client's when none
        std::optional<QString> tablePayload; // the start-up address's `data` when none
        ShowUnavailable showUnavailable;
        ChooseVariant chooseVariant; // the variant sheet when none
        ShowUnavailableItems showUnavailableItems;
        bool followApplicationState = true; // refresh when the program becomes active again
        bool loadWhenReady = true;          // onInit schedules onReady's first load
    };

    static inline const QString defaultUnavailableMessage =
        QStringLiteral("This restaurant is currently not accepting online orders. Please try again later.");
    static inline const QString notAcceptingOrdersMessage =
        QStringLiteral("This restaurant is currently not accepting online orders.");
    static constexpr int firstMenuPage = 30;
    static constexpr int wholeMenu = 1000;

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
    // What keeps the menu from showing, in the guest's words; empty while nothing does: the backend out of
    // reach (the table information or the menu then loads again on its own, after pauses of 2 s growing to
    // 30 s), a table the backend does not know, a table answer without its restaurant.
    QProperty<QString> loadProblem;
    QProperty<std::optional<LoyaltyStatusResponse>> loyaltyStatus;
    QProperty<std::optional<QString>> selectedLoyaltyRewardId;

    // The menu as loaded, the result of the category and search filters, and the category chips.
    QProperty<QList<MenuItem>> menuList;
    QProperty<QList<MenuItem>> filteredMenuList;
    QProperty<QList<FoodCategory>> categoryList;
    QProperty<QString> selectedCategoryId;                    // empty: every category
    QProperty<QString> searchQuery;                           // as typed
    QProperty<QString> foodTypeFilter{QStringLiteral("all")}; // "all", "veg" or "non_veg"
    QProperty<bool> isMenuComplete{false};
    // What the home list, the search page and the category bar show: the filtered list while a category
    // or a search text is set, else the whole menu; then narrowed to the chosen food type.
    QProperty<QList<MenuItem>> displayedMenuList;

    // The open order of this table visit that a new order joins; none for a first order.
    QProperty<std::optional<QString>> parentOrderId;
    // Flips on every change of a line's variant and on every add or removal through the cart's dialogs.
    QProperty<bool> cartChanged{false};
    // The dish whose details sheet was opened last.
    QProperty<std::optional<MenuItem>> selectedMenuItem;

    TextFieldController nameController;
    TextFieldController mobileController;
    TextFieldController instructionsController;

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

    // Menu: cache, first page, whole menu. Filters: device when the whole menu is loaded, else backend.
    QCoro::Task<void> getMenuList();
    QCoro::Task<void> filteredMenu(std::optional<QString> categoryId);
    QCoro::Task<void> filterByCategory(QString categoryId); // a second choice of the same one deselects
    void onSearch(const QString &text);
    void clearFilter();

    // The guest's cart lines in the order of adding; the header's cart badge sums their quantities.
    const QList<CartMenuItem> &cartItems() const { return _cartItems.value(); }
    void setCartItems(QList<CartMenuItem> items);
    void onAddPressed(const MenuItem &item);
    // Follows the cart: true while a line holds the dish (its add button shows the counter then).
    std::unique_ptr<QProperty<bool>> isQuantitySelected(const MenuItem &item) const;
    bool hasCartLine(const QString &itemId) const;
    void onQuantityChanged(int quantity, const QString &itemId); // 0 or less removes the dish
    // The cart screen's counter of one line (the `lineIndex`-th of cartItems, still holding `itemId`): sets
    // that line's quantity, or removes that line alone at 0 or less. Another dish's line there (the cart
    // changed meanwhile) is left alone.
    void onLineQuantityChanged(int lineIndex, const QString &itemId, int quantity);
    void updateCartItemVariant(const CartMenuItem &line, const MenuVariants &variant);
    void openVariantSheetForCartItem(const CartMenuItem &line);
    // Removes every line of these dishes and flips `cartChanged`.
    void removeCartLines(const QList<CartMenuItem> &lines);
    double cartSubtotal() const;

    // The reward already reserved on an open order, the rewards the guest may choose (none while one is
    // reserved), the chosen one, and the money it takes off the sub-total.
    std::optional<LoyaltyReward> loyaltyRewardOnOrder() const;
    QList<LoyaltyReward> availableLoyaltyRewards() const;
    std::optional<LoyaltyReward> selectedLoyaltyReward() const;
    void toggleLoyaltyReward(const LoyaltyReward &reward);
    double loyaltyDiscount() const;

    // The open order a new order joins: the first pending, preparing or ready order's group.
    void checkAndSetParentOrderId();
    QCoro::Task<void> placeOrder();

    // Calls the staff to the table: `reason` is "General Assistance", "Water Request", "Clean Table" or
    // "Bill Request". Posted with a plain client (no token); only an answer of status 200 with `success`
    // true counts as the staff notified. A second request may start while one runs.
    QCoro::Task<void> requestAssistance(QString reason);
    QProperty<bool> isRequestingAssistance{false};
    std::optional<QString> tableNumber() const;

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
    void showMenu(const UserMenuResponse &answer);
    QCoro::Task<void> saveMenu(UserMenuResponse answer, QString restaurantId);
    void reapplyFilters();
    void bindDisplayedMenuList();
    void setFiltered(QList<MenuItem> items); // also retires every pending backend filter answer
    QCoro::Task<void> filterOnServer(std::optional<QString> categoryId);

    void addLine(const MenuItem &item, const MenuVariants &variant);
    QCoro::Task<void> addThroughVariantSheet(MenuItem item);
    QCoro::Task<void> changeThroughVariantSheet(MenuItem item, CartMenuItem line);
    void resolveParentOrderForPlacing();
    void handleOrderPlaced(const PlaceOrderResponse &answer);
    void handleOrderRefused(std::exception_ptr failure);

    // After a failed load of the table information: says what is wrong and, while no table information is
    // applied and the backend was out of reach, loads it again later. True when the error handler should
    // tell the guest too (not for every failure of a run of retries).
    bool noteTableLoadFailure(const std::exception_ptr &failure);
    // After a menu load: a success forgets the menu's problem; a failure for want of the backend, with no
    // dish shown, says so and loads the menu again later.
    void followMenuLoad(const std::exception_ptr &failure);

    Options _options;
    ApiService &_api;
    QProperty<QString> _tableProblem;
    QProperty<QString> _menuProblem;
    LoadRetry _tableRetry;
    LoadRetry _menuRetry;
    QPointer<OrderHistoryController> _history;
    std::optional<QString> _currentRestaurantId;
    QProperty<QList<CartMenuItem>> _cartItems;
    int _filterSequence = 0; // numbers the filter requests; only the newest answer is shown
    int _pendingServerFilters = 0;
};
