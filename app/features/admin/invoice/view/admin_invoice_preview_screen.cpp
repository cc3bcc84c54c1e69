/*
 * Builds the invoice preview page and connects its buttons to the actions in the links and to the
 * edit dialogs. A ResponsiveSwitch picks the desktop or the narrow frame, and the narrow frame
 * switches again between a side panel and one column with compact buttons. The layouts are made by
 * builder functions from the same members, so each shows the same invoice. That invoice is held by
 * one shared pointer: the dialogs and the receipt get the pointer itself, while the actions get a
 * copy made at the tap.
 */
#include "features/admin/invoice/view/admin_invoice_preview_screen.h"

#include "features/admin/invoice/view/invoice_edit_dialogs.h"
#include "features/admin/invoice/view/invoice_instant_preview.h"
#include "features/admin/invoice/view/invoice_paper_size_selector.h"
#include "gen/assets.h"
#include "gui/frame/admin_header_widget.h"
#include "gui/frame/app_scaffold.h"
#include "gui/frame/common_page_header.h"
#include "gui/frame/sub_screen_app_bar.h"
#include "gui/kit/invoice_action_buttons.h"
#include "gui/kit/plain_scroll_area.h"
#include "gui/kit/responsive_switch.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/app_theme_accents.h"
#include "gui/theme/spacing.h"
#include "platform/translator.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

namespace
{

// The icon is drawn only when the button asks, in the colour and size it passes.
InvoiceActionIcon appIcon(AppIcon icon)
{
    return [icon](const QColor &colour, int size) { return AppIcons::pixmap(icon, colour, size); };
}

// The colour is ignored, since a standard icon comes with the style's own colours. The style is
// asked at each call, so a changed application style is followed.
InvoiceActionIcon styleIcon(QStyle::StandardPixmap standard)
{
    return [standard](const QColor &, int size) {
        return QApplication::style()->standardIcon(standard).pixmap(size, size);
    };
}

InvoiceActionIcon whatsAppLogo()
{
    return [](const QColor &colour, int size) {
        return Assets::svg::whatsapp.pixmap(QSize(size, size), colour);
    };
}

// Returns the button as its own type, so that it can be named within the call that adds it to a
// layout.
template <class Button> Button *named(Button *button, const QString &objectName)
{
    button->setObjectName(objectName);
    return button;
}

} // namespace

