/*
 * Builds the strip of action buttons for one order and connects each click to the board
 * controller, the bill sender or the details navigation. The user's rights and the order's parent
 * and status are read while the strip is built, so a later change shows only once the strip is
 * built again. The click handlers carry their own copy of the order, and those that need the board
 * hold it through a guarded pointer, so a click after the controller is gone does nothing.
 */
#include "features/admin/orders/widgets/board_row_actions.h"

#include "features/admin/orders/widgets/open_order_details.h"

#include "features/admin/orders/controller/admin_order_controller.h"
#include "features/admin/orders/controller/board_whatsapp_bill.h"
#include "gui/kit/whatsapp_logo.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/app_theme_accents.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/guarded_zone.h"
#include "platform/translator.h"
#include "session/session_state.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPointer>
#include <QToolButton>

namespace
{

// A small outlined button; its text and icon in `colour`, the style sheet's `tone` of the same colour.
QToolButton *actionButton(const QString &objectName, const QString &text, const QString &tip, AppIcon icon,
                          const QColor &colour, Style::Tone tone, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(objectName);
    button->setText(text);
    button->setToolTip(tip);
    // The tip doubles as the accessible name, so a button with an empty text still has something
    // for a screen reader to say.
    button->setAccessibleName(tip);
    button->setIcon(AppIcons::icon(icon, colour));
    button->setToolButtonStyle(text.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
    button->setCursor(Qt::PointingHandCursor);
    StyleRole::set(button, Style::Role::action);
    StyleRole::setTone(button, tone);
    return button;
}

} // namespace

namespace BoardRowActions
{

bool canPrintInvoice()
{
    // The test of the user comes first, so with nobody signed in the answer is false and no right
    // is asked for.
    const auto user = SessionState::instance().currentUser();
    return user && user->canPrintInvoice();
}

bool canWhatsappInvoice()
{
    const auto user = SessionState::instance().currentUser();
    return user && user->canWhatsappInvoice();
}

void openOrderDetails(AdminOrderController *board, const AdminOrder &order)
{
    OrderDetailsNavigation::openOrderDetails(order, board);
}

QWidget *build(AdminOrderController *board, const AdminOrder &order, QWidget *parent)
{
    auto *cell = new QWidget(parent);
    cell->setObjectName(QStringLiteral("rowActions"));
    auto *row = new QHBoxLayout(cell);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(Spacing::s1);
    if (!canPrintInvoice())
        return cell;
    QPointer<AdminOrderController> guard(board);
    // A missing parent identifier and an empty one both mean a root order; an order whose parent
    // is "A1" gets no bill buttons.
    const bool root = !order.parentOrderId || order.parentOrderId->isEmpty();
    // An order without a status counts as live, because an empty optional differs from every
    // status.
    const bool live = order.status != OrderStatus::cancelled;
    if (root) {
        auto *print = actionButton(QStringLiteral("printBill"), trKey(QStringLiteral("grPrint")),
                                   trKey(QStringLiteral("printBillInvoice")), AppIcon::receipt,
                                   AppTheme::primary, Style::Tone::primary, cell);
        print->setEnabled(live);
        // The cell is the context of the connection, so the handler goes away together with the
        // buttons.
        QObject::connect(print, &QToolButton::clicked, cell, [guard, order] {
            if (guard)
                GuardedZone::spawn(guard->handleInvoiceButtonClick(order));
        });
        row->addWidget(print);
        if (canWhatsappInvoice()) {
            auto *whatsApp = actionButton(QStringLiteral("whatsAppBill"), trKey(QStringLiteral("whatsApp")),
                                          trKey(QStringLiteral("sendDigitalBillViaWhatsApp")), AppIcon::chat,
                                          AppTheme::whatsAppTeal, Style::Tone::whatsApp, cell);
            // Replaces the chat icon set by actionButton with the logo, drawn for the pixel ratio
            // of the cell's screen.
            whatsApp->setIcon(
                QIcon(WhatsAppLogo::pixmap(16, AppTheme::whatsAppTeal, cell->devicePixelRatioF())));
            whatsApp->setEnabled(live);
            // Needs no board: the bill is made from the copied order at the moment of the click.
            QObject::connect(whatsApp, &QToolButton::clicked, cell, [order] {
                GuardedZone::spawn(
                    WhatsAppHelper::sendOrderInvoiceViaWhatsApp(BoardWhatsAppBill::billOrderOf(order)));
            });
            row->addWidget(whatsApp);
        }
    }
    auto *details =
        actionButton(QStringLiteral("viewDetails"), QString(), trKey(QStringLiteral("viewDetails")),
                     AppIcon::visibility, AppTheme::greyText, Style::Tone::neutral, cell);
    QObject::connect(details, &QToolButton::clicked, cell, [guard, order] {
        if (guard)
            openOrderDetails(guard, order);
    });
    row->addWidget(details);
    // The stretch takes the spare width, so the buttons stay together at the start of the row.
    row->addStretch(1);
    return cell;
}

} // namespace BoardRowActions
