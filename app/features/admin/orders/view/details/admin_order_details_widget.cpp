/*
 * Builds the order details page in a desktop and a mobile form on one shared base. Each form
 * creates its page and calls assemble(), which adds the title slot, the busy line and the scroll
 * area, subscribes to the controller and the payment settings, and draws once. From then on a
 * change to the selected order, its invoice or the settings runs redraw(), which builds the title
 * bar and the body anew from one OrderDetailsData. Widgets inside them therefore don't last; state
 * that must survive belongs in the layout, as _expanded does.
 */
#include "features/admin/orders/view/details/admin_order_details_widget.h"

#include "features/admin/orders/controller/admin_order_controller.h"
#include "features/admin/orders/widgets/invoice_action_buttons.h"
#include "features/admin/orders/widgets/order_status_progress.h"
#include "gui/frame/admin_header_widget.h"
#include "gui/frame/app_scaffold.h"
#include "gui/frame/common_page_header.h"
#include "gui/frame/sub_screen_app_bar.h"
#include "gui/kit/widget_retiring.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/get.h"
#include "session/session_state.h"

#include <QHBoxLayout>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace
{

QProgressBar *progressLine(QWidget *parent)
{
    auto *line = new QProgressBar(parent);
    line->setObjectName(QStringLiteral("detailsLoading"));
    // A range of 0 to 0 makes Qt show a busy indicator instead of a percentage.
    line->setRange(0, 0);
    line->setTextVisible(false);
    line->setFixedHeight(3);
    StyleRole::set(line, Style::Role::busyLine);
    return line;
}

// Installs the layout on the owner, so call it once per widget. Margins start at zero; body() sets
// its own afterwards.
QVBoxLayout *stack(QWidget *owner, int spacing)
{
    auto *column = new QVBoxLayout(owner);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);
    return column;
}

// Replaces what a layout holds; the old widgets go at the next turn of the event loop, since the change
// may come from a tap inside them.
void replaceContent(QLayout *layout, QWidget *replacement)
{
    clearLayoutLater(layout);
    layout->addWidget(replacement);
}

} // namespace

// The map is shared with every items card that body() builds, so its entries outlive the card of a
// single redraw. Nothing is shown until a subclass calls assemble().
OrderDetailsLayout::OrderDetailsLayout(AdminOrderController *board, bool mobile, QWidget *parent)
    : QWidget(parent), _board(board), _mobile(mobile), _expanded(std::make_shared<QHash<int, bool>>())
{
}

// Called from the subclass constructors and not from the base one: redraw() needs the subclass's
// titleBar(), which a virtual call cannot reach while the base is still being constructed.
void OrderDetailsLayout::assemble(QWidget *frameTop, QVBoxLayout *column)
{
    auto *titleHolder = new QWidget(frameTop);
    _titleSlot = stack(titleHolder, 0);
    column->addWidget(titleHolder);
    _progress = progressLine(frameTop);
    column->addWidget(_progress);
    _scroll = new QScrollArea(frameTop);
    _scroll->setObjectName(QStringLiteral("detailsScroll"));
    _scroll->setWidgetResizable(true);
    _scroll->setFrameShape(QFrame::NoFrame);
    column->addWidget(_scroll, 1);

    auto redrawNow = [this] { redraw(); };
    if (_board) {
        _watches.push_back(_board->bindableSelectedOrder().addNotifier(redrawNow));
        _watches.push_back(_board->bindableSelectedOrderInvoice().addNotifier(redrawNow));
        // Loading only toggles the busy line; the content stays as it is until the order or
        // invoice changes.
        _watches.push_back(_board->bindableIsDetailsLoading().addNotifier(
            [this] { _progress->setVisible(_board && _board->isDetailsLoading()); }));
    }
    _watches.push_back(SessionState::instance().bindableCurrentPaymentSettings().addNotifier(redrawNow));
    // Notifiers report later changes only, so the first state is set by hand, once the title slot
    // and the scroll area exist.
    _progress->setVisible(_board && _board->isDetailsLoading());
    redraw();
}

// With no controller or no selected order it still draws, passing empty values to
// OrderDetailsData.
void OrderDetailsLayout::redraw()
{
    const std::optional<AdminOrder> order = _board ? _board->selectedOrder() : std::nullopt;
    const OrderDetailsData shown =
        OrderDetailsData::of(order, _board ? _board->selectedOrderInvoice() : std::nullopt,
                             _board ? _board->combinedItems() : QList<admin_order_response::Item>(),
                             SessionState::instance().currentPaymentSettings());
    replaceContent(_titleSlot, titleBar(shown.title));
    // Setting a new body puts the scroll area back at the top, so the position is read first and
    // restored last. The old body is taken out beforehand because setWidget would delete it at
    // once, perhaps while a click inside it is still being handled.
    const int scrolled = _scroll->verticalScrollBar()->value();
    if (QWidget *old = _scroll->takeWidget())
        retireLater(old);
    _scroll->setWidget(body(shown));
    _scroll->verticalScrollBar()->setValue(scrolled);
}

