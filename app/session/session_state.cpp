/*
 * Creates the one process-wide session state, returns it to its signed-out defaults, and folds a
 * loaded payment configuration into the one already held.
 */
#include "session/session_state.h"

SessionState &SessionState::instance()
{
    // Lives for the whole process: controllers and views come and go around it.
    static SessionState *const state = new SessionState;
    return *state;
}

void SessionState::reset()
{
    _currentUser = std::nullopt;
    _currentRestaurant = std::nullopt;
    _currentPaymentSettings = std::nullopt;
    _isCustomerMode = false;
    _customerData = QString();
    _hasAdminHome = false;
    _isAdminHomeInitialized = false;
    _selectedScreen = HomeScreenType::dashboard;
}

void SessionState::mergePaymentSettings(const GstUpiQrConfig &settings)
{
    const std::optional<PaymentSettings> held = currentPaymentSettings();
    PaymentSettings next;
    next.upiId = settings.upiId ? settings.upiId : (held ? held->upiId : std::nullopt);
    next.gstNumber = settings.gstNumber ? settings.gstNumber : (held ? held->gstNumber : std::nullopt);
    next.charges = settings.charges;
    // A Qt bindable property stays silent when set to an equal value, so an unchanged load is
    // announced by hand. With nothing held the comparison is false.
    if (held == next)
        notifyPaymentSettings();
    else
        setCurrentPaymentSettings(std::move(next));
}
