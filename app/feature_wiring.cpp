#include "feature_wiring.h"

#include "core/session/session_state.h"
#include "core/widgets/app_scaffold.h"
#include "features/admin/manual_bill/controller/manual_bill_controller.h"
#include "features/admin/orders/controller/admin_order_controller.h"
#include "features/tunzo_user/view/widgets/user_header_widget.h"
#include "platform/get.h"
#include "platform/guarded_zone.h"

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
    default:
        break;
    }
}

// New payment settings reach the counter bill at once: it reloads them, and after a save a bill not yet
// started takes the new charges.
void refreshCounterCharges(bool saved)
{
    auto *bill = Get::maybeFind<ManualBillController>();
    if (!bill)
        return;
    GuardedZone::spawn(bill->fetchPaymentSettings());
    if (saved)
        bill->applySavedCharges();
}

} // namespace

void wireFeatures(QObject *context)
{
    QObject::connect(&SessionState::instance(), &SessionState::sectionChosen, context, &startSectionAfresh);
    QObject::connect(&SessionState::instance(), &SessionState::paymentSettingsApplied, context,
                     &refreshCounterCharges);
    AppScaffold::setGuestHeader([](QWidget *parent) { return new UserHeaderWidget(parent); });
}
