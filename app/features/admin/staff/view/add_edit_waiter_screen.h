#pragma once
// The staff form: adds an account, or edits the given one (name, mobile number, an optional new password
// and the seven module permissions). Inside the settings panel (`embedded`) it is the body only, with a back
// arrow that calls `onBack`; as a page it stands in the page frame under its own app bar and goes back when
// done. The permission rows of the signed-in account are locked: nobody changes their own permissions.

#include "core/models/response_model/waiter/waiter_model.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

class AppTextField;
class QCheckBox;
class QToolButton;
class WaiterManagementController;

class AddEditWaiterScreen : public QWidget
{
    Q_OBJECT
public:
    AddEditWaiterScreen(std::optional<WaiterModel> waiter, std::function<void()> onBack, bool embedded,
                        QWidget *parent = nullptr);

    bool isEditMode() const { return _waiter.has_value(); }
    // Validates, saves through the controller and closes the form when the backend took it.
    void save();

private:
    QWidget *buildCard();
    void setPasswordVisible(bool visible);
    bool validate();
    // Back to the list: the panel's onBack, else the previous page.
    void leave();

    std::optional<WaiterModel> _waiter;
    std::function<void()> _onBack;
    bool _embedded;
    QPointer<WaiterManagementController> _controller;
    AppTextField *_name = nullptr;
    AppTextField *_mobile = nullptr;
    AppTextField *_password = nullptr;
    QToolButton *_eye = nullptr;
    QList<QCheckBox *> _permissionBoxes; // in the order of staffPermissionRows()
    bool _passwordVisible = false;
    bool _saving = false;
};

// The form as a page of its own, for the account given as the route's argument (none: a new account).
QWidget *addEditWaiterPage();
