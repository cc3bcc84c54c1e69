// Creating the invoice of the order: validation, the request, the order marked completed on the board, the
// board refreshed, and the preview opened. One creation runs at a time.

#include "core/models/common_response.h"
#include "core/models/response_model/admin_order/create_invoice_response.h"
#include "core/utils/clock.h"
#include "features/admin/invoice/controller/admin_invoice_controller.h"
#include "features/admin/invoice/controller/invoice_board_links.h"
#include "platform/get.h"
#include "platform/guarded_zone.h"
#include "platform/navigator.h"
#include "platform/page_routes.h"
#include "platform/stack_trace.h"
#include "platform/translator.h"
#include "platform/user_feedback.h"
#include "services/network/api_service.h"
#include "services/network/app_errors.h"
#include "services/network/error_handler.h"

#include <QPointer>
#include <QRandomGenerator>
#include <algorithm>
#include <chrono>
#include <qcorotimer.h>

using namespace std::chrono_literals;

namespace
{

// Turns an empty text into nullopt, so that callers can chain fallbacks with value_or.
std::optional<QString> nonEmpty(const std::optional<QString> &text)
{
    if (text && !text->isEmpty())
        return text;
    return std::nullopt;
}

std::optional<QString> trimmedNonEmpty(const std::optional<QString> &text)
{
    // Trimming comes first, so a text of spaces alone counts as missing.
    return text ? nonEmpty(text->trimmed()) : std::nullopt;
}

create_invoice_req::InvoiceOrderItem requestLine(const AdminInvoiceController::Item &item)
{
    const auto &menuItem = item.menuItemId;
    create_invoice_req::InvoiceOrderItem line;
    // The menu item's id wins when it is not empty, then the line's own id; with neither, the id
    // stays unset.
    line.menuItemId = menuItem && nonEmpty(menuItem->id) ? menuItem->id : nonEmpty(item.id);
    // A name of spaces falls through to the menu item's name, and to "Item" when that is blank
    // too.
    line.name = trimmedNonEmpty(item.name).value_or(
        trimmedNonEmpty(menuItem ? menuItem->name : std::nullopt).value_or(QStringLiteral("Item")));
    line.variantLabel = item.variantLabel.value_or(QStringLiteral("1 portion"));
    // A missing, zero or negative quantity becomes 1, and the total below uses the corrected
    // value: quantity 0 at a price of 40 is sent as 1 with a total of 40.
    line.quantity = std::max(1, item.quantity.value_or(1));
    line.priceAtOrderTime = item.priceAtOrderTime.value_or(0);
    line.isLoyaltyReward = item.isLoyaltyReward;
    line.total = line.priceAtOrderTime * line.quantity;
    return line;
}

bool hasInvoiceId(const CreateInvoicesResponse &response)
{
    return response.invoice && response.invoice->id && !response.invoice->id->isEmpty();
}

} // namespace

std::optional<QString> AdminInvoiceController::getCleanWhatsAppNumber(const QString &mobile)
{
    const QString trimmed = mobile.trimmed();
    // A number with stars in it is refused, since dropping the stars would leave a shorter,
    // different number.
    if (trimmed.isEmpty() || trimmed.contains(u'*'))
        return std::nullopt;
    QString digits;
    // Keeps only the digits 0 to 9, so a plus sign, spaces and dashes disappear.
    for (QChar ch : trimmed)
        if (ch >= u'0' && ch <= u'9')
            digits += ch;
    if (digits.isEmpty() || digits.count(u'0') == digits.size())
        return std::nullopt;
    // One leading zero is dropped before the length is judged: 0 and ten digits make eleven,
    // become ten here, and then get the prefix 91 below.
    if (digits.startsWith(u'0'))
        digits.remove(0, 1);
    if (digits.size() == 10)
        return QStringLiteral("91") + digits;
    // Ten digits have already returned, so this passes 11 to 15 digits unchanged, such as a number
    // that already starts with 91.
    if (digits.size() >= 10 && digits.size() <= 15)
        return digits;
    return std::nullopt;
}

bool AdminInvoiceController::validateCustomerMobile(const QString &mobile)
{
    return getCleanWhatsAppNumber(mobile).has_value();
}

QString AdminInvoiceController::_generateTxnId()
{
    // The random part runs from 0 to 998 and is not padded, so the length varies: 1700000000000
    // and 42 give TXN170000000000042.
    const qint64 millis = AppClock::now().toMSecsSinceEpoch();
    return QStringLiteral("TXN") + QString::number(millis) +
           QString::number(QRandomGenerator::global()->bounded(999));
}

