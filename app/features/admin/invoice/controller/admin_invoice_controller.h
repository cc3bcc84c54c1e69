#pragma once
// The tax-invoice form's controller for one order of the order board. It owns the form (InvoiceFormState: the
// customer, the table and the item lines taken from the order, the table charge, the discount, the order's
// loyalty reward, the payment method and the totals) and runs what the form asks beyond editing itself:
// loading the menu and the loyalty reward, creating the invoice, and the operations on a created invoice
// (date and customer edits, sharing, printing). Registered by the create-invoice route (or by whoever
// opens the preview) and removed with it. The pages take it from their route binding and hand their parts
// form(), commands() or previewLinks(); the members below that name the form's state forward to it.
//
//   auto *controller = Get::find<AdminInvoiceController>();
//   controller->setOrder(order);    // or the route argument: an AdminOrder or a std::shared_ptr<AdminOrder>
//   controller->initControllers();
//   co_await controller->handleCreateInvoice(/*navigateToPreview=*/false);

#include "core/models/request_model/invoice/create_invoice_req.h"
#include "core/models/response_model/admin_order/admin_order_response.h"
#include "core/models/response_model/admin_order/create_invoice_response.h"
#include "core/models/response_model/loyalty/loyalty_response.h"
#include "core/models/response_model/loyalty/order_loyalty.h"
#include "core/models/response_model/menu/common_menu_res.h"
#include "core/models/response_model/payment/payment_settings.h"
#include "features/admin/invoice/controller/invoice_edits.h"
#include "features/admin/invoice/controller/invoice_form_commands.h"
#include "features/admin/invoice/controller/invoice_form_state.h"
#include "features/admin/invoice/controller/invoice_preview_links.h"
#include "features/admin/invoice/controller/invoice_sharing.h"
#include "gui/kit/text_field_controller.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QProperty>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <qcorotask.h>

class ApiService;
class HttpClient;

class AdminInvoiceController : public QObject
{
    Q_OBJECT
    // First, so that the references below are bound to objects that exist.
    InvoiceFormState *const _form;
    InvoiceSharing *const _sharing;

public:
    using Item = admin_order_response::Item;
    using Charge = payment_settings::Charge;
    using Invoice = create_invoice_response::Invoice;

    // `client` is the REST client of every call (the application's when none).
    explicit AdminInvoiceController(HttpClient *client = nullptr, QObject *parent = nullptr);
    ~AdminInvoiceController() override;

    // Registry lifecycle: takes the route argument (an order), fills the form and loads the menu; closing
    // releases every text field.
    void onInit();
    void onClose();

    // The REST client's endpoints.
    ApiService &apiService() const { return *_api; }

    // The form the create-invoice page's parts show and edit, what they ask of this controller, and what
    // the invoice preview's parts show and trigger.
    InvoiceFormState &form() { return *_form; }
    InvoiceFormCommands commands();
    InvoicePreviewLinks previewLinks();

    // The order being invoiced (see InvoiceFormState::order).
    std::shared_ptr<AdminOrder> &order;
    void setOrder(AdminOrder value) { _form->setOrder(std::move(value)); }
    void setOrder(std::shared_ptr<AdminOrder> shared) { _form->setOrder(std::move(shared)); }

    // Form fields, kept by the form.
    TextFieldController &customerNameController;
    TextFieldController &customerMobileController;
    TextFieldController &tableNumberController;
    TextFieldController &tableChargeController;
    TextFieldController &discountController;
    QList<TextFieldController *> &itemNameControllers;
    QList<TextFieldController *> &itemQtyControllers;
    QList<TextFieldController *> &itemPriceControllers;
    QList<TextFieldController *> &itemTotalControllers;

