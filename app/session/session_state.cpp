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
    _hasAdminHome = false;
    _isAdminHomeInitialized = false;
    _selectedScreen = HomeScreenType::dashboard;
}
