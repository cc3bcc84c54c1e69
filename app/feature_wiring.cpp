#include "feature_wiring.h"

#include "core/helpers/helpers.h"
#include "core/helpers/whatsapp_helper.h"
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

// What follows a submitted counter bill. Printing and the invoice preview are installed by their own
// features; until then a bill without them opens nothing and reports no printer.
void installCounterBillActions()
{
    CounterBillActions actions;
    actions.isWideWindow = [] { return Helpers::isDesktop(); };
    actions.sendWhatsApp = [](WhatsAppBillOrder order, QString name, QString phone) {
        return WhatsAppHelper::sendOrderInvoiceViaWhatsApp(std::move(order), std::move(name),
                                                           std::move(phone));
    };
    ManualBillController::setActions(std::move(actions));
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
    installCounterBillActions();
    QObject::connect(&SessionState::instance(), &SessionState::sectionChosen, context, &startSectionAfresh);
    QObject::connect(&SessionState::instance(), &SessionState::paymentSettingsApplied, context,
                     &refreshCounterCharges);
    AppScaffold::setGuestHeader([](QWidget *parent) { return new UserHeaderWidget(parent); });
}
