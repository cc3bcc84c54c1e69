/*
 * Shows an incoming order in a dialog and lets staff accept or reject it. The constructor stacks a
 * header, a scrolling body and the buttons, all filled from the stored order; only the product
 * list changes afterwards, by folding. Accepting closes the dialog, goes to the orders page and
 * starts the change to preparing, while rejecting asks for confirmation first and closes only on a
 * yes. Both end in startStatusChange, which works through the registered board controller. Size
 * and position come from sizeHint and refit, measured against the host widget.
 */
#include "features/admin/orders/widgets/new_order_dialog_widget.h"

#include "core/models/money_text.h"
#include "features/admin/orders/controller/admin_order_controller.h"
#include "features/admin/orders/widgets/board_dialog_card.h"
#include "features/admin/orders/widgets/board_status_choice.h"
#include "features/admin/orders/widgets/new_order_product_row.h"
#include "gui/kit/dialog_parts.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/get.h"
#include "platform/guarded_zone.h"
#include "platform/navigator.h"
#include "platform/page_routes.h"
#include "platform/translator.h"
#include "session/session_state.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace
{

// The message the backend sends when it has none of its own; the title is looked up by its key.
const QString kDefaultMessage = QStringLiteral("New Order Default");
// Used as a translation key for the title and the accessible name, unlike the default message
// above, which is only compared with.
const QString kTitleKey = QStringLiteral("newOrderDefault");

QLabel *plainLabel(const QString &text, const QString &objectName, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(objectName);
    // Plain text keeps markup in an order's message or table number from being interpreted; it is
    // shown as typed.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel *iconLabel(AppIcon icon, const QColor &colour, int size, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setPixmap(AppIcons::pixmap(icon, colour, size));
    return label;
}

// A rounded box tinted with `tone` (of the colour `colour`) holding `icon` and laid out as one row with
// the given margins.
QHBoxLayout *tintedRow(QWidget *parent, const QString &objectName, const QColor &colour, Style::Tone tone,
                       AppIcon icon, int iconSize, const QMargins &margins)
{
    auto *box = new QFrame(parent);
    box->setObjectName(objectName);
    StyleRole::set(box, Style::Role::tint);
    StyleRole::setTone(box, tone);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(margins);
    row->addWidget(iconLabel(icon, colour, iconSize, box));
    // Only the row is returned; callers reach the box itself through the row's parentWidget().
    return row;
}

} // namespace

// Takes the order by value and keeps it for the dialog's whole life, as the button handlers read
// it long after construction.
NewOrderDialogWidget::NewOrderDialogWidget(SocketOrderModel order, QWidget *parent)
    : QWidget(parent), _order(std::move(order))
{
    setObjectName(QStringLiteral("newOrderDialog"));
    setAccessibleName(trKey(kTitleKey));
    QFrame *card = BoardDialogCard::make(this, QStringLiteral("newOrderCard"));

    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(Spacing::s4, Spacing::s4, Spacing::s4, Spacing::s4);
    column->setSpacing(Spacing::s3);
    column->addWidget(buildHeader(card));
    _body = new QScrollArea(card);
    _body->setObjectName(QStringLiteral("newOrderBody"));
    // Lets the body follow the width of the scroll area, so that only its height can call for
    // scrolling.
    _body->setWidgetResizable(true);
    _body->setFrameShape(QFrame::NoFrame);
    _body->setWidget(buildBody(_body));
    // The body alone stretches, so the header and the buttons stay in view however long the
    // product list is.
    column->addWidget(_body, 1);
    column->addWidget(buildButtons(card));
}

