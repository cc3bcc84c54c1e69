#pragma once
// The body of both staff list views: the header card ("Restaurant Staff Accounts", with the "Add Staff"
// button where the view asks for it) and the list area, which follows the controller's list and loading
// flag: a progress indicator while the first load runs, the empty state, or one card per account. Deleting
// asks first and then runs the controller's delete.

#include "core/models/response_model/waiter/waiter_model.h"

#include <QPointer>
#include <QProperty>
#include <QWidget>
#include <functional>
#include <vector>

class QVBoxLayout;
class WaiterManagementController;

class StaffListBody : public QWidget
{
    Q_OBJECT
public:
    struct Options {
        bool withAddButton = false;
        std::function<void()> onAdd;
        std::function<void(const WaiterModel &)> onEdit;
    };
    StaffListBody(WaiterManagementController *controller, Options options, QWidget *parent = nullptr);

    // Asks "Delete Staff Account" and, when confirmed, deletes the account.
    static void confirmDelete(WaiterManagementController *controller, const WaiterModel &waiter);

private:
    void rebuildList();

    QPointer<WaiterManagementController> _controller;
    Options _options;
    QVBoxLayout *_list;
    std::vector<QPropertyNotifier> _notifiers;
};
