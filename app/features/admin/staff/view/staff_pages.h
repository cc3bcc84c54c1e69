#pragma once
// Opening the staff form as a page: a new account, or the given one to edit.

#include "core/models/response_model/waiter/waiter_model.h"

#include <optional>

namespace StaffPages
{

void openForm(const std::optional<WaiterModel> &waiter);

} // namespace StaffPages
