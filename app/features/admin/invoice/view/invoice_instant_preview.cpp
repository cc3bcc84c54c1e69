#include "features/admin/invoice/view/invoice_instant_preview.h"

#include "app_services/invoice_print_service.h"
#include "app_services/printer_controller.h"
#include "features/admin/invoice/controller/admin_invoice_controller.h"
#include "gui/frame/receipt_preview.h"
#include "gui/kit/hover_widget.h"
#include "gui/theme/app_theme.h"
#include "platform/get.h"
#include "platform/guarded_zone.h"
#include "platform/translator.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <algorithm>

namespace
{

constexpr double kPixelsPerMm = 4.25;
constexpr double kMinWidth = 220;
constexpr double kMaxWidth = 480;
constexpr int kMargin = 16;
constexpr int kToothWidth = 12;
constexpr int kToothHeight = 6;
const QString kDateTag = QStringLiteral("date");

// The receipt card: white paper with a teal edge and a zig-zag lower edge.
class ReceiptCard : public HoverWidget
{
public:
    using HoverWidget::HoverWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
        QPainterPath paper;
        paper.moveTo(box.topLeft());
        paper.lineTo(box.topRight());
        paper.lineTo(box.right(), box.bottom() - kToothHeight);
        bool down = true;
        for (double x = box.right(); x > box.left(); x -= kToothWidth / 2.0, down = !down)
            paper.lineTo(std::max(box.left(), x - kToothWidth / 2.0),
                         down ? box.bottom() : box.bottom() - kToothHeight);
        paper.lineTo(box.left(), box.bottom() - kToothHeight);
        paper.closeSubpath();
        painter.setPen(QPen(AppTheme::primary, 1.5));
        painter.setBrush(AppTheme::white);
        painter.drawPath(paper);
    }
};

} // namespace

InvoiceInstantPreview::InvoiceInstantPreview(std::shared_ptr<Invoice> invoice,
                                             std::function<void()> onReceiptTap,
                                             std::function<void()> onDateTap, QWidget *parent)
    : QWidget(parent), _invoice(std::move(invoice)), _onReceiptTap(std::move(onReceiptTap)),
      _onDateTap(std::move(onDateTap)), _controller(Get::maybeFind<AdminInvoiceController>()),
      _printer(Get::maybeFind<PrinterController>()), _column(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("invoiceInstantPreview"));
    _column->setContentsMargins(0, 0, 0, 0);
    const auto prepare = [this] {
        if (_controller)
            GuardedZone::spawn(
                _controller->prepareInvoicePdf(_invoice ? std::optional<Invoice>(*_invoice) : std::nullopt));
    };
    prepare();
    if (_printer)
        _widthNotifier = _printer->paperWidthMm.addNotifier([this, prepare] {
            prepare();
            render();
        });
    if (_controller) {
        connect(_controller, &AdminInvoiceController::chargesVersionChanged, this,
                &InvoiceInstantPreview::render);
        connect(_controller, &AdminInvoiceController::invoiceDateChanged, this,
                &InvoiceInstantPreview::render);
    }
    _logoNotifier = InvoicePrintService::logoVersion().addNotifier([this] { render(); });
    render();
}

double InvoiceInstantPreview::previewWidth(double paperWidthMm)
{
    return std::clamp(paperWidthMm * kPixelsPerMm, kMinWidth, kMaxWidth);
}

double InvoiceInstantPreview::paperWidthMm() const
{
    return _printer ? _printer->paperWidthMm.value() : AdminInvoiceController::currentPaperWidthMm();
}

void InvoiceInstantPreview::render()
{
    const double paperWidth = paperWidthMm();
    const int width = static_cast<int>(previewWidth(paperWidth));
    QWidget *content = nullptr;
    if (!_invoice) {
        auto *empty = new QLabel(trKey(QStringLiteral("noInvoiceFoundTitle")));
        empty->setObjectName(QStringLiteral("invoicePreviewEmpty"));
        empty->setAlignment(Qt::AlignCenter);
        empty->setFixedSize(width, 200);
        content = empty;
    } else {
        auto *card = new ReceiptCard([](bool) {}, _onReceiptTap);
        card->setObjectName(QStringLiteral("invoiceReceiptCard"));
        card->setFixedWidth(width);
        auto *inside = new QVBoxLayout(card);
        inside->setContentsMargins(kMargin, kMargin, kMargin, kMargin + kToothHeight);
        const std::function<void()> onDate = _onDateTap;
        inside->addWidget(new ReceiptPreview(InvoicePrintService::previewInvoice(*_invoice, paperWidth),
                                             width - 2 * kMargin, [onDate](const QString &tag) {
                                                 if (tag == kDateTag && onDate)
                                                     onDate();
                                             }));
        content = card;
    }
    // The old rendering may be handling the tap that led here: it leaves the layout now and goes later.
    if (_content) {
        _column->removeWidget(_content);
        _content->hide();
        _content->setObjectName(QString());
        _content->deleteLater();
    }
    _content = content;
    _column->addWidget(content, 0, Qt::AlignHCenter);
}
