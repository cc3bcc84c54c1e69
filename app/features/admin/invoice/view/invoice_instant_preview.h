#pragma once
// The live receipt of the invoice preview: the invoice drawn as the printer prints it at the current paper
// width, on a zig-zag receipt card. It re-renders when the paper width, the form's invoice edits
// (chargesVersion, invoiceDate) or the receipt logo change, and asks for the PDF to be prepared when it
// opens and at every new paper width. A tap on the card edits the customer; a tap on the number-and-date
// row edits the date.

#include "core/models/response_model/admin_order/create_invoice_response.h"
#include "features/admin/invoice/controller/invoice_preview_links.h"

#include <QProperty>
#include <QWidget>
#include <functional>
#include <memory>

class QVBoxLayout;

class InvoiceInstantPreview : public QWidget
{
    Q_OBJECT
public:
    using Invoice = create_invoice_response::Invoice;

    InvoiceInstantPreview(std::shared_ptr<Invoice> invoice, InvoicePreviewLinks links,
                          std::function<void()> onReceiptTap, std::function<void()> onDateTap,
                          QWidget *parent = nullptr);

    // The preview's width in logical pixels for a paper width: 4.25 per millimetre, from 220 to 480.
    static double previewWidth(double paperWidthMm);

private:
    void render();

    std::shared_ptr<Invoice> _invoice;
    std::function<void()> _onReceiptTap;
    std::function<void()> _onDateTap;
    InvoicePreviewLinks _links;
    QVBoxLayout *_column;
    QWidget *_content = nullptr;
    QPropertyNotifier _widthNotifier;
    QPropertyNotifier _logoNotifier;
};
