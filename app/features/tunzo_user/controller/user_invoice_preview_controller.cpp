#include "features/tunzo_user/controller/user_invoice_preview_controller.h"

#include "app_services/pdf/invoice_pdf_generator.h"
#include "features/tunzo_user/controller/invoice_restaurant_gst.h"
#include "features/tunzo_user/controller/user_order_controller.h"
#include "gui/helpers/file_download_helper.h"
#include "gui/helpers/helpers.h"
#include "platform/dev_log.h"
#include "platform/exception_text.h"
#include "platform/get.h"
#include "platform/user_feedback.h"

#include <QPointer>

namespace
{

// The GST number of the invoice's own restaurant, as far as the guest's table information knows it.
std::optional<QString> gstNumberFor(const UserInvoicePreviewController::Data &data)
{
    const auto *visit = Get::maybeFind<UserOrderController>();
    return visit ? invoiceRestaurantGst(data, visit->qrResponse.value()) : std::nullopt;
}

} // namespace

UserInvoicePreviewController::UserInvoicePreviewController(UserInvoiceDetailsResponse response,
                                                           QObject *parent)
    : UserInvoicePreviewController(std::move(response), Options{}, parent)
{
}

UserInvoicePreviewController::UserInvoicePreviewController(UserInvoiceDetailsResponse response,
                                                           Options options, QObject *parent)
    : QObject(parent), _response(std::move(response)), _generatePdf(std::move(options.generatePdf))
{
    if (!_generatePdf)
        _generatePdf = [](Data data, std::optional<QString> gstNumber) {
            return InvoicePdfGenerator::generate(std::move(data), std::move(gstNumber));
        };
}

std::optional<QString> UserInvoicePreviewController::gstNumber() const
{
    return _response.data ? gstNumberFor(*_response.data) : std::nullopt;
}

QString UserInvoicePreviewController::fileName() const
{
    // A name a save dialog and every file system take: an overlong invoice id is cut.
    constexpr qsizetype longestIdInName = 64;
    const QString id = _response.data ? _response.data->invoiceId.value_or(QString()).toUpper() : QString();
    const QString middle = id.isEmpty() ? QStringLiteral("Receipt") : id.left(longestIdInName);
    return FileDownloadHelper::safeFileName(QStringLiteral("Invoice_") + middle + QStringLiteral(".pdf"));
}

QCoro::Task<std::optional<PrintablePdf>> UserInvoicePreviewController::_generatePdfWithLoading()
{
    if (!_response.data)
        co_return std::nullopt;
    UserFeedback &feedback = UserFeedback::instance();
    try {
        BusyScope busy(feedback, QStringLiteral("Generating Pdf"));
        auto making = _generatePdf(*_response.data, gstNumber());
        PrintablePdf pdf = co_await std::move(making);
        co_return std::optional<PrintablePdf>(std::move(pdf));
    } catch (...) {
        feedback.showMessage(QStringLiteral("Failed To Generate Pdf") +
                             exceptionText(std::current_exception()));
    }
    co_return std::nullopt;
}

QCoro::Task<void> UserInvoicePreviewController::onPrint()
{
    auto making = _generatePdfWithLoading();
    std::optional<PrintablePdf> pdf = co_await std::move(making);
    if (!pdf)
        co_return;
    PdfPrintDialog *dialog = Get::maybeFind<PdfPrintDialog>();
    if (!dialog) {
        devLog(QStringLiteral("⚠️ No print dialog to print the invoice with"));
        co_return;
    }
    try {
        auto printing = dialog->printPdf(std::move(*pdf), QStringLiteral("Document"));
        co_await std::move(printing);
    } catch (...) {
        devLog(QStringLiteral("❌ Invoice not printed: ") + exceptionText(std::current_exception()));
    }
}

QCoro::Task<std::optional<QString>> UserInvoicePreviewController::sharePdf()
{
    const QString name = fileName();
    auto making = _generatePdfWithLoading();
    std::optional<PrintablePdf> pdf = co_await std::move(making);
    if (!pdf)
        co_return std::nullopt;
    try {
        auto sharing = FileDownloadHelper::shareOrSave(std::move(pdf->bytes), name);
        co_return co_await std::move(sharing);
    } catch (...) {
        devLog(QStringLiteral("❌ Invoice not shared: ") + exceptionText(std::current_exception()));
    }
    co_return std::nullopt;
}

QCoro::Task<void> UserInvoicePreviewController::onShare()
{
    auto sharing = sharePdf();
    co_await std::move(sharing);
}

QCoro::Task<void> UserInvoicePreviewController::onDownload()
{
    auto sharing = sharePdf();
    const std::optional<QString> written = co_await std::move(sharing);
    if (written && Helpers::isDesktop())
        UserFeedback::instance().showMessage(QStringLiteral("Invoice Downloaded"));
}
