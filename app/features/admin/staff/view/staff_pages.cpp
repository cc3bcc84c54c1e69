/*
 * Navigates to the staff form's route with the account as argument; an empty QVariant means a new
 * account.
 */
#include "features/admin/staff/view/staff_pages.h"

#include "platform/navigator.h"
#include "platform/page_routes.h"

#include <QVariant>

namespace StaffPages
{

void openForm(const std::optional<WaiterModel> &waiter)
{
    Navigator::instance().to(PageRoutes::addEditWaiter, waiter ? QVariant::fromValue(*waiter) : QVariant());
}

} // namespace StaffPages