// The widget is made without a parent; the scroll area takes ownership of it in redraw().
QWidget *OrderDetailsLayout::body(const OrderDetailsData &shown)
{
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("detailsBody"));
    QVBoxLayout *column = stack(content, 14);
    column->setContentsMargins(_mobile ? Spacing::s3 : Spacing::s6, Spacing::s4,
                               _mobile ? Spacing::s3 : Spacing::s6, Spacing::s6);
    column->addWidget(OrderDetailsCards::headerCard(shown, _mobile, content));

    auto *left = new QWidget(content);
    left->setObjectName(QStringLiteral("detailsLeftColumn"));
    QVBoxLayout *leftColumn = stack(left, 14);
    leftColumn->addWidget(OrderDetailsCards::orderItemsCard(shown, _mobile, _expanded, left));
    if (!shown.specialInstructions.isEmpty())
        leftColumn->addWidget(OrderDetailsCards::specialInstructionsCard(shown.specialInstructions, left));
    // The stretch takes the spare height, so the cards keep to the top when the other column is
    // taller.
    leftColumn->addStretch(1);

    auto *right = new QWidget(content);
    right->setObjectName(QStringLiteral("detailsRightColumn"));
    QVBoxLayout *rightColumn = stack(right, 14);
    rightColumn->addWidget(OrderDetailsCards::chargesCard(shown, right));
    rightColumn->addWidget(new OrderStatusProgress(_board, right));
    rightColumn->addStretch(1);

    if (_mobile) {
        column->addWidget(left);
        column->addWidget(right);
    } else {
        auto *columns = new QHBoxLayout;
        columns->setSpacing(Spacing::s4);
        // Stretches of 3 and 2 share the width: 1000 px without the spacing become 600 and 400, if
        // the minimum widths allow it.
        columns->addWidget(left, 3);
        columns->addWidget(right, 2);
        column->addLayout(columns);
    }
    column->addStretch(1);
    return content;
}

AdminOrderDetailsDesktop::AdminOrderDetailsDesktop(AdminOrderController *board, QWidget *parent)
    : OrderDetailsLayout(board, false, parent)
{
    setObjectName(QStringLiteral("adminOrderDetailsDesktop"));
    auto *page = new QWidget;
    QVBoxLayout *column = stack(page, 0);
    // Added before assemble(), so the header stands above the title and is not rebuilt by
    // redraw().
    column->addWidget(new AdminHeaderWidget(page));
    assemble(page, column);
    QVBoxLayout *outer = stack(this, 0);
    outer->addWidget(new AppScaffold(
        page, AppScaffold::Options{.backgroundColour = AppTheme::white, .isShowAppBar = false}, this));
}

QWidget *AdminOrderDetailsDesktop::titleBar(const QString &title)
{
    return new CommonPageHeader({.title = title, .actions = {new InvoiceActionButtons(board(), true)}});
}

AdminOrderDetailsMobile::AdminOrderDetailsMobile(AdminOrderController *board, QWidget *parent)
    : OrderDetailsLayout(board, true, parent)
{
    setObjectName(QStringLiteral("adminOrderDetailsMobile"));
    auto *page = new QWidget;
    QVBoxLayout *column = stack(page, 0);
    assemble(page, column);
    // Added after the scroll area, so the footer stays at the bottom of the page while the body
    // scrolls, and redraw() leaves it alone.
    column->addWidget(new OrderDetailsFooter(board, page));
    QVBoxLayout *outer = stack(this, 0);
    outer->addWidget(new AppScaffold(
        page, AppScaffold::Options{.backgroundColour = AppTheme::cardBackground, .isShowAppBar = false},
        this));
}

QWidget *AdminOrderDetailsMobile::titleBar(const QString &title)
{
    return new SubScreenAppBar(
        {.title = title, .backgroundColour = AppTheme::cardBackground, .showPrinterBadge = true});
}

// Looks the controller up once, at construction; one registered later is not picked up.
AdminOrderDetailsWidget::AdminOrderDetailsWidget(QWidget *parent)
    : AdminOrderDetailsWidget(Get::maybeFind<AdminOrderController>(), parent)
{
}

// The lambdas copy the QPointer, since the parameter is a reference that may be gone when they
// run. A controller deleted by then reaches the layout as null, which assemble() and redraw()
// check for.
AdminOrderDetailsWidget::AdminOrderDetailsWidget(const QPointer<AdminOrderController> &board, QWidget *parent)
    : ResponsiveSwitch([board] { return new AdminOrderDetailsDesktop(board); },
                       [board] { return new AdminOrderDetailsMobile(board); },
                       {.width = ResponsiveSwitch::Width::own}, parent)
{
    setObjectName(QStringLiteral("adminOrderDetailsWidget"));
}
