#include "features/admin/dashboard/controller/dashboard_controller.h"

#include "features/admin/analytics/controller/analytics_controller.h"
#include "platform/get.h"
#include "platform/startup_address.h"
#include "services/socket/admin_socket_service.h"
#include "services/socket/user_socket_service.h"

#include <QUrlQuery>

namespace
{
// The registered instance, whose state the session holds: an instance deleted later (a removed one, or a
// second one that was never registered) leaves it alone.
DashboardController *holder = nullptr;

void resetAdminHome(SessionState &session, bool present)
{
    session.setHasAdminHome(present);
    session.setCustomerMode(false);
    session.setAdminHomeInitialized(false);
    session.setSelectedScreen(HomeScreenType::dashboard);
}
} // namespace

DashboardController::DashboardController(QObject *parent) : QObject(parent)
{
    SessionState &session = SessionState::instance();
    connect(&session, &SessionState::selectedScreenChanged, this,
            &DashboardController::selectedScreenChanged);
    connect(&session, &SessionState::isAdminHomeInitializedChanged, this,
            &DashboardController::isInitializedChanged);
}

DashboardController::~DashboardController()
{
    // Without the admin home there is no customer mode either: this controller reads the mode from the
    // start-up address.
    if (holder != this)
        return;
    holder = nullptr;
    resetAdminHome(SessionState::instance(), false);
}

void DashboardController::onInit()
{
    // The registered instance is the admin home: a fresh one, on the dashboard section.
    holder = this;
    resetAdminHome(SessionState::instance(), true);
    const QUrlQuery query(StartupAddress::address());
    if (!query.hasQueryItem(QStringLiteral("data")))
        return;
    // The parameter's presence means customer mode. The start-up address keeps it only when it holds a table
    // payload (an empty or malformed one is dropped there and the staff application starts).
    SessionState::instance().setCustomerMode(true);
    _data = StartupAddress::customerData().value_or(QString());
}

void DashboardController::initializeController()
{
    if (isInitialized())
        return;
    setIsInitialized(true);
    if (isCustomerMode()) {
        Get::findOrPut<UserSocketService>([] { return new UserSocketService; }, true);
        return;
    }
    Get::findOrPut<AdminSocketService>([] { return new AdminSocketService; }, true);
    Get::findOrPut<AnalyticsController>([] { return new AnalyticsController; }, true);
}
