#pragma once
// "View Invoice": one created invoice as the receipt the printer will produce at the chosen paper width,
// with print, share, download and WhatsApp actions and the date and customer edits. Wider than 900 logical
// pixels the actions stand in a side panel (Share only below 1024, where there is a share sheet to speak
// of); otherwise four compact buttons head one scrolling column. The layout follows the window as it is
// resized. The screen holds only the response it was opened with; its route binding hands it the
// InvoicePreviewLinks of the AdminInvoiceController, and every change is the controller's.

#include "core/models/response_model/admin_order/create_invoice_response.h"
#include "features/admin/invoice/controller/invoice_preview_links.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class AdminInvoicePreviewScreen : public QWidget
{
    Q_OBJECT
public:
    using Invoice = create_invoice_response::Invoice;

    static constexpr int kSidePanelMinWidth = 901;
    static constexpr int kSidePanelWidth = 200;

    AdminInvoicePreviewScreen(CreateInvoicesResponse response, InvoicePreviewLinks links,
                              QWidget *parent = nullptr);

    // The invoice shown (none when the response had none); edits change it in place.
    std::shared_ptr<Invoice> invoice() const { return _invoice; }

    void _showEditDateDialog();
    void _showEditCustomerDialog();

private:
    // Tap actions: runs one of the links' actions with the invoice shown; opens the customer dialog.
    std::function<void()> runs(InvoicePreviewLinks::InvoiceAction action);
    std::function<void()> editsCustomer();
    // From 1024 logical pixels the desktop frame; narrower the app bar's, whose content switches at 901.
    QWidget *desktopFrame();
    QWidget *narrowFrame();
    QWidget *sidePanelContent(bool withShare);
    QWidget *sidePanel(bool withShare);
    QWidget *compactActions();
    QWidget *previewColumn(bool withActions);
    std::optional<Invoice> shown() const;

    CreateInvoicesResponse _response;
    std::shared_ptr<Invoice> _invoice;
    InvoicePreviewLinks _links;
};
