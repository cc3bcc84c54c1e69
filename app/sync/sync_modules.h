#pragma once
// The ten data modules that a full synchronisation refreshes from the backend into the local database, in
// the order they are started. Each action fails when its module could not be refreshed.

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

std::vector<SyncModule> syncModules(SyncController &sync);