QWidget *NewOrderDialogWidget::buildHeader(QWidget *parent)
{
    auto *header = new QWidget(parent);
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(DialogParts::iconBadge(header, AppIcon::bell, AppTheme::orange, 40));
    auto *title = plainLabel(trKey(kTitleKey), QStringLiteral("newOrderTitle"), header);
    title->setFont(AppTheme::font(AppTheme::textHeading, QFont::Bold));
    title->setWordWrap(false);
    row->addWidget(title, 1);
    auto *closeButton = new QToolButton(header);
    closeButton->setObjectName(QStringLiteral("newOrderClose"));
    closeButton->setAccessibleName(trKey(QStringLiteral("close")));
    closeButton->setIcon(AppIcons::icon(AppIcon::close, AppTheme::greyText));
    closeButton->setAutoRaise(true);
    closeButton->setCursor(Qt::PointingHandCursor);
    connect(closeButton, &QToolButton::clicked, this, &NewOrderDialogWidget::close);
    row->addWidget(closeButton);
    return header;
}

QWidget *NewOrderDialogWidget::buildBody(QWidget *parent)
{
    auto *body = new QWidget(parent);
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(Spacing::s3);

    // The chip is left out for a missing table number as well as for an empty one.
    if (_order.tableNumber && !_order.tableNumber->isEmpty()) {
        QHBoxLayout *row =
            tintedRow(body, QStringLiteral("newOrderTableChip"), AppTheme::primary, Style::Tone::primary,
                      AppIcon::restaurantMenu, 18, QMargins(10, 6, 10, 6));
        QWidget *chip = row->parentWidget();
        auto *text = plainLabel(trKey(QStringLiteral("table")) + QStringLiteral(" :") + *_order.tableNumber,
                                QStringLiteral("newOrderTableText"), chip);
        text->setFont(AppTheme::font(AppTheme::textBody, QFont::DemiBold));
        row->addWidget(text, 1);
        // Centred at its natural width; without the alignment the tinted box would fill the whole
        // row.
        column->addWidget(chip, 0, Qt::AlignHCenter);
    }

    // The backend's default message says no more than the title, so it is skipped just like an
    // empty one.
    if (const QString message = _order.message.value_or(QString());
        !message.isEmpty() && message != kDefaultMessage) {
        // The message goes through the translator as a key.
        auto *label = plainLabel(trKey(message), QStringLiteral("newOrderMessage"), body);
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        StyleRole::setTone(label, Style::Tone::warning);
        column->addWidget(label);
    }

    QHBoxLayout *totalRow = tintedRow(body, QStringLiteral("newOrderTotalBox"), AppTheme::green,
                                      Style::Tone::success, AppIcon::receipt, 20, QMargins(12, 10, 12, 10));
    QWidget *total = totalRow->parentWidget();
    totalRow->addWidget(
        plainLabel(trKey(QStringLiteral("totalAmount")), QStringLiteral("newOrderTotalLabel"), total), 1);
    // An order without a total shows the amount for 0, so the box is there in any case.
    auto *amount =
        plainLabel(MoneyText::rupees(_order.totalAmount.value_or(0)), QStringLiteral("newOrderTotal"), total);
    amount->setFont(AppTheme::font(AppTheme::textTitle, QFont::Bold));
    StyleRole::setTone(amount, Style::Tone::success);
    totalRow->addWidget(amount);
    column->addWidget(total);

    column->addWidget(buildProducts(body));
    // Takes the spare height, so the sections stay at the top when the body is taller than its
    // content.
    column->addStretch(1);
    return body;
}

