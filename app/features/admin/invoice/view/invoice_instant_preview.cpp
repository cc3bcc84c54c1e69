/*
 * Draws an invoice as a receipt and replaces the whole drawing whenever something it depends on
 * changes. The constructor subscribes to the paper width, the form and the logo version, and each
 * of them leads to render(), which builds a new content widget and retires the old one. The
 * invoice is shared, so render() reads its current values each time.
 */
#include "features/admin/invoice/view/invoice_instant_preview.h"

#include "app_services/invoice_print_service.h"
#include "gui/frame/receipt_preview.h"
#include "gui/kit/hover_widget.h"
#include "gui/kit/receipt_card_container.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "platform/translator.h"

#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

namespace
{

// At 80 mm the preview is 340 pixels wide. 50 mm would give 212.5 and is raised to 220; 120 mm
// would give 510 and is cut to 480.
constexpr double kPixelsPerMm = 4.25;
constexpr double kMinWidth = 220;
constexpr double kMaxWidth = 480;
constexpr int kMargin = Spacing::s4;
const QString kDateTag = QStringLiteral("date");

} // namespace

InvoiceInstantPreview::InvoiceInstantPreview(std::shared_ptr<Invoice> invoice, InvoicePreviewLinks links,
                                             std::function<void()> onReceiptTap,
                                             std::function<void()> onDateTap, QWidget *parent)
    : QWidget(parent), _invoice(std::move(invoice)), _onReceiptTap(std::move(onReceiptTap)),
      _onDateTap(std::move(onDateTap)), _links(std::move(links)), _column(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("invoiceInstantPreview"));
    _column->setContentsMargins(0, 0, 0, 0);
    // The PDF gets a copy of the invoice as it is at this moment, or an empty optional when there
    // is none.
    const auto prepare = [this] {
        if (_links.preparePdf)
            _links.preparePdf(_invoice ? std::optional<Invoice>(*_invoice) : std::nullopt);
    };
    prepare();
    // The notifier must be kept: its destruction ends the subscription, so a discarded return
    // value would mean no updates. As a member it also ends with this widget, which the callback
    // uses through `this`.
    if (_links.printer)
        _widthNotifier = _links.printer->paperWidthMm.addNotifier([this, prepare] {
            prepare();
            render();
        });
    // Edits in the form only redraw the receipt; prepare() is not run for them.
    if (_links.form) {
        connect(_links.form, &InvoiceFormState::chargesVersionChanged, this, &InvoiceInstantPreview::render);
        connect(_links.form, &InvoiceFormState::invoiceDateChanged, this, &InvoiceInstantPreview::render);
    }
    _logoNotifier = InvoicePrintService::logoVersion().addNotifier([this] { render(); });
    render();
}

double InvoiceInstantPreview::previewWidth(double paperWidthMm)
{
    return std::clamp(paperWidthMm * kPixelsPerMm, kMinWidth, kMaxWidth);
}

void InvoiceInstantPreview::render()
{
    const double paperWidth = _links.paperWidthMm();
    const int width = static_cast<int>(previewWidth(paperWidth));
    QWidget *content = nullptr;
    if (!_invoice) {
        auto *empty = new QLabel(trKey(QStringLiteral("noInvoiceFoundTitle")));
        empty->setObjectName(QStringLiteral("invoicePreviewEmpty"));
        empty->setAlignment(Qt::AlignCenter);
        empty->setFixedSize(width, 200);
        content = empty;
    } else {
        auto *paper = new HoverWidget([](bool) {}, _onReceiptTap);
        // A tap on the receipt edits the customer: a reader names it so.
        paper->setObjectName(QStringLiteral("invoiceReceiptPaper"));
        paper->setAccessibleName(trKey(QStringLiteral("editCustomerDetails")));
        auto *inside = new QVBoxLayout(paper);
        inside->setContentsMargins(kMargin, kMargin, kMargin, 0);
        const std::function<void()> onDate = _onDateTap;
        // The receipt gets the width the card leaves for its child, less the left and right
        // margins set above. Only a tap tagged as the date calls the date callback; taps with
        // other tags are ignored here.
        inside->addWidget(new ReceiptPreview(InvoicePrintService::previewInvoice(*_invoice, paperWidth),
                                             ReceiptCardContainer::childWidth(width) - 2 * kMargin,
                                             [onDate](const QString &tag) {
                                                 if (tag == kDateTag && onDate)
                                                     onDate();
                                             }));
        auto *card = new ReceiptCardContainer(paper);
        card->setObjectName(QStringLiteral("invoiceReceiptCard"));
        card->setFixedWidth(width);
        content = card;
    }
    // The old rendering may be handling the tap that led here: it leaves the layout now and goes later.
    if (_content) {
        _column->removeWidget(_content);
        _content->hide();
        // The old widget remains a child until the deferred deletion runs. Without its name, a
        // lookup by object name cannot find it in place of the new one.
        _content->setObjectName(QString());
        _content->deleteLater();
    }
    _content = content;
    _column->addWidget(content, 0, Qt::AlignHCenter);
}
