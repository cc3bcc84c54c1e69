/*
 * Joins the session and the shared scaffold to feature code, so that choosing a section resets its
 * controller and the scaffold can build a guest header.
 */
#include "feature_wiring.h"

#include "core/session/session_state.h"
#include "core/widgets/app_scaffold.h"
#include "features/admin/manual_bill/controller/manual_bill_controller.h"
#include "features/admin/orders/controller/admin_order_controller.h"
#include "features/tunzo_user/view/widgets/user_header_widget.h"
#include "platform/get.h"

namespace
{

void startSectionAfresh(HomeScreenType section)
{
    switch (section) {
    case HomeScreenType::pos:
        if (auto *bill = Get::maybeFind<ManualBillController>())
            bill->clearCartAndSelection();
        break;
    case HomeScreenType::order:
        if (auto *board = Get::maybeFind<AdminOrderController>())
            board->clearAllFilters();
        break;
    // Other sections keep their state when chosen.
    default:
        break;
    }
}

} // namespace

void wireFeatures(QObject *context)
{
    // The connection ends when context is destroyed; each further call would add another one.
    QObject::connect(&SessionState::instance(), &SessionState::sectionChosen, context, &startSectionAfresh);
    AppScaffold::setGuestHeader([](QWidget *parent) { return new UserHeaderWidget(parent); });
}