// _invoice is made from _response, so _response has to stay declared before it in the class. It is
// a separate copy: edits in place leave _response as it came, and it is null when the response has
// no invoice.
AdminInvoicePreviewScreen::AdminInvoicePreviewScreen(CreateInvoicesResponse response,
                                                     InvoicePreviewLinks links, QWidget *parent)
    : QWidget(parent), _response(std::move(response)),
      _invoice(_response.invoice ? std::make_shared<Invoice>(*_response.invoice) : nullptr),
      _links(std::move(links))
{
    setObjectName(QStringLiteral("adminInvoicePreviewScreen"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // The layout makes the switch a child of this screen, so it is deleted with the screen and its
    // builders can hold a plain this.
    outer->addWidget(
        new ResponsiveSwitch([this] { return desktopFrame(); }, [this] { return narrowFrame(); }));
}

QWidget *AdminInvoicePreviewScreen::desktopFrame()
{
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new AdminHeaderWidget(page));
    column->addWidget(new CommonPageHeader({.title = trKey(QStringLiteral("invoicePreview"))}, page));
    // No share button here; download stays in the panel. The stretch of 1 gives the content the
    // height the headers leave.
    column->addWidget(sidePanelContent(false), 1);
    // The page brings its own header and title, so the scaffold's app bar is switched off.
    return new AppScaffold(page,
                           AppScaffold::Options{.backgroundColour = AppTheme::white, .isShowAppBar = false});
}

QWidget *AdminInvoicePreviewScreen::narrowFrame()
{
    auto *bar = new SubScreenAppBar(
        {.title = trKey(QStringLiteral("invoicePreview")), .backgroundColour = AppTheme::appBarBackground});
    // With the side panel the preview column comes without buttons; without it, the column carries
    // the compact ones. Either way the actions appear once.
    auto *content = new ResponsiveSwitch([this] { return sidePanelContent(true); },
                                         [this] { return plainScrollArea(previewColumn(true)); },
                                         {.minWidth = kSidePanelMinWidth});
    return new AppScaffold(content, AppScaffold::Options{.appBar = bar});
}

// Wraps a link's action as a tap handler. The invoice is read at the tap, not when the button is
// built, so a print after an edit of the customer prints the edited invoice. An empty action or a
// deleted screen makes the tap do nothing.
std::function<void()> AdminInvoicePreviewScreen::runs(InvoicePreviewLinks::InvoiceAction action)
{
    QPointer<AdminInvoicePreviewScreen> self(this);
    return [self, action = std::move(action)] {
        if (self && action)
            action(self->shown());
    };
}

std::function<void()> AdminInvoicePreviewScreen::editsCustomer()
{
    QPointer<AdminInvoicePreviewScreen> self(this);
    return [self] {
        if (self)
            self->_showEditCustomerDialog();
    };
}

// A copy, so an action still running in the background is not affected by later edits in place.
std::optional<AdminInvoicePreviewScreen::Invoice> AdminInvoicePreviewScreen::shown() const
{
    return _invoice ? std::optional<Invoice>(*_invoice) : std::nullopt;
}

QWidget *AdminInvoicePreviewScreen::sidePanelContent(bool withShare)
{
    auto *content = new QWidget;
    auto *row = new QHBoxLayout(content);
    row->setContentsMargins(Spacing::s4, Spacing::s4, Spacing::s4, Spacing::s4);
    row->setSpacing(Spacing::s4);
    // Aligned to the top and without stretch, the panel stays in place at its own height while the
    // preview beside it scrolls.
    row->addWidget(sidePanel(withShare), 0, Qt::AlignTop);
    row->addWidget(plainScrollArea(previewColumn(false)), 1);
    return content;
}

QWidget *AdminInvoicePreviewScreen::sidePanel(bool withShare)
{
    auto *panel = new QWidget;
    panel->setObjectName(QStringLiteral("invoiceActionPanel"));
    panel->setFixedWidth(kSidePanelWidth);
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(Spacing::s2);
    auto *heading = new QLabel(trKey(QStringLiteral("actions")));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    column->addWidget(heading);
    // Takes the untranslated key and translates it here, so each call below names only what
    // differs between the buttons.
    const auto add = [column](InvoiceActionIcon icon, const char *labelKey, const QColor &colour,
                              std::function<void()> onTap, const QString &objectName) {
        column->addWidget(
            named(new InvoiceVerticalActionButton(std::move(icon), trKey(QLatin1String(labelKey)), colour,
                                                  std::move(onTap)),
                  objectName));
    };
    // The object names match those in compactActions(), so a button is found by the same name in
    // either layout.
    add(appIcon(AppIcon::noteAdd), "updateCustomerInfo", AppTheme::orange, editsCustomer(),
        QStringLiteral("invoiceActionCustomer"));
    add(appIcon(AppIcon::print), "printInvoice", AppTheme::primary, runs(_links.print),
        QStringLiteral("invoiceActionPrint"));
    if (withShare)
        add(styleIcon(QStyle::SP_ArrowUp), "share", AppTheme::green600, runs(_links.share),
            QStringLiteral("invoiceActionShare"));
    add(styleIcon(QStyle::SP_ArrowDown), "download", AppTheme::blue600, runs(_links.download),
        QStringLiteral("invoiceActionDownload"));
    add(whatsAppLogo(), "sendViaWhatsApp", AppTheme::whatsAppGreen, runs(_links.sendViaWhatsApp),
        QStringLiteral("invoiceActionWhatsApp"));
    // Takes up spare height, so the buttons stay together under the heading.
    column->addStretch();
    return panel;
}

QWidget *AdminInvoicePreviewScreen::compactActions()
{
    auto *row = new QWidget;
    row->setObjectName(QStringLiteral("invoiceCompactActions"));
    auto *buttons = new QHBoxLayout(row);
    buttons->setContentsMargins(0, 0, 0, 0);
    // A stretch before each button and one after the last spread the row evenly: four buttons get
    // five equal gaps.
    const auto add = [buttons](InvoiceCompactActionButton *button, const QString &objectName) {
        buttons->addStretch();
        buttons->addWidget(named(button, objectName));
    };
    add(new InvoiceCompactActionButton(appIcon(AppIcon::noteAdd), trKey(QStringLiteral("updateCustomerInfo")),
                                       editsCustomer()),
        QStringLiteral("invoiceActionCustomer"));
    add(new InvoiceCompactActionButton(appIcon(AppIcon::print), trKey(QStringLiteral("print")),
                                       runs(_links.print)),
        QStringLiteral("invoiceActionPrint"));
    // This row has share but no download; in InvoiceSharing both go through sharePdf.
    add(new InvoiceCompactActionButton(styleIcon(QStyle::SP_ArrowUp), trKey(QStringLiteral("share")),
                                       runs(_links.share)),
        QStringLiteral("invoiceActionShare"));
    add(new InvoiceCompactActionButton(whatsAppLogo(), trKey(QStringLiteral("whatsApp")),
                                       runs(_links.sendViaWhatsApp)),
        QStringLiteral("invoiceActionWhatsApp"));
    buttons->addStretch();
    return row;
}

QWidget *AdminInvoicePreviewScreen::previewColumn(bool withActions)
{
    // The date handler below is kept by the preview widget, so it checks that the screen still
    // exists before opening the dialog.
    QPointer<AdminInvoicePreviewScreen> self(this);
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(Spacing::s4, Spacing::s4, Spacing::s4, Spacing::s4);
    column->setSpacing(Spacing::s4);
    if (withActions)
        column->addWidget(compactActions());
    // Centred under the compact buttons, but at the left edge beside the side panel.
    column->addWidget(new InvoicePaperSizeSelector(_links.printer), 0,
                      withActions ? Qt::AlignHCenter : Qt::AlignLeft);
    // Gets the shared pointer, not a copy, so the receipt and the dialogs work on the same
    // invoice. The two handlers open the customer and the date dialog from the receipt itself.
    column->addWidget(new InvoiceInstantPreview(_invoice, _links, editsCustomer(),
                                                [self] {
                                                    if (self)
                                                        self->_showEditDateDialog();
                                                }),
                      0, Qt::AlignHCenter);
    column->addStretch();
    return content;
}

void AdminInvoicePreviewScreen::_showEditDateDialog()
{
    // The pointer is passed instead of shown(), because updateDate changes the invoice in place
    // and a change to a copy would be lost to the receipt and to later actions.
    InvoiceEditDialogs::editDate(this, _links, _invoice);
}

void AdminInvoicePreviewScreen::_showEditCustomerDialog()
{
    // Opened both from the action buttons and from the receipt, so the two ways edit the same
    // invoice.
    InvoiceEditDialogs::editCustomer(this, _links, _invoice);
}
