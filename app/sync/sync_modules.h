#pragma once
// The ten data modules that a full synchronisation refreshes from the backend into the local database, in
// the order they are started. Each action fails when its module could not be refreshed. The composition root
// gives SyncController its list (these, and any a feature adds) and the follow-ups that let screens show the
// fresh data.

#include "core/utils/when_all.h"

#include <QString>
#include <functional>
#include <qcorotask.h>
#include <vector>

class SyncController;

struct SyncModule {
    QString name;
    std::function<QCoro::Task<void>()> action;
};

// What the screens do once a module has stored fresh data.
struct SyncModuleFollowUps {
    std::function<QCoro::Task<void>()> afterMenu; // waited for: part of the "menu" module
    std::function<void()> afterPaymentSettings;   // started without waiting
    std::function<void()> afterTables;            // started without waiting
};

std::vector<SyncModule> dataSyncModules(SyncController &sync, SyncModuleFollowUps followUps);
