#pragma once
// The staff list in the wide layout. Inside the settings panel (`embedded`) the add/edit form replaces the
// list in place and its back returns to the list, which loads again; as a page of its own the list stands
// under the "Waiters & Staff Management" app bar and the form opens as a page.

#include "core/models/response_model/waiter/waiter_model.h"

#include <QPointer>
#include <QWidget>
#include <optional>

class WaiterManagementController;

class WaitersScreenDesktop : public QWidget
{
    Q_OBJECT
public:
    explicit WaitersScreenDesktop(bool embedded, QWidget *parent = nullptr);

    bool isFormShown() const { return _showForm; }

private:
    void openForm(std::optional<WaiterModel> waiter);
    void closeForm();
    void showContent();

    bool _embedded;
    bool _showForm = false;
    std::optional<WaiterModel> _editingWaiter;
    QPointer<WaiterManagementController> _controller;
    QWidget *_content = nullptr;
};
