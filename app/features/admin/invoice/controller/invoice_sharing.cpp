/*
 * Sends an invoice out as a WhatsApp bill, a PDF or a printed receipt, each in a coroutine that
 * works on its own copy of the invoice. Sharing and downloading both go through sharePdf, which
 * gets its bytes from buildInvoicePdf and so from cachedOrNewPdf, where the cache is read and
 * filled. Preparing ahead calls cachedOrNewPdf directly, so its failure goes to the log instead of
 * the user. The cache is matched by invoice id and paper width, not by content, so forgetPdf has
 * to follow an edit of the invoice.
 */
#include "features/admin/invoice/controller/invoice_sharing.h"

#include "app_services/pdf/invoice_pdf_helper.h"
#include "app_services/printer_controller.h"
#include "features/admin/invoice/controller/invoice_board_links.h"
#include "features/admin/invoice/controller/invoice_whatsapp_order.h"
#include "gui/helpers/file_download_helper.h"
#include "gui/helpers/helpers.h"
#include "gui/helpers/whatsapp_helper.h"
#include "platform/dev_log.h"
#include "platform/exception_text.h"
#include "platform/get.h"
#include "platform/guarded_zone.h"
#include "platform/user_feedback.h"
#include "session/session_state.h"

#include <QPointer>

namespace
{

constexpr double kDefaultPaperWidthMm = 80;

QString pdfFileName(const std::optional<create_invoice_response::Invoice> &invoice)
{
    // An invoice without an id gives "invoice_null.pdf".
    const QString id = invoice && invoice->id ? *invoice->id : QStringLiteral("null");
    return QStringLiteral("invoice_") + id + QStringLiteral(".pdf");
}

} // namespace

InvoiceSharing::InvoiceSharing(const InvoiceFormState &form, QObject *parent) : QObject(parent), _form(form)
{
}

void InvoiceSharing::forgetPdf()
{
    _pdfBytes.reset();
    _pdfInvoiceId.reset();
    _pdfPaperWidthMm.reset();
}

double InvoiceSharing::currentPaperWidthMm()
{
    // Looked up on each call, so a change of paper width counts from the next PDF on.
    const auto *printer = Get::maybeFind<PrinterController>();
    return printer ? printer->paperWidthMm.value() : kDefaultPaperWidthMm;
}

QCoro::Task<void> InvoiceSharing::sendInvoicePdfToWhatsApp(Invoice invoice)
{
    // The form's fields are read before the first suspension, so later typing does not change a
    // bill being sent.
    WhatsAppBillOrder bill =
        invoiceWhatsAppOrder(invoice, _form.order.get(), _form.customerNameController.text(),
                             _form.customerMobileController.text());
    QString name;
    QString phone;
    if (const auto restaurant = SessionState::instance().currentRestaurant()) {
        name = restaurant->name.value_or(QString());
        phone = restaurant->phone.value_or(QString());
    }
    auto sending = WhatsAppHelper::sendOrderInvoiceViaWhatsApp(std::move(bill), name, phone);
    co_await std::move(sending);
}

QCoro::Task<void> InvoiceSharing::sendInvoiceViaWhatsApp(std::optional<Invoice> invoice)
{
    if (!invoice) {
        UserFeedback::instance().showMessage(QStringLiteral("No invoice data available"));
        co_return;
    }
    auto sending = sendInvoicePdfToWhatsApp(std::move(*invoice));
    co_await std::move(sending);
}

QCoro::Task<QByteArray> InvoiceSharing::cachedOrNewPdf(Invoice invoice)
{
    // This object may be deleted while the PDF is being made; the cache is then left alone and the
    // bytes still reach the caller.
    QPointer<InvoiceSharing> self(this);
    const double width = currentPaperWidthMm();
    // The bytes are tested first: an emptied cache has no id either, which would equal that of an
    // invoice without one. A PDF made at 80 mm is not reused at 58 mm.
    if (_pdfBytes && _pdfInvoiceId == invoice.id && _pdfPaperWidthMm == width)
        co_return *_pdfBytes;
    // Kept because the invoice is moved into the generator below.
    const std::optional<QString> id = invoice.id;
    // A local copy keeps the callable alive across the suspension, even if invoiceOutputs is
    // replaced or destroyed meanwhile.
    GeneratePdf generate = invoiceOutputs.generatePdf;
    if (!generate)
        generate = [](Invoice shown, double paperWidthMm) -> QCoro::Task<QByteArray> {
            auto making = InvoicePdfHelper::generatePdf(std::move(shown), paperWidthMm);
            co_return (co_await std::move(making)).bytes;
        };
    auto making = generate(std::move(invoice), width);
    QByteArray bytes = co_await std::move(making);
    // Overlapping builds: the last to finish fills the cache.
    if (self) {
        _pdfBytes = bytes;
        _pdfPaperWidthMm = width;
        _pdfInvoiceId = id;
    }
    co_return bytes;
}