    // Observable state, kept by the form.
    QString discountType() const { return _form->discountType(); }
    void setDiscountType(const QString &type) { _form->setDiscountType(type); }
    QString selectedPaymentMethod() const { return _form->selectedPaymentMethod(); }
    void setSelectedPaymentMethod(const QString &method) { _form->setSelectedPaymentMethod(method); }
    QList<CreateInvoicesResponse> createdInvoices() const { return _form->createdInvoices(); }
    bool isCreatingInvoice() const { return _form->isCreatingInvoice(); }
    bool isInvoiceCreated() const { return _form->isInvoiceCreated(); }
    std::optional<QDateTime> invoiceDate() const { return _form->invoiceDate(); }
    int chargesVersion() const { return _form->chargesVersion(); }
    QList<MenuItem> menuList() const { return _form->menuList(); }
    QList<MenuItem> filteredMenuList() const { return _form->filteredMenuList(); }
    bool isMenuLoading() const { return _form->isMenuLoading(); }
    QString menuSearchQuery() const { return _form->menuSearchQuery(); }
    std::optional<OrderLoyalty> orderLoyalty() const { return _form->orderLoyalty(); }
    bool isLoyaltyBusy() const { return _form->isLoyaltyBusy(); }
    QBindable<int> bindableChargesVersion() { return _form->bindableChargesVersion(); }
    QBindable<bool> bindableIsCreatingInvoice() { return _form->bindableIsCreatingInvoice(); }
    QBindable<bool> bindableIsInvoiceCreated() { return _form->bindableIsInvoiceCreated(); }
    QBindable<QString> bindableSelectedPaymentMethod() { return _form->bindableSelectedPaymentMethod(); }
    QBindable<QString> bindableDiscountType() { return _form->bindableDiscountType(); }
    QBindable<std::optional<OrderLoyalty>> bindableOrderLoyalty() { return _form->bindableOrderLoyalty(); }
    QBindable<bool> bindableIsLoyaltyBusy() { return _form->bindableIsLoyaltyBusy(); }
    QBindable<QList<MenuItem>> bindableMenuList() { return _form->bindableMenuList(); }
    QBindable<QList<MenuItem>> bindableFilteredMenuList() { return _form->bindableFilteredMenuList(); }
    QBindable<bool> bindableIsMenuLoading() { return _form->bindableIsMenuLoading(); }

    // Filling the form from the order, then loading the order's loyalty reward.
    void initControllers();
    static QList<Item> _mergeDuplicateItems(const QList<Item> &items)
    {
        return InvoiceFormState::_mergeDuplicateItems(items);
    }

    // The complete menu, for adding lines.
    QCoro::Task<void> fetchMenuList();
    void filterMenu(const QString &query) { _form->filterMenu(query); }

    // Item lines (see InvoiceFormState).
    using AddItemOptions = AddInvoiceItemOptions;
    void addItem(const QString &name, const QString &variantLabel, double price, AddItemOptions options = {})
    {
        _form->addItem(name, variantLabel, price, std::move(options));
    }
    void removeItem(qsizetype index) { _form->removeItem(index); }
    void incrementQty(qsizetype index) { _form->incrementQty(index); }
    void decrementQty(qsizetype index) { _form->decrementQty(index); }
    void updateItemTotal(qsizetype index) { _form->updateItemTotal(index); }
    void updateCharges() { _form->updateCharges(); }

    // Totals (see InvoiceFormState).
    double subTotal() const { return _form->subTotal(); }
    double calculateChargeAmount(const Charge &charge) const { return _form->calculateChargeAmount(charge); }
    QList<Charge> activeCharges() const { return _form->activeCharges(); }
    double chargedAmount() const { return _form->chargedAmount(); }
    double tableCharge() const { return _form->tableCharge(); }
    double discountAmount() const { return _form->discountAmount(); }
    double loyaltyDiscount() const { return _form->loyaltyDiscount(); }
    double grandTotal() const { return _form->grandTotal(); }

    // The order's loyalty reward.
    QCoro::Task<void> loadOrderLoyalty();
    QCoro::Task<void> applyLoyaltyReward(QString rewardId);
    QCoro::Task<void> removeLoyaltyReward();

