/*
 * Shows the invoice actions offered for the selected order, either as header pills or as footer
 * tiles. Each change of the selected order runs rebuild, which clears the row, asks
 * OrderDetailsActions what is offered, and pairs each action's look with the function that runs
 * it. It then emits rebuilt, which the footer uses to show or hide itself. A new action needs a
 * case in both lookOf and runnerOf.
 */
#include "features/admin/orders/widgets/invoice_action_buttons.h"

#include "features/admin/orders/controller/admin_order_controller.h"
#include "features/admin/orders/controller/order_details_actions.h"
#include "gui/kit/action_button_widget.h"
#include "gui/kit/whatsapp_logo.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/app_theme_accents.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/guarded_zone.h"
#include "platform/translator.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{

using OrderDetailsActions::Action;

// How an action looks in each form. No icon means the WhatsApp logo.
struct Look {
    // A plain Latin-1 literal; rebuild makes it the object name of the button in either form.
    const char *name;
    QString headerText;
    QString tileText;
    std::optional<AppIcon> headerIcon;
    std::optional<AppIcon> tileIcon;
    QColor headerColour;
    QColor tileColour;
    // The style sheet tone of `tileColour`.
    Style::Tone tileTone;
};

// Gives both forms of an action at once; rebuild picks the header or the tile half. The two can
// differ: generateShare has a share icon in the header but the WhatsApp logo on its tile.
Look lookOf(Action action)
{
    switch (action) {
    case Action::createInvoice: {
        const QString text = trKey(QStringLiteral("createInvoice"));
        return {"createInvoiceButton",
                text,
                text,
                AppIcon::add,
                AppIcon::receipt,
                AppTheme::primary,
                AppTheme::primary,
                Style::Tone::primary};
    }
    case Action::generateShare: {
        const QString text = trKey(QStringLiteral("generateAndShare"));
        return {"generateShareButton",
                text,
                text,
                AppIcon::share,
                std::nullopt,
                AppTheme::primary,
                AppTheme::whatsAppGreen,
                Style::Tone::whatsAppBright};
    }
    case Action::sendWhatsApp:
        return {"sendWhatsAppButton",
                QStringLiteral("Send via WhatsApp"),
                QStringLiteral("WhatsApp"),
                std::nullopt,
                std::nullopt,
                AppTheme::whatsAppGreen,
                AppTheme::whatsAppGreen,
                Style::Tone::whatsAppBright};
    case Action::directPrint:
        return {"printInvoiceButton",
                QStringLiteral("Print Invoice"),
                QStringLiteral("Print Invoice"),
                AppIcon::print,
                AppIcon::print,
                AppTheme::midGrey,
                AppTheme::slate500,
                Style::Tone::slate};
    case Action::invoicePreview: {
        const QString text = trKey(QStringLiteral("viewInvoice"));
        return {"viewInvoiceButton",
                text,
                text,
                AppIcon::receipt,
                AppIcon::receipt,
                AppTheme::primary,
                AppTheme::primary,
                Style::Tone::primary};
    }
    }
    return {};
}

// Binds an action to copies of the order and the guarded board pointer, so the function stays
// usable after the row has been rebuilt. Actions that return a task are started through
// GuardedZone::spawn; the other two are called directly and need no board.
std::function<void()> runnerOf(Action action, QPointer<AdminOrderController> board,
                               std::optional<AdminOrder> order)
{
    switch (action) {
    case Action::createInvoice:
        return [order] { OrderDetailsActions::onCreateInvoice(order); };
    case Action::generateShare:
        return [board, order] { GuardedZone::spawn(OrderDetailsActions::onGenerateShare(board, order)); };
    case Action::sendWhatsApp:
        return [order] { OrderDetailsActions::onSendWhatsApp(order); };
    case Action::directPrint:
        return [board, order] { GuardedZone::spawn(OrderDetailsActions::onDirectPrint(board, order)); };
    case Action::invoicePreview:
        return [board, order] { GuardedZone::spawn(OrderDetailsActions::onInvoicePreview(board, order)); };
    }
    // An empty function, which boxButton checks for before it calls.
    return {};
}

QPixmap whatsAppLogo(int size, qreal ratio)
{
    return WhatsAppLogo::pixmap(size, AppTheme::white, ratio);
}

} // namespace

