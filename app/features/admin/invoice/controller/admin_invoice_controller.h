#pragma once
// The tax-invoice form for one order of the order board: the customer, the table and the item lines taken
// from the order, the table charge, the discount, the order's loyalty reward and the payment method; the
// totals the form shows; the creation of the invoice; and the operations on a created invoice (date and
// customer edits, sharing, printing). Registered by the create-invoice route (or by whoever opens the
// preview) and removed with it.
//
//   auto *form = Get::find<AdminInvoiceController>();
//   form->setOrder(order);          // or the route argument: an AdminOrder or a std::shared_ptr<AdminOrder>
//   form->initControllers();
//   co_await form->handleCreateInvoice(/*navigateToPreview=*/false);

#include "app_services/invoice_print_service.h"
#include "core/models/request_model/invoice/create_invoice_req.h"
#include "core/models/response_model/admin_order/admin_order_response.h"
#include "core/models/response_model/admin_order/create_invoice_response.h"
#include "core/models/response_model/loyalty/loyalty_response.h"
#include "core/models/response_model/loyalty/order_loyalty.h"
#include "core/models/response_model/menu/common_menu_res.h"
#include "core/models/response_model/payment/payment_settings.h"
#include "features/admin/invoice/controller/invoice_edit_push.h"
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

// The named extras of AdminInvoiceController::addItem: the menu item the line is for, and its quantity.
struct AddInvoiceItemOptions {
    std::optional<QString> menuItemId;
    int quantity = 1;
};

class AdminInvoiceController : public QObject
{
    Q_OBJECT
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

    // The order being invoiced, shared with whoever opened the form: the form edits its item list in place
    // and writes its invoice identifier once one is created.
    std::shared_ptr<AdminOrder> order;
    void setOrder(AdminOrder value) { order = std::make_shared<AdminOrder>(std::move(value)); }
    void setOrder(std::shared_ptr<AdminOrder> shared) { order = std::move(shared); }

    // Form fields.
    TextFieldController customerNameController;
    TextFieldController customerMobileController;
    TextFieldController tableNumberController;
    TextFieldController tableChargeController;
    TextFieldController discountController;
    // One field of each list per item line, in the order of the order's items; the four lists have the same
    // length. The controller owns them.
    QList<TextFieldController *> itemNameControllers;
    QList<TextFieldController *> itemQtyControllers;
    QList<TextFieldController *> itemPriceControllers;
    QList<TextFieldController *> itemTotalControllers;

    // Observable state.
    QString discountType() const { return _discountType; }
    void setDiscountType(const QString &type);
    QString selectedPaymentMethod() const { return _selectedPaymentMethod; }
    void setSelectedPaymentMethod(const QString &method) { _selectedPaymentMethod = method; }
    QList<CreateInvoicesResponse> createdInvoices() const { return _createdInvoices; }
    bool isCreatingInvoice() const { return _isCreatingInvoice; }
    bool isInvoiceCreated() const { return _isInvoiceCreated; }
    std::optional<QDateTime> invoiceDate() const { return _invoiceDate; }
    int chargesVersion() const { return _chargesVersion; }
    QList<MenuItem> menuList() const { return _menuList; }
    QList<MenuItem> filteredMenuList() const { return _filteredMenuList; }
    bool isMenuLoading() const { return _isMenuLoading; }
    QString menuSearchQuery() const { return _menuSearchQuery; }
    std::optional<OrderLoyalty> orderLoyalty() const { return _orderLoyalty; }
    bool isLoyaltyBusy() const { return _isLoyaltyBusy; }
    QBindable<int> bindableChargesVersion() { return &_chargesVersion; }
    QBindable<bool> bindableIsCreatingInvoice() { return &_isCreatingInvoice; }
    QBindable<bool> bindableIsInvoiceCreated() { return &_isInvoiceCreated; }
    QBindable<QString> bindableSelectedPaymentMethod() { return &_selectedPaymentMethod; }
    QBindable<QString> bindableDiscountType() { return &_discountType; }
    QBindable<std::optional<OrderLoyalty>> bindableOrderLoyalty() { return &_orderLoyalty; }
    QBindable<bool> bindableIsLoyaltyBusy() { return &_isLoyaltyBusy; }
    QBindable<QList<MenuItem>> bindableMenuList() { return &_menuList; }
    QBindable<QList<MenuItem>> bindableFilteredMenuList() { return &_filteredMenuList; }
    QBindable<bool> bindableIsMenuLoading() { return &_isMenuLoading; }

