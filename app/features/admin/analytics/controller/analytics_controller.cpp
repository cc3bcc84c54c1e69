#include "features/admin/analytics/controller/analytics_controller.h"

AnalyticsController::AnalyticsController(QObject *parent) : QObject(parent) {}
