#pragma once
// One staff account in the staff list: avatar, name with the fixed "WAITER / STAFF" tag, mobile number, the
// badges of the granted modules, and the edit and delete buttons.

#include "core/models/response_model/waiter/waiter_model.h"

#include <QFrame>
#include <functional>

class WaiterCard : public QFrame
{
    Q_OBJECT
public:
    WaiterCard(const WaiterModel &waiter, std::function<void()> onEdit, std::function<void()> onDelete,
               QWidget *parent = nullptr);
};