// Builds a tile whose face gets its colour from the style sheet through the tone, while `colour`
// itself is used just for the glow below it. The two must therefore be given as a matching pair.
QWidget *boxButton(const QColor &colour, Style::Tone tone, const QString &label, std::function<void()> onTap,
                   std::optional<QPixmap> customIcon, std::optional<AppIcon> icon, QWidget *parent)
{
    auto *tile = new QToolButton(parent);
    tile->setText(label);
    tile->setAccessibleName(label);
    tile->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    tile->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    tile->setMinimumHeight(58);
    tile->setIconSize(QSize(20, 20));
    // The ready picture wins over the icon; with neither, the tile shows its label alone.
    if (customIcon)
        tile->setIcon(QIcon(*customIcon));
    else if (icon)
        tile->setIcon(AppIcons::icon(*icon, AppTheme::white));
    tile->setFont(AppTheme::font(AppTheme::textSmall, QFont::Bold));
    StyleRole::set(tile, Style::Role::solid);
    StyleRole::setTone(tile, tone);
    auto *shadow = new QGraphicsDropShadowEffect(tile);
    shadow->setBlurRadius(10);
    shadow->setOffset(0, 3);
    QColor glow = colour;
    // A quarter of full opacity turns the tile's own colour into a soft glow; the caller's colour
    // is left as it was, since this is a copy.
    glow.setAlphaF(0.25);
    shadow->setColor(glow);
    tile->setGraphicsEffect(shadow);
    QObject::connect(tile, &QToolButton::clicked, tile, [onTap = std::move(onTap)] {
        if (onTap)
            onTap();
    });
    return tile;
}

// Without a board there is nothing to watch, and the row is built once with no order.
InvoiceActionButtons::InvoiceActionButtons(AdminOrderController *board, bool isHeader, QWidget *parent)
    : QWidget(parent), _board(board), _isHeader(isHeader), _row(new QHBoxLayout(this))
{
    setObjectName(isHeader ? QStringLiteral("invoiceActionsHeader") : QStringLiteral("invoiceActionsTiles"));
    _row->setContentsMargins(0, 0, 0, 0);
    _row->setSpacing(Spacing::s2);
    // The notifier must be kept as a member: the subscription ends when it is destroyed, so it
    // cannot call into a deleted widget.
    if (_board)
        _orderWatch = _board->bindableSelectedOrder().addNotifier([this] { rebuild(); });
    // Adding a notifier does not call it, so the first build is done by hand. Its rebuilt signal
    // goes out before anyone can connect to it.
    rebuild();
}

void InvoiceActionButtons::rebuild()
{
    // takeAt hands over the layout item but not its widget, so both are disposed of here. The old
    // button is hidden at once and deleted later, because the rebuild may have been set off by
    // that button's own click.
    while (QLayoutItem *item = _row->takeAt(0)) {
        if (QWidget *old = item->widget()) {
            old->hide();
            old->deleteLater();
        }
        delete item;
    }
    const std::optional<AdminOrder> order = _board ? _board->selectedOrder() : std::nullopt;
    const QList<Action> actions = OrderDetailsActions::offered(order, OrderDetailsActions::rights());
    // Set before the signal at the end, so that listeners asking isEmpty() get the new answer.
    _empty = actions.isEmpty();
    for (Action action : actions) {
        const Look look = lookOf(action);
        std::function<void()> run = runnerOf(action, _board, order);
        QWidget *button = nullptr;
        if (_isHeader) {
            ActionButtonWidget::Options options{
                .onTap = run, .text = look.headerText, .showIcon = true, .colour = look.headerColour};
            if (look.headerIcon) {
                options.icon = *look.headerIcon;
            } else {
                // Created without a parent and handed to the new button through its options.
                auto *logo = new QLabel;
                logo->setPixmap(whatsAppLogo(18, devicePixelRatioF()));
                options.iconView = logo;
            }
            button = new ActionButtonWidget(options, this);
        } else {
            std::optional<QPixmap> picture;
            // Only a tile without an icon needs the logo; boxButton gets one of the two, never
            // both.
            if (!look.tileIcon)
                picture = whatsAppLogo(20, devicePixelRatioF());
            button =
                boxButton(look.tileColour, look.tileTone, look.tileText, run, picture, look.tileIcon, this);
        }
        // Set after creation for both forms, so the names do not depend on which kind of button
        // was made.
        button->setObjectName(QLatin1String(look.name));
        button->setAccessibleName(_isHeader ? look.headerText : look.tileText);
        // Tiles share the width equally through stretch 1; header pills have stretch 0.
        _row->addWidget(button, _isHeader ? 0 : 1);
    }
    Q_EMIT rebuilt();
}

// The bar has no state of its own: it follows the tiles and takes itself off the page when they
// are empty.
OrderDetailsFooter::OrderDetailsFooter(AdminOrderController *board, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("orderDetailsFooter"));
    // A plain QWidget subclass paints its style sheet background only with this attribute.
    setAttribute(Qt::WA_StyledBackground);
    StyleRole::set(this, Style::Role::footer);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(Spacing::s3, Spacing::s2, Spacing::s3, Spacing::s3);
    auto *tiles = new InvoiceActionButtons(board, false, this);
    column->addWidget(tiles);
    auto follow = [this, tiles] { setVisible(!tiles->isEmpty()); };
    connect(tiles, &InvoiceActionButtons::rebuilt, this, follow);
    // The tiles were first built inside their constructor, before the connection existed, so the
    // first state is taken here.
    follow();
}
