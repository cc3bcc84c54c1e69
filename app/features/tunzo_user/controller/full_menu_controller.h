#pragma once
// The guest's full menu table: every dish of the table's restaurant grouped by category, the cached copy
// first, then the backend's when online (one page of 100). Registered by the full menu page's route.
//
//   auto *menu = Get::put(new FullMenuController); // registering runs onInit, which starts the load
//   menu->categories.value();                      // the table's content
//
// An answer whose `success` is not true changes nothing; a failure keeps what is shown and sets the sync
// status offline. Without the table's restaurant nothing is loaded and the page shows its empty text.

#include "core/models/response_model/user_order/full_menu_response.h"

#include <QList>
#include <QObject>
#include <QProperty>
#include <QString>
#include <qcorotask.h>

class ApiService;

class FullMenuController : public QObject
{
    Q_OBJECT
public:
    explicit FullMenuController(ApiService *api = nullptr, QObject *parent = nullptr);

    QProperty<bool> isLoading{true};
    QProperty<QList<MenuCategory>> categories;

    // Starts the load for the restaurant of the guest's visit.
    void onInit();
    // Cache, then backend; completes when done and never fails outward.
    QCoro::Task<void> fetchFullMenu(QString restaurantId);

private:
    ApiService &_api;
};