    // Filling the form.
    void initControllers();
    static QList<Item> _mergeDuplicateItems(const QList<Item> &items);

    // The complete menu, for adding lines.
    QCoro::Task<void> fetchMenuList();
    // The dishes on offer (switched-off ones left out) whose name or category holds the trimmed query.
    void filterMenu(const QString &query);

    // Item lines, by position from 0; an index outside the lines does nothing. A menu item added again (same
    // name, variant and price) raises the quantity of its line instead of adding a second one.
    using AddItemOptions = AddInvoiceItemOptions;
    void addItem(const QString &name, const QString &variantLabel, double price, AddItemOptions options = {});
    void removeItem(qsizetype index);
    void incrementQty(qsizetype index);
    void decrementQty(qsizetype index);
    void updateItemTotal(qsizetype index);
    void updateCharges();

    // Totals, computed afresh on every read.
    double subTotal() const;
    double calculateChargeAmount(const Charge &charge) const;
    // The active taxes and charges of the restaurant's payment settings, in their order.
    QList<Charge> activeCharges() const;
    // The sub-total plus every active charge.
    double chargedAmount() const;
    double tableCharge() const;
    // The discount in rupees: a percentage is taken of the charged amount plus the table charge.
    double discountAmount() const;
    double loyaltyDiscount() const;
    // Never below 0.
    double grandTotal() const;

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

    // --- Invoice edits, sharing and printing (admin_invoice_*.cpp of the preview) -------------------------
    // The invoice a preview shows; edits change it in place so the preview shows them.
    using SharedInvoice = std::shared_ptr<Invoice>;
    // Makes the PDF bytes of an invoice at a paper width (mm); throws on failure.
    using GeneratePdf = std::function<QCoro::Task<QByteArray>(Invoice invoice, double paperWidthMm)>;
    using PrintInvoice = std::function<QCoro::Task<PrintResult>(Invoice invoice)>;
    // Where the invoice goes out; tests put fakes here.
    struct InvoiceOutputs {
        GeneratePdf generatePdf; // the PDF invoice when empty
        PrintInvoice print;      // InvoicePrintService::printInvoice when empty
    };
    InvoiceOutputs invoiceOutputs;

