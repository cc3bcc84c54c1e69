#pragma once
// The root binding: the long-lived services the root view registers, permanently and in a fixed order,
// each created, registered and initialised before the next is created. The order is a table so that it
// can be read and replayed.

#include <QString>
#include <QVector>
#include <functional>

struct RootService {
    QString name;
    std::function<void()> registerService;
};

// SyncController, AuthController, AdminSocketService, UserSocketService, DashboardController, SoundService,
// FcmController, AppUpdateController, SystemStatusController, PrinterController.
QVector<RootService> rootBindingServices();

// Registers the services in table order.
void runRootBinding(const QVector<RootService> &services);