QCoro::Task<std::optional<QByteArray>> InvoiceSharing::buildInvoicePdf(std::optional<Invoice> invoice)
{
    try {
        // Thrown inside the try so that a missing invoice is reported like a failed build.
        if (!invoice)
            throw std::runtime_error("No invoice data available");
        auto making = cachedOrNewPdf(std::move(*invoice));
        QByteArray bytes = co_await std::move(making);
        co_return std::optional<QByteArray>(std::move(bytes));
    } catch (...) {
        UserFeedback::instance().showMessage(QStringLiteral("Failed to generate PDF: ") +
                                             exceptionText(std::current_exception()));
    }
    co_return std::nullopt;
}

QCoro::Task<void> InvoiceSharing::prepareInvoicePdf(std::optional<Invoice> invoice)
{
    if (!invoice)
        co_return;
    try {
        auto making = cachedOrNewPdf(std::move(*invoice));
        co_await std::move(making);
    } catch (...) {
        devLog(QStringLiteral("⚠️ Invoice PDF not prepared: ") + exceptionText(std::current_exception()));
    }
}

QCoro::Task<bool> InvoiceSharing::sharePdf(std::optional<Invoice> invoice)
{
    // Taken before the invoice is moved away on the next line.
    const QString fileName = pdfFileName(invoice);
    auto building = buildInvoicePdf(std::move(invoice));
    std::optional<QByteArray> bytes = co_await std::move(building);
    // buildInvoicePdf has already told the user.
    if (!bytes)
        co_return false;
    try {
        auto sharing = FileDownloadHelper::shareOrSave(std::move(*bytes), fileName);
        co_return (co_await std::move(sharing)).has_value();
    } catch (...) {
        UserFeedback::instance().showError(std::current_exception());
    }
    co_return false;
}

QCoro::Task<void> InvoiceSharing::shareInvoice(std::optional<Invoice> invoice)
{
    auto sharing = sharePdf(std::move(invoice));
    co_await std::move(sharing);
}

QCoro::Task<void> InvoiceSharing::downloadInvoice(std::optional<Invoice> invoice)
{
    auto sharing = sharePdf(std::move(invoice));
    // Elsewhere than on a desktop, and after a cancelled or failed save, nothing is said.
    if (co_await std::move(sharing) && Helpers::isDesktop())
        UserFeedback::instance().showMessage(QStringLiteral("Invoice downloaded"));
}

QCoro::Task<void> InvoiceSharing::printInvoice(std::optional<Invoice> invoice)
{
    if (!invoice)
        co_return;
    // The order id is fixed before printing starts, so the order completed is the one the form
    // held then, even if the form changes during the wait. The order's own id comes first, then
    // the invoice's parentOrderId; with neither, the receipt prints and no order is completed.
    const std::shared_ptr<AdminOrder> shownOrder = _form.order;
    const QString orderId =
        shownOrder && shownOrder->id ? *shownOrder->id : invoice->parentOrderId.value_or(QString());
    PrintInvoice print = invoiceOutputs.print;
    if (!print)
        print = [](Invoice shown) { return InvoicePrintService::printInvoice(std::move(shown)); };
    auto printing = print(std::move(*invoice));
    const PrintResult result = co_await std::move(printing);
    if (result != PrintResult::printed || orderId.isEmpty())
        co_return;
    // The board shows the order completed at once and sends or queues the change.
    auto completing = InvoiceBoardLinks::completeOrder(orderId);
    co_await std::move(completing);
}
