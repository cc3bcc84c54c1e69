#pragma once
// What the page frame, the headers and the bottom bar show about the session, without widgets: who is
// signed in, the restaurant and its payment settings, customer mode, the selected admin section and whether
// the admin home is ready. The sign-in and dashboard controllers keep their state here (their members read
// and write it), so the UI kit reads it without knowing any feature.
//
//   SessionState &session = SessionState::instance();
//   if (session.currentUser() && !session.isCustomerMode()) ...

#include "core/models/response_model/auth/login_response.h"
#include "core/models/response_model/payment/payment_gst_response.h"
#include "core/models/response_model/payment/payment_settings.h"
#include "core/models/response_model/restaurant/common_restaurant.h"
#include "core/utils/home_screen_type.h"

#include <QObject>
#include <QProperty>
#include <QString>
#include <optional>

class SessionState : public QObject
{
    Q_OBJECT
public:
    using User = login_response::User;
    using PaymentSettings = payment_settings::PaymentSettings;

    static SessionState &instance();
    // Back to a signed-out staff session on the dashboard section (tests start each case from here).
    void reset();

    // The signed-in account; none means nobody is signed in.
    std::optional<User> currentUser() const { return _currentUser; }
    void setCurrentUser(std::optional<User> user) { _currentUser = std::move(user); }
    QBindable<std::optional<User>> bindableCurrentUser() { return &_currentUser; }

    std::optional<CommonRestaurant> currentRestaurant() const { return _currentRestaurant; }
    void setCurrentRestaurant(std::optional<CommonRestaurant> restaurant)
    {
        _currentRestaurant = std::move(restaurant);
    }
    QBindable<std::optional<CommonRestaurant>> bindableCurrentRestaurant() { return &_currentRestaurant; }

    std::optional<PaymentSettings> currentPaymentSettings() const { return _currentPaymentSettings; }
    void setCurrentPaymentSettings(std::optional<PaymentSettings> settings)
    {
        _currentPaymentSettings = std::move(settings);
    }
    QBindable<std::optional<PaymentSettings>> bindableCurrentPaymentSettings()
    {
        return &_currentPaymentSettings;
    }
    // Tells the readers of the payment settings of a load that left them unchanged.
    void notifyPaymentSettings() { _currentPaymentSettings.notify(); }
    // The settings pages took new payment settings (a load, or with `saved` a save): the composition root
    // lets counter billing reload them, and after a save take their charges for a bill not yet started.
    void announcePaymentSettingsApplied(bool saved) { Q_EMIT paymentSettingsApplied(saved); }

    // The program was started with a guest's table address: no staff chrome. Decided once at start-up from
    // the start-up address, before the first page.
    bool isCustomerMode() const { return _isCustomerMode; }
    void setCustomerMode(bool on) { _isCustomerMode = on; }
    QBindable<bool> bindableIsCustomerMode() { return &_isCustomerMode; }
    // The table payload of the start-up address; empty when it was absent or refused.
    QString customerData() const { return _customerData; }
    void setCustomerData(const QString &data) { _customerData = data; }
    QBindable<QString> bindableCustomerData() { return &_customerData; }

    // The admin home is present (its controller is registered): back presses fall back to it.
    bool hasAdminHome() const { return _hasAdminHome; }
    void setHasAdminHome(bool present) { _hasAdminHome = present; }
    QBindable<bool> bindableHasAdminHome() { return &_hasAdminHome; }

    // The admin home finished its once-per-sign-in start (the bottom bar waits for it).
    bool isAdminHomeInitialized() const { return _isAdminHomeInitialized; }
    void setAdminHomeInitialized(bool initialized) { _isAdminHomeInitialized = initialized; }
    QBindable<bool> bindableIsAdminHomeInitialized() { return &_isAdminHomeInitialized; }

    HomeScreenType selectedScreen() const { return _selectedScreen; }
    void setSelectedScreen(HomeScreenType screen) { _selectedScreen = screen; }
    QBindable<HomeScreenType> bindableSelectedScreen() { return &_selectedScreen; }