CreateInvoicesRequest AdminInvoiceController::buildCreateInvoiceRequest() const
{
    CreateInvoicesRequest request;
    // Without an order the request stays empty; handleCreateInvoice checks for the order before it
    // calls this.
    if (!order)
        return request;
    // The parent order's id is preferred, the same choice loyaltyOrderKey makes, so the invoice
    // and the reward refer to the same order.
    request.parentOrderId = order->parentOrderId ? order->parentOrderId : order->id;
    if (order->tableId)
        request.tableId = order->tableId->id ? order->tableId->id : order->tableId->tableNumber;
    request.user = {customerNameController.text(), customerMobileController.text()};
    for (const Item &item : order->items)
        request.items.push_back(requestLine(item));
    // Each call makes a new transaction id, so two requests built from an unchanged form still
    // differ.
    request.payment = {selectedPaymentMethod().toLower(), _generateTxnId()};
    // The discount in rupees as the confirmed total took it off: never more than the bill it comes off.
    const double bill = std::max(0.0, chargedAmount() + tableCharge() - loyaltyDiscount());
    // With 500 charged, a table charge of 20 and a reward of 50 the bill is 470, so a discount of
    // 600 is sent as 470.
    request.discount = std::min(discountAmount(), bill);
    return request;
}

QCoro::Task<void> AdminInvoiceController::handleCreateInvoice(bool navigateToPreview)
{
    if (_form->isCreatingInvoice())
        co_return;
    UserFeedback &feedback = UserFeedback::instance();
    if (selectedPaymentMethod().trimmed().isEmpty()) {
        feedback.showMessage(QStringLiteral("Please select a payment method"));
        co_return;
    }
    const QString mobile = customerMobileController.text();
    // The mobile number is optional: an empty field passes, but anything typed must give a usable
    // number.
    if (!mobile.isEmpty() && !validateCustomerMobile(mobile)) {
        feedback.showMessage(trKey(QStringLiteral("pleaseValidMobile")));
        co_return;
    }
    QPointer<AdminInvoiceController> self(this);
    // Set only after the checks above, so their early returns leave nothing to undo. Nothing is
    // awaited between the first check and this line, so a second tap cannot slip in between.
    _form->setCreatingInvoice(true);
    try {
        // Thrown inside the try so that a missing order is reported, and the busy flag cleared,
        // like any other failure.
        if (!order)
            throw PlatformException(QStringLiteral("invoice"),
                                    trKey(QStringLiteral("invoiceGenerationFailed")));
        const CreateInvoicesRequest request = buildCreateInvoiceRequest();
        // Taken before the request is sent, because the fields can change during the wait and
        // followSavedInvoice must compare with what was on screen.
        const double shownTotal = grandTotal();
        auto creating = _api->createInvoice(request);
        const CreateInvoicesResponse response = co_await std::move(creating);
        if (!self)
            co_return;
        // An answer without an invoice is no invoice: the order stays open and nothing is confirmed.
        if (!hasInvoiceId(response))
            throw PlatformException(QStringLiteral("invoice"),
                                    trKey(QStringLiteral("invoiceGenerationFailed")));
        _form->addCreatedInvoice(response);
        _form->setInvoiceCreated(true);
        order->invoiceId = response.invoice->id;
        const QString orderId = order->id.value_or(QString());
        if (!orderId.isEmpty()) {
            // The invoice is recorded on the board before the order's completion starts, and that
            // completion is not waited for. Without an order id both are skipped.
            InvoiceBoardLinks::recordOrderInvoice(orderId, *response.invoice);
            GuardedZone::spawn(InvoiceBoardLinks::completeOrder(orderId));
        }
        feedback.showMessage(QStringLiteral("Invoice created successfully ✅"));
        followSavedInvoice(*response.invoice, request, shownTotal);
        // _refreshOrders swallows its own errors, so a failed reload neither reports the created
        // invoice as failed nor keeps the preview from opening.
        co_await _refreshOrders();
        if (!self)
            co_return;
        if (navigateToPreview)
            Navigator::instance().to(PageRoutes::invoicePreview, QVariant::fromValue(response));
    } catch (...) {
        ErrorHandler::handleError(std::current_exception(), QString::fromStdString(currentStackTrace()));
    }
    // Reached after success and failure alike; without it every later creation would return at the
    // first check.
    if (self)
        _form->setCreatingInvoice(false);
}

QCoro::Task<void> AdminInvoiceController::handleCreateAndShareInvoice()
{
    QPointer<AdminInvoiceController> self(this);
    if (!_form->isInvoiceCreated())
        co_await handleCreateInvoice(false);
    // handleCreateInvoice returns normally even when it fails, so the outcome is read from the
    // form. The list can also be empty although the flag is set, when onInit found an invoice id
    // on the order; nothing is sent then.
    if (!self || !_form->isInvoiceCreated() || _form->createdInvoices().isEmpty())
        co_return;
    const auto invoice = _form->createdInvoices().last().invoice;
    if (invoice)
        co_await sendInvoicePdfToWhatsApp(*invoice);
}

QCoro::Task<void> AdminInvoiceController::_refreshOrders()
{
    try {
        // The caller awaits this pause and the reload after it, so the preview opens half a second
        // after the answer at the earliest.
        co_await QCoro::sleepFor(500ms);
        auto reloading = InvoiceBoardLinks::reloadOrders();
        co_await std::move(reloading);
    } catch (...) {
        // The board refreshes itself later.
    }
}