// Builds the fold-out product list: a checkable button with an arrow, and below it one row per
// item, hidden until the button is checked. The rows are made at once, so opening only shows them.
QWidget *NewOrderDialogWidget::buildProducts(QWidget *parent)
{
    auto *section = new QWidget(parent);
    auto *column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *toggle = new QToolButton(section);
    toggle->setObjectName(QStringLiteral("newOrderProductsToggle"));
    toggle->setText(trKey(QStringLiteral("viewProducts")) + QStringLiteral(" (") +
                    QString::number(_order.items.size()) + u')');
    toggle->setCheckable(true);
    toggle->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    toggle->setArrowType(Qt::RightArrow);
    toggle->setAutoRaise(true);
    toggle->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    toggle->setCursor(Qt::PointingHandCursor);
    // Copies the finished text, count included, so it must come after setText.
    toggle->setAccessibleName(toggle->text());
    // Dark text on the white card in both states.
    StyleRole::set(toggle, Style::Role::bare);
    QFont font = toggle->font();
    font.setWeight(QFont::DemiBold);
    toggle->setFont(font);
    column->addWidget(toggle);

    auto *list = new QWidget(section);
    list->setObjectName(QStringLiteral("newOrderProducts"));
    auto *rows = new QVBoxLayout(list);
    rows->setContentsMargins(0, Spacing::s1, 0, 0);
    rows->setSpacing(0);
    for (qsizetype i = 0; i < _order.items.size(); ++i) {
        // Lines go between rows only: three items get two dividers, one item gets none.
        if (i > 0) {
            auto *divider = new QFrame(list);
            divider->setFrameShape(QFrame::HLine);
            StyleRole::set(divider, Style::Role::divider);
            rows->addWidget(divider);
        }
        rows->addWidget(new NewOrderProductRow(_order.items.at(i), list));
    }
    // Matches the toggle's unchecked state and its right-pointing arrow.
    list->setVisible(false);
    column->addWidget(list);
    connect(toggle, &QToolButton::toggled, list, [this, toggle, list](bool open) {
        toggle->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
        list->setVisible(open);
        // Once the layouts have taken the opened list in.
        QMetaObject::invokeMethod(this, &NewOrderDialogWidget::refit, Qt::QueuedConnection);
    });
    return section;
}

QWidget *NewOrderDialogWidget::buildButtons(QWidget *parent)
{
    auto *buttons = new QWidget(parent);
    auto *row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(Spacing::s3);
    auto *acceptButton = DialogParts::filledButton(buttons, trKey(QStringLiteral("accept")), AppTheme::green,
                                                   QStringLiteral("newOrderAccept"));
    acceptButton->setIcon(AppIcons::icon(AppIcon::check, AppTheme::white));
    auto *rejectButton = DialogParts::filledButton(buttons, trKey(QStringLiteral("reject")),
                                                   AppTheme::errorRed, QStringLiteral("newOrderReject"));
    rejectButton->setIcon(AppIcons::icon(AppIcon::close, AppTheme::white));
    // Equal stretch and a fixed height make the two buttons the same size, whatever the length of
    // their translated texts.
    for (QPushButton *button : {acceptButton, rejectButton}) {
        button->setFixedHeight(44);
        row->addWidget(button, 1);
    }
    connect(acceptButton, &QPushButton::clicked, this, &NewOrderDialogWidget::accept);
    // reject returns a task, so it is started through GuardedZone::spawn, whereas accept is an
    // ordinary slot.
    connect(rejectButton, &QPushButton::clicked, this, [this] { GuardedZone::spawn(reject()); });
    return buttons;
}

// The area the dialog is measured against: its host once it has a parent, else the navigator's
// root widget.
QSize NewOrderDialogWidget::windowSize() const
{
    if (parentWidget())
        return parentWidget()->size();
    return Navigator::instance().root()->size();
}

// Fits the dialog to its present content and centres it again in the host. A hint of 400 by 600 in
// a host of 1000 by 800 puts the corner at (300, 100).
void NewOrderDialogWidget::refit()
{
    QWidget *host = parentWidget();
    if (!host)
        return;
    // sizeHint has a minimum height that a low window may not offer, so the result is cut to the
    // host.
    const QSize hint = sizeHint().boundedTo(host->size());
    setGeometry(
        QRect(QPoint((host->width() - hint.width()) / 2, (host->height() - hint.height()) / 2), hint));
}

bool NewOrderDialogWidget::isCompact() const
{
    return windowSize().width() < kCompactBelowWidth;
}

