#include "features/admin/dashboard/controller/dashboard_controller.h"

#include "features/admin/analytics/controller/analytics_controller.h"
#include "platform/get.h"
#include "platform/startup_address.h"
#include "services/socket/admin_socket_service.h"
#include "services/socket/user_socket_service.h"

#include <QUrlQuery>

DashboardController::DashboardController(QObject *parent) : QObject(parent) {}

void DashboardController::onInit()
{
    const QUrlQuery query(StartupAddress::address());
    if (!query.hasQueryItem(QStringLiteral("data")))
        return;
    // The parameter's presence means customer mode. The start-up address keeps it only when it holds a table
    // payload (an empty or malformed one is dropped there and the staff application starts).
    _customerMode = true;
    _data = StartupAddress::customerData().value_or(QString());
}

void DashboardController::initializeController()
{
    if (_isInitialized)
        return;
    _isInitialized = true;
    if (isCustomerMode()) {
        Get::findOrPut<UserSocketService>([] { return new UserSocketService; }, true);
        return;
    }
    Get::findOrPut<AdminSocketService>([] { return new AdminSocketService; }, true);
    Get::findOrPut<AnalyticsController>([] { return new AnalyticsController; }, true);
}
