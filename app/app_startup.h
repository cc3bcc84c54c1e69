#pragma once
// The start-up of the application library, in its fixed order:
//   push messaging → key-value store → pending self-update → StorageService → FcmController → root view.
// The steps up to FcmController run under one guard: the first failure ends them, and the root view is
// shown all the same.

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

// The program's own steps for `root`.
StartupSteps defaultStartupSteps(MyApp *root);

QCoro::Task<void> runStartup(StartupSteps steps);

// Keeps the start-up address from `arguments`, creates the root view and schedules the start-up to run once
// the caller has returned to the event loop (the host registers the native facilities first). Returns the
// root view.
QWidget *startApplication(const QStringList &arguments,
                          const std::function<StartupSteps(MyApp *)> &makeSteps = defaultStartupSteps);