// Works out the size from the window and the body's present height. A compact window gives nine
// tenths of its width and at most 54 percent of its height; a larger one gives the fixed card
// width and at most three quarters of the height.
QSize NewOrderDialogWidget::sizeHint() const
{
    const QSize window = windowSize();
    QSize content = QWidget::sizeHint();
    // The body's own height as it is now (the scroll area keeps the first one it saw, with the products
    // folded): the dialog grows with the opened list up to its bound, and only then scrolls.
    content.rheight() += _body->widget()->sizeHint().height() - _body->sizeHint().height();
    if (isCompact()) {
        // The lower bound is applied last and so wins in a low window: 500 pixels allow 270, which
        // is raised to 300.
        const int height = std::max(300, std::min(content.height(), int(window.height() * 0.54)));
        return {int(window.width() * 0.9), height};
    }
    // In a window 800 high the limit is 600: content of 420 keeps its height, 900 is cut to 600
    // and scrolls, and 200 is raised to 350.
    const int height = std::max(350, std::min(content.height(), int(window.height() * 0.75)));
    return {kCardWidth, height};
}

// Finishes when the dialog has been closed. It cannot be dismissed from outside, so it ends
// through its own buttons or a close by the navigator; no result is passed back.
QCoro::Task<void> NewOrderDialogWidget::open(SocketOrderModel order)
{
    DialogOptions options;
    options.dismissible = false;
    options.name = QStringLiteral("newOrderDialog");
    co_await Navigator::instance().dialog(new NewOrderDialogWidget(std::move(order)), options);
}

void NewOrderDialogWidget::close()
{
    // Names this dialog explicitly, so that another one lying on top is not closed in its place.
    Navigator::instance().closeDialog(QVariant(), this);
}

void NewOrderDialogWidget::accept()
{
    const std::optional<QString> orderId = _order.orderId;
    close(); // deleted later; nothing below reads a member
    // Without an identifier there is no order to change, so accepting merely closes the dialog and
    // stays on the current page.
    if (!orderId || orderId->isEmpty())
        return;
    // Only a session with an admin home has a selected screen to switch to the orders.
    if (SessionState &session = SessionState::instance(); session.hasAdminHome())
        session.setSelectedScreen(HomeScreenType::order);
    // The page's binding brings a board controller when none is registered.
    Navigator::instance().to(PageRoutes::orders);
    // Comes after the navigation, because the lookup of the controller relies on the page having
    // been opened.
    startStatusChange(*orderId, OrderStatus::preparing);
}

// Waits for the answer to the cancel question while the dialog stays open, so the dialog may be
// gone when the coroutine resumes. A no leaves it as it was, ready for another choice.
QCoro::Task<void> NewOrderDialogWidget::reject()
{
    // A copy in the coroutine's own frame, still valid once the dialog has been closed.
    const std::optional<QString> orderId = _order.orderId;
    // Nothing can be cancelled without an identifier, so no question is asked.
    if (!orderId || orderId->isEmpty()) {
        close();
        co_return;
    }
    // A second click while the question is open is ignored, so there are never two questions from
    // one dialog.
    if (_askingToReject)
        co_return;
    _askingToReject = true;
    QPointer<NewOrderDialogWidget> self(this);
    const bool confirmed = co_await BoardStatusChoice::confirmCancel();
    // Checked before the flag below is touched, since the flag is a member of a dialog that may be
    // deleted by now.
    if (!self)
        co_return;
    // Cleared for either answer, so that after a no the reject button asks again.
    _askingToReject = false;
    if (!confirmed)
        co_return;
    close();
    startStatusChange(*orderId, OrderStatus::cancelled);
}

// Reads no member, so it can run after close. Without a registered controller nothing happens.
void NewOrderDialogWidget::startStatusChange(const QString &orderId, OrderStatus status)
{
    if (auto *board = Get::maybeFind<AdminOrderController>()) {
        GuardedZone::spawn(board->updateOrderStatus(orderId, status));
        GuardedZone::spawn(board->fetchOrders(false));
    }
}