    // Creation.
    static std::optional<QString> getCleanWhatsAppNumber(const QString &mobile);
    static bool validateCustomerMobile(const QString &mobile);
    static QString _generateTxnId();
    // The request the form sends now.
    CreateInvoicesRequest buildCreateInvoiceRequest() const;
    // One creation at a time: a call while one runs does nothing.
    QCoro::Task<void> handleCreateInvoice(bool navigateToPreview = true);
    QCoro::Task<void> handleCreateAndShareInvoice();
    // When the backend saved other lines than `sent`, or a total other than the page showed, the form takes
    // the saved lines and the user is told; true then.
    bool followSavedInvoice(const Invoice &saved, const CreateInvoicesRequest &sent, double shownTotal);
    QCoro::Task<void> _refreshOrders();

    // --- Invoice edits, sharing and printing (the preview's actions)
    // ---------------------------------------- The invoice a preview shows; edits change it in place so the
    // preview shows them.
    using SharedInvoice = std::shared_ptr<Invoice>;
    using GeneratePdf = InvoiceSharing::GeneratePdf;
    using PrintInvoice = InvoiceSharing::PrintInvoice;
    using InvoiceOutputs = InvoiceSharing::InvoiceOutputs;
    // Where the invoice goes out (see InvoiceSharing); tests put fakes here.
    InvoiceOutputs &invoiceOutputs;

    // Hands `order` to the order board's invoice action (find or make its invoice, then print it).
    void viewExistingInvoice();
    // Date and customer edits of a created invoice (see InvoiceEdits).
    QCoro::Task<void> updateInvoiceDate(SharedInvoice invoice, QDateTime value)
    {
        return _edits->updateInvoiceDate(std::move(invoice), std::move(value));
    }
    QCoro::Task<void> updateCustomerDetails(SharedInvoice invoice, QString mobile, QString name)
    {
        return _edits->updateCustomerDetails(std::move(invoice), std::move(mobile), std::move(name));
    }
    QCoro::Task<InvoiceEditOutcome> _pushInvoiceEdit(std::optional<QString> id, Json body)
    {
        return _edits->pushInvoiceEdit(std::move(id), std::move(body));
    }
    // WhatsApp, PDF and printing (see InvoiceSharing).
    QCoro::Task<void> sendInvoicePdfToWhatsApp(Invoice invoice)
    {
        return _sharing->sendInvoicePdfToWhatsApp(std::move(invoice));
    }
    QCoro::Task<void> sendInvoiceViaWhatsApp(std::optional<Invoice> invoice)
    {
        return _sharing->sendInvoiceViaWhatsApp(std::move(invoice));
    }
    QCoro::Task<std::optional<QByteArray>> _buildInvoicePdf(std::optional<Invoice> invoice)
    {
        return _sharing->buildInvoicePdf(std::move(invoice));
    }
    QCoro::Task<QByteArray> _cachedOrNewPdf(Invoice invoice)
    {
        return _sharing->cachedOrNewPdf(std::move(invoice));
    }
    QCoro::Task<void> prepareInvoicePdf(std::optional<Invoice> invoice)
    {
        return _sharing->prepareInvoicePdf(std::move(invoice));
    }
    QCoro::Task<void> shareInvoice(std::optional<Invoice> invoice)
    {
        return _sharing->shareInvoice(std::move(invoice));
    }
    QCoro::Task<void> downloadInvoice(std::optional<Invoice> invoice)
    {
        return _sharing->downloadInvoice(std::move(invoice));
    }
    QCoro::Task<bool> _sharePdf(std::optional<Invoice> invoice)
    {
        return _sharing->sharePdf(std::move(invoice));
    }
    QCoro::Task<void> printInvoice(std::optional<Invoice> invoice)
    {
        return _sharing->printInvoice(std::move(invoice));
    }
    static double currentPaperWidthMm() { return InvoiceSharing::currentPaperWidthMm(); }
    // --- end of the preview's block ------------------------------------------------------------------------

private:
    QString loyaltyOrderKey() const;
    // Sends one apply or remove request for the order's reward (one at a time) and keeps the answer.
    QCoro::Task<void> changeReward(std::function<QCoro::Task<OrderLoyaltyResponse>(QString key)> send);

    std::unique_ptr<ApiService> _api;
    InvoiceEdits *_edits;
};
