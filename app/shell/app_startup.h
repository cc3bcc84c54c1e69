#pragma once
// The start-up of the application library, in its fixed order:
//   push messaging → key-value store → pending self-update → StorageService → FcmController → root view.
// The steps up to FcmController run under one guard: the first failure ends them, and the root view is
// shown all the same.

#include "shell/root_binding.h"

#include <QStringList>
#include <functional>
#include <qcorotask.h>

class MyApp;
class QWidget;

struct StartupSteps {
    std::function<QCoro::Task<void>()> initPushMessaging;
    std::function<QCoro::Task<void>()> openKeyValueStore;
    // Runs a pending installer newer than this build (the process ends) or discards a stale one.
    std::function<QCoro::Task<void>()> applyPendingUpdate;
    std::function<void()> registerStorageService;
    std::function<void()> registerFcmController;
    std::function<void()> showRootView;
};

// What the root view starts with, chosen from the start-up mode: a staff start registers every root service
// and shows the splash until the sign-in controller routes; a guest's table link registers no staff service
// (no sign-in controller, staff socket or admin home) and opens the guest's first page at once, the customer
// home or, for a damaged link, the invalid table link page.
struct RootStart {
    QVector<RootService> services;
    QString firstRoute; // empty: the start-up address's launch route
};
RootStart chooseRootStart();

// The program's own steps for `root`.
StartupSteps defaultStartupSteps(MyApp *root);

QCoro::Task<void> runStartup(StartupSteps steps);

// How long the start-up waits for the first page to be painted before it runs all the same.
inline constexpr int firstPaintWaitMs = 1000;

// Keeps the start-up address from `arguments` and decides customer mode from it, creates the root view with
// the launch splash and schedules the start-up to run once that page is painted (the host registers the
// native facilities before). The root view carries the application's close (AppClose). Returns the root
// view.
QWidget *startApplication(const QStringList &arguments,
                          const std::function<StartupSteps(MyApp *)> &makeSteps = defaultStartupSteps);
