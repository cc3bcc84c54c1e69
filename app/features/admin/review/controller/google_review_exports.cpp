// The review QR poster's exports: download as PNG, share, print on A5, copy the review page's address.

#include "features/admin/review/controller/google_review_controller.h"
#include "features/admin/review/controller/review_poster_pdf.h"
#include "gui/helpers/helpers.h"
#include "gui/helpers/widget_png.h"
#include "platform/dev_log.h"
#include "platform/exception_text.h"
#include "platform/file_share.h"
#include "platform/get.h"
#include "platform/temporary_share.h"
#include "platform/translator.h"
#include "platform/user_feedback.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QWidget>
#include <stdexcept>

namespace
{

// Turns a missing registration into an exception, for example "no share sheet", which exportPoster
// logs and reports like any other failed export.
template <class Facility> Facility &registeredFacility(const char *what)
{
    Facility *facility = Get::maybeFind<Facility>();
    if (!facility)
        throw std::runtime_error(std::string("no ") + what);
    return *facility;
}

// Both parameters are taken by value, so the coroutine keeps its own copies while the dialog is
// open. Bytes that do not decode give a null image, for which build throws before the dialog is
// looked up.
QCoro::Task<void> printPicture(QByteArray png, QString jobName)
{
    PrintablePdf pdf = ReviewPosterPdf::build(QImage::fromData(png, "PNG"));
    PdfPrintDialog &dialog = registeredFacility<PdfPrintDialog>("print dialog");
    co_await dialog.printPdf(std::move(pdf), jobName);
}

} // namespace

QString GoogleReviewController::_fileName() const
{
    // A clock at 1700000000000 gives "Google_Review_QR_1700000000000".
    return QStringLiteral("Google_Review_QR_") + QString::number(_options.nowMs());
}

QString GoogleReviewController::shareText() const
{
    const std::optional<GoogleReviewSettings> current = settings.value();
    const QString address = current ? current->reviewPageUrl.value_or(QString()) : QString();
    return trKey(QStringLiteral("grShareText")) + QStringLiteral(": ") + address;
}

std::optional<QByteArray> GoogleReviewController::_capturePoster() const
{
    // The QPointer becomes null when the poster widget is destroyed, so a card that has gone and
    // one that is hidden both give no picture.
    if (!posterKey || !posterKey->isVisible())
        return std::nullopt;
    const QByteArray png = WidgetPng::capture(posterKey.data());
    if (png.isEmpty())
        return std::nullopt;
    return png;
}

QCoro::Task<void> GoogleReviewController::exportPoster(PosterExport kind)
{
    // No wait lies between this test and setting isBusy, so a second press on the same thread
    // cannot slip in between.
    if (isBusy.value())
        co_return;
    QPointer<GoogleReviewController> self(this);
    UserFeedback &feedback = UserFeedback::instance();
    // Name, text and share function are copied before the first wait, so the steps after it need
    // no member of the controller. The name is taken once, so the PNG name and the print job carry
    // the same milliseconds.
    const QString fileName = _fileName();
    const QString pngName = fileName + QStringLiteral(".png");
    const QString text = shareText();
    const ShareFile share = _options.shareFile;
    isBusy = true;
    try {
        const std::optional<QByteArray> png = _capturePoster();
        // Thrown inside the try block so that a missing poster takes the same path as a failed
        // export: log, message, and the flag reset below.
        if (!png)
            throw std::runtime_error("no poster on screen");
        const QByteArray picture = *png;
        switch (kind) {
        case PosterExport::download:
            co_await registeredFacility<FileShare>("share sheet").shareFile(picture, pngName);
            break;
        case PosterExport::share:
            co_await TemporaryShare::shareBytes(picture, GoogleReviewController::kSharedFileName, text,
                                                share);
            break;
        case PosterExport::print:
            co_await printPicture(picture, fileName);
            break;
        }
    } catch (...) {
        devLog(QStringLiteral("⚠️ Review QR export failed: ") + exceptionText(std::current_exception()));
        feedback.showMessage(trKey(QStringLiteral("grQrError")));
    }
    // Runs after the handler too, so a failed export does not block the next one; the check covers
    // a controller destroyed during the wait.
    if (self)
        isBusy = false;
}

QCoro::Task<void> GoogleReviewController::downloadQr()
{
    co_await exportPoster(PosterExport::download);
}

QCoro::Task<void> GoogleReviewController::shareQr()
{
    co_await exportPoster(PosterExport::share);
}

QCoro::Task<void> GoogleReviewController::printQr()
{
    co_await exportPoster(PosterExport::print);
}

QCoro::Task<void> GoogleReviewController::copyReviewPageLink()
{
    const std::optional<GoogleReviewSettings> current = settings.value();
    // Without an address the clipboard keeps its content and no message appears.
    if (!current || !current->reviewPageUrl)
        co_return;
    Helpers::copyToClipboard(*current->reviewPageUrl);
    UserFeedback::instance().showMessage(trKey(QStringLiteral("grLinkCopied")));
}