    // Hands `order` to the order board's invoice action (find or make its invoice, then print it).
    void viewExistingInvoice();
    // Edits of a created invoice: applied at once to the invoice, the order and the form, then sent or
    // queued. A refused edit is reported and the values before it come back; only an edit that was sent or
    // queued is reported as saved.
    QCoro::Task<void> updateInvoiceDate(SharedInvoice invoice, QDateTime value);
    QCoro::Task<void> updateCustomerDetails(SharedInvoice invoice, QString mobile, QString name);
    QCoro::Task<InvoiceEditOutcome> _pushInvoiceEdit(std::optional<QString> id, Json body);
    // Sends the bill text by WhatsApp for the invoice, with the order's and the form's values first.
    QCoro::Task<void> sendInvoicePdfToWhatsApp(Invoice invoice);
    QCoro::Task<void> sendInvoiceViaWhatsApp(std::optional<Invoice> invoice);
    // The invoice PDF at the printer's paper width, reused while it is for the same invoice and width;
    // none after telling the user it failed.
    QCoro::Task<std::optional<QByteArray>> _buildInvoicePdf(std::optional<Invoice> invoice);
    // The cached PDF when it is this invoice's at the current width, else a new one that fills the cache;
    // throws when it cannot be made (the cache keeps its content).
    QCoro::Task<QByteArray> _cachedOrNewPdf(Invoice invoice);
    // Fills the PDF cache ahead of use; silent.
    QCoro::Task<void> prepareInvoicePdf(std::optional<Invoice> invoice);
    // Offers the PDF as "invoice_<id>.pdf" (a save dialog on a desktop).
    QCoro::Task<void> shareInvoice(std::optional<Invoice> invoice);
    QCoro::Task<void> downloadInvoice(std::optional<Invoice> invoice);
    // Builds and shares the PDF; false when it failed (reported) or the user cancelled.
    QCoro::Task<bool> _sharePdf(std::optional<Invoice> invoice);
    // Prints the receipt; a printed invoice completes its order on the board.
    QCoro::Task<void> printInvoice(std::optional<Invoice> invoice);
    // The printer controller's paper width, 80 mm when none is registered.
    static double currentPaperWidthMm();
    // --- end of the preview's block ------------------------------------------------------------------------

Q_SIGNALS:
    void discountTypeChanged();
    void selectedPaymentMethodChanged();
    void createdInvoicesChanged();
    void isCreatingInvoiceChanged();
    void isInvoiceCreatedChanged();
    void invoiceDateChanged();
    void chargesVersionChanged();
    void menuListChanged();
    void filteredMenuListChanged();
    void isMenuLoadingChanged();
    void menuSearchQueryChanged();
    void orderLoyaltyChanged();
    void isLoyaltyBusyChanged();

protected:
    // The cached invoice PDF: its bytes, the paper width and the invoice it was made for.
    std::optional<QByteArray> _pdfBytes;
    std::optional<double> _pdfPaperWidthMm;
    std::optional<QString> _pdfInvoiceId;

    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(AdminInvoiceController, QString, _discountType,
                                         QStringLiteral("amount"),
                                         &AdminInvoiceController::discountTypeChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(AdminInvoiceController, QString, _selectedPaymentMethod,
                                         QStringLiteral("UPI"),
                                         &AdminInvoiceController::selectedPaymentMethodChanged)
    Q_OBJECT_BINDABLE_PROPERTY(AdminInvoiceController, QList<CreateInvoicesResponse>, _createdInvoices,
                               &AdminInvoiceController::createdInvoicesChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(AdminInvoiceController, bool, _isCreatingInvoice, false,
                                         &AdminInvoiceController::isCreatingInvoiceChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(AdminInvoiceController, bool, _isInvoiceCreated, false,
                                         &AdminInvoiceController::isInvoiceCreatedChanged)
    Q_OBJECT_BINDABLE_PROPERTY(AdminInvoiceController, std::optional<QDateTime>, _invoiceDate,
                               &AdminInvoiceController::invoiceDateChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(AdminInvoiceController, int, _chargesVersion, 0,
                                         &AdminInvoiceController::chargesVersionChanged)
    Q_OBJECT_BINDABLE_PROPERTY(AdminInvoiceController, QList<MenuItem>, _menuList,
                               &AdminInvoiceController::menuListChanged)
    Q_OBJECT_BINDABLE_PROPERTY(AdminInvoiceController, QList<MenuItem>, _filteredMenuList,
                               &AdminInvoiceController::filteredMenuListChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(AdminInvoiceController, bool, _isMenuLoading, false,
                                         &AdminInvoiceController::isMenuLoadingChanged)
    Q_OBJECT_BINDABLE_PROPERTY(AdminInvoiceController, QString, _menuSearchQuery,
                               &AdminInvoiceController::menuSearchQueryChanged)
    Q_OBJECT_BINDABLE_PROPERTY(AdminInvoiceController, std::optional<OrderLoyalty>, _orderLoyalty,
                               &AdminInvoiceController::orderLoyaltyChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(AdminInvoiceController, bool, _isLoyaltyBusy, false,
                                         &AdminInvoiceController::isLoyaltyBusyChanged)

private:
    QString loyaltyOrderKey() const;
    // Sends one apply or remove request for the order's reward (one at a time) and keeps the answer.
    QCoro::Task<void> changeReward(std::function<QCoro::Task<OrderLoyaltyResponse>(QString key)> send);
    void appendLineFields(const QString &name, int quantity, double price, const QString &total);
    void setLineQuantity(qsizetype index, int quantity);
    void releaseLineFields();

    std::unique_ptr<ApiService> _api;
};
