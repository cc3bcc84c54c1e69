/*
 * Connects the invoice form, its sharing and its edits to the pages that use them. On opening, the
 * order from the route argument goes into the form, then the loyalty reward and the menu load in
 * the background, each reporting back through the form's state. The pages receive bundles of
 * callbacks instead of the controller itself, and each callback checks that the controller still
 * exists before it starts work on it.
 */
#include "features/admin/invoice/controller/admin_invoice_controller.h"

#include "app_services/menu_cache.h"
#include "features/admin/invoice/controller/invoice_board_links.h"
#include "platform/dev_log.h"
#include "platform/exception_text.h"
#include "platform/get.h"
#include "platform/guarded_zone.h"
#include "platform/navigator.h"
#include "services/network/api_service.h"
#include "services/network/dio_client.h"

#include <QPointer>

namespace
{

// The registered date pickers, else the system's.
DateTimePickers *datePickers()
{
    // The fallback is built on first use and lives until the program ends, so callers must not
    // delete what they get here.
    if (auto *registered = Get::maybeFind<DateTimePickers>())
        return registered;
    static QtDateTimePickers system;
    return &system;
}

} // namespace

// Members are initialised in the order the header declares them, not the order written here. The
// form and the sharing must come first because the public references bind to their fields, and
// _api must precede _edits, which is handed *_api.
AdminInvoiceController::AdminInvoiceController(HttpClient *client, QObject *parent)
    : QObject(parent), _form(new InvoiceFormState(this)), _sharing(new InvoiceSharing(*_form, this)),
      order(_form->order), customerNameController(_form->customerNameController),
      customerMobileController(_form->customerMobileController),
      tableNumberController(_form->tableNumberController),
      tableChargeController(_form->tableChargeController), discountController(_form->discountController),
      itemNameControllers(_form->itemNameControllers), itemQtyControllers(_form->itemQtyControllers),
      itemPriceControllers(_form->itemPriceControllers), itemTotalControllers(_form->itemTotalControllers),
      invoiceOutputs(_sharing->invoiceOutputs),
      _api(std::make_unique<ApiService>(client ? *client : DioClient::instance().dio())),
      _edits(new InvoiceEdits(*_api, *_form, *_sharing, this))
{
}

// Defined here because the header only forward-declares ApiService, and the unique_ptr needs the
// complete type to delete it.
AdminInvoiceController::~AdminInvoiceController() = default;

void AdminInvoiceController::onInit()
{
    // The order may arrive shared or by value. Any other argument, or none, leaves the form's
    // order as it was.
    const QVariant argument = Navigator::instance().arguments();
    if (argument.canConvert<std::shared_ptr<AdminOrder>>())
        setOrder(argument.value<std::shared_ptr<AdminOrder>>());
    else if (argument.canConvert<AdminOrder>())
        setOrder(argument.value<AdminOrder>());
    // `order` refers to the form's own pointer, so it already shows what setOrder stored above. A
    // missing and an empty invoice id both mean that no invoice exists yet.
    if (order) {
        _form->setInvoiceCreated(!order->invoiceId.value_or(QString()).isEmpty());
        initControllers();
    }
    GuardedZone::spawn(fetchMenuList());
}

void AdminInvoiceController::onClose()
{
    _form->releaseLineFields();
}

InvoiceFormCommands AdminInvoiceController::commands()
{
    // The page may keep these callbacks longer than the controller lives; the QPointer then reads
    // null and a tap does nothing.
    QPointer<AdminInvoiceController> self(this);
    return {
        .createInvoice =
            [self] {
                if (self)
                    GuardedZone::spawn(self->handleCreateInvoice());
            },
        .createAndShareInvoice =
            [self] {
                if (self)
                    GuardedZone::spawn(self->handleCreateAndShareInvoice());
            },
        .viewExistingInvoice =
            [self] {
                if (self)
                    self->viewExistingInvoice();
            },
        .applyLoyaltyReward =
            [self](const QString &rewardId) {
                if (self)
                    GuardedZone::spawn(self->applyLoyaltyReward(rewardId));
            },
        .removeLoyaltyReward =
            [self] {
                if (self)
                    GuardedZone::spawn(self->removeLoyaltyReward());
            },
    };
}

InvoicePreviewLinks AdminInvoiceController::previewLinks()
{
    QPointer<AdminInvoiceController> self(this);
    using Action = QCoro::Task<void> (AdminInvoiceController::*)(std::optional<Invoice>);
    // Turns a member function into a guarded callback, so the five invoice actions below share one
    // lifetime check.
    const auto runs = [self](Action action) -> InvoicePreviewLinks::InvoiceAction {
        return [self, action](std::optional<Invoice> invoice) {
            if (self)
                GuardedZone::spawn(((*self).*action)(std::move(invoice)));
        };
    };
    return {
        .form = _form,
        .printer = Get::maybeFind<PrinterController>(),
        .pickers = datePickers(),
        .print = runs(&AdminInvoiceController::printInvoice),
        .share = runs(&AdminInvoiceController::shareInvoice),
        .download = runs(&AdminInvoiceController::downloadInvoice),
        .sendViaWhatsApp = runs(&AdminInvoiceController::sendInvoiceViaWhatsApp),
        .preparePdf = runs(&AdminInvoiceController::prepareInvoicePdf),
        .updateDate =
            [self](SharedInvoice invoice, QDateTime value) {
                if (self)
                    GuardedZone::spawn(self->updateInvoiceDate(std::move(invoice), std::move(value)));
            },
        .updateCustomer =
            [self](SharedInvoice invoice, QString mobile, QString name) {
                if (self)
                    GuardedZone::spawn(
                        self->updateCustomerDetails(std::move(invoice), std::move(mobile), std::move(name)));
            },
    };
}

void AdminInvoiceController::viewExistingInvoice()
{
    // The order board's invoice action: find or make the order's invoice, then print it.
    if (order)
        GuardedZone::spawn(InvoiceBoardLinks::openOrderInvoice(*order));
}

void AdminInvoiceController::initControllers()
{
    // The fields are filled at once; the reward follows when its request answers, so the form is
    // usable before that.
    if (!order)
        return;
    _form->fillFromOrder();
    GuardedZone::spawn(loadOrderLoyalty());
}

QCoro::Task<void> AdminInvoiceController::fetchMenuList()
{
    // A menu that is already loaded is not fetched again.
    if (!_form->menuList().isEmpty())
        co_return;
    QPointer<AdminInvoiceController> self(this);
    _form->setMenuLoading(true);
    try {
        MenuLoad menu = co_await MenuCache::instance().load();
        // The controller can be destroyed while the load is awaited, so no member may be touched
        // before this check.
        if (!self)
            co_return;
        _form->setMenuList(std::move(menu.items));
        // Filters again with the current query, so text typed while the menu was loading applies
        // to the new list.
        _form->filterMenu(_form->menuSearchQuery());
    } catch (...) {
        // A failed load is only logged. The list stays empty, so the next call tries again.
        devLog(QStringLiteral("Error fetching menu list in invoice controller: ") +
               exceptionText(std::current_exception()));
    }
    if (self)
        _form->setMenuLoading(false);
}