    // A staff member chose `section` in the navigation, also the one already shown. The composition root
    // lets the section's feature start afresh (the counter bill empties its cart, the board its filters).
    void announceSectionChosen(HomeScreenType section) { Q_EMIT sectionChosen(section); }

    // Offers a load of the restaurant's payment settings (from the sign-in, the settings or the counter
    // bill) to the held ones, keeping the held UPI identifier and GST number where the load lacks them;
    // readers hear of every load, also of an unchanged one.
    void mergePaymentSettings(const GstUpiQrConfig &settings);

    // What the features announce for the others; the composition root (shell/feature_wiring.cpp) connects
    // the answers, so that no feature names another.
    //
    // The signed-in account was loaded (a sign-in, the stored profile, a fresh profile).
    void announceAccountLoaded() { Q_EMIT accountLoaded(); }
    // A sign-out starts; the account and its token are still there.
    void announceSigningOut() { Q_EMIT signingOut(); }
    // An admin sign-in registers the admin feature controllers; the admin home starts afresh first.
    void announceAdminSessionStarting() { Q_EMIT adminSessionStarting(); }
    // The admin feature controllers are being removed at a sign-out.
    void announceAdminSessionEnding() { Q_EMIT adminSessionEnding(); }
    // The restaurant's settings were changed on another device and have been loaded again.
    void announceSettingsReloadedRemotely() { Q_EMIT settingsReloadedRemotely(); }
    // The category list changed (a load, a save, a delete): lists that offer categories reload theirs.
    void announceCategoriesChanged() { Q_EMIT categoriesChanged(); }
    // The menu or a dish's availability changed in the menu cache: menus read from it reload.
    void announceMenuChanged() { Q_EMIT menuChanged(); }
    // A staff member's permissions were changed: the staff home may grant or withdraw modules.
    void announceStaffPermissionsChanged() { Q_EMIT staffPermissionsChanged(); }

Q_SIGNALS:
    void currentUserChanged();
    void currentRestaurantChanged();
    void currentPaymentSettingsChanged();
    void isCustomerModeChanged();
    void customerDataChanged();
    void hasAdminHomeChanged();
    void isAdminHomeInitializedChanged();
    void selectedScreenChanged();
    void sectionChosen(HomeScreenType section);
    // A counter bill was committed locally under `clientId`: views of orders, tables and stock may reload.
    void counterBillCommitted(const QString &clientId);
    // The order board set an order's status on this device: tables it frees or takes may look different.
    void orderStatusAppliedLocally(const QString &orderId);
    void paymentSettingsApplied(bool saved);
    void accountLoaded();
    void signingOut();
    void adminSessionStarting();
    void adminSessionEnding();
    void settingsReloadedRemotely();
    void categoriesChanged();
    void menuChanged();
    void staffPermissionsChanged();

private:
    SessionState() = default;

    Q_OBJECT_BINDABLE_PROPERTY(SessionState, std::optional<User>, _currentUser,
                               &SessionState::currentUserChanged)
    Q_OBJECT_BINDABLE_PROPERTY(SessionState, std::optional<CommonRestaurant>, _currentRestaurant,
                               &SessionState::currentRestaurantChanged)
    Q_OBJECT_BINDABLE_PROPERTY(SessionState, std::optional<PaymentSettings>, _currentPaymentSettings,
                               &SessionState::currentPaymentSettingsChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(SessionState, bool, _isCustomerMode, false,
                                         &SessionState::isCustomerModeChanged)
    Q_OBJECT_BINDABLE_PROPERTY(SessionState, QString, _customerData, &SessionState::customerDataChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(SessionState, bool, _hasAdminHome, false,
                                         &SessionState::hasAdminHomeChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(SessionState, bool, _isAdminHomeInitialized, false,
                                         &SessionState::isAdminHomeInitializedChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(SessionState, HomeScreenType, _selectedScreen,
                                         HomeScreenType::dashboard, &SessionState::selectedScreenChanged)
};
