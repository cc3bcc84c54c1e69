/*
 * Draws the open order's status as a row of markers and turns a tap into a status change.
 * rebuild() takes a snapshot of the board's selected order into _shown and builds a fresh card
 * from it; a change of that order and a switch between the narrow and wide layouts both lead back
 * there. A tap travels from the step through the onTap callback to tapStep(), which checks
 * permission once more and passes the status to the board. The tap itself redraws nothing here.
 */
#include "features/admin/orders/widgets/order_status_progress.h"

#include "features/admin/orders/controller/admin_order_controller.h"
#include "features/admin/orders/widgets/board_row_texts.h"
#include "features/admin/orders/widgets/details_card.h"
#include "gui/helpers/helpers.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/app_theme_accents.h"
#include "gui/theme/order_status_style.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/guarded_zone.h"
#include "platform/translator.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace
{

AppIcon iconOf(OrderStatus status)
{
    switch (status) {
    case OrderStatus::pending:
        return AppIcon::schedule;
    case OrderStatus::preparing:
        return AppIcon::restaurantMenu;
    case OrderStatus::ready:
        return AppIcon::doneAll;
    case OrderStatus::delivered:
        return AppIcon::pointOfSale;
    case OrderStatus::completed:
        return AppIcon::shield;
    // Shares the final return with a value outside the enum. With no default label, a compiler
    // that checks enum switches can point out a status added later.
    case OrderStatus::cancelled:
        break;
    }
    return AppIcon::cancel;
}

// `size` is in logical pixels and `ratio` scales the backing pixels: size 36 at ratio 2 makes a 72
// by 72 pixmap, still drawn in 36-unit coordinates. The icon is inset by a quarter on each side,
// here 9, which leaves it 18 wide. The transparent fill is needed because a new pixmap's contents
// are undefined.
QPixmap marker(AppIcon icon, bool active, int size, qreal ratio)
{
    QPixmap pixmap(QSize(size, size) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(active ? QPen(AppTheme::primary, 1) : QPen(AppTheme::stepOutline, 1));
    painter.setBrush(active ? AppTheme::primary : AppTheme::inactiveFill);
    // The 1-wide pen is centred on the edge, so the half-unit offset keeps the outline from being
    // cut: at size 36 it reaches from 0 to 36.
    painter.drawEllipse(QRectF(0.5, 0.5, size - 1, size - 1));
    const qreal inset = size * 0.25;
    AppIcons::paint(painter, icon, QRectF(inset, inset, size - 2 * inset, size - 2 * inset),
                    active ? AppTheme::white : AppTheme::grey);
    return pixmap;
}

// One step: its marker and its label under it. A left click inside reports the tap.
class StatusStep : public QWidget
{
public:
    StatusStep(OrderStatus status, std::function<void()> onTap, QWidget *parent)
        : QWidget(parent), _onTap(std::move(onTap))
    {
        setObjectName(QStringLiteral("orderStep_") + OrderStatusX::name(status));
        setAccessibleName(OrderStatusStyle::label(status));
    }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // The release also arrives here when the pointer was dragged off the step, so the rect()
        // test lets a user back out of a click. The base call still uses this step after _onTap(),
        // so a tap must not delete it directly.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && _onTap)
            _onTap();
        QWidget::mouseReleaseEvent(event);
    }

private:
    std::function<void()> _onTap;
};

QWidget *titleRow(bool locked, QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(Spacing::s1);
    auto *icon = new QLabel(row);
    icon->setPixmap(AppIcons::pixmap(AppIcon::history, AppTheme::primary, 20, row->devicePixelRatioF()));
    layout->addWidget(icon);
    auto *title = new QLabel(trKey(QStringLiteral("orderProgress")), row);
    title->setFont(AppTheme::font(AppTheme::textTitle, QFont::Bold));
    StyleRole::set(title, Style::Role::accent);
    layout->addWidget(title);
    if (locked) {
        auto *lock = new QLabel(row);
        lock->setPixmap(AppIcons::pixmap(AppIcon::lock, AppTheme::orange, 16, row->devicePixelRatioF()));
        layout->addWidget(lock);
        auto *text = new QLabel(trKey(QStringLiteral("locked")), row);
        text->setObjectName(QStringLiteral("timelineLocked"));
        StyleRole::setTone(text, Style::Tone::warning);
        layout->addWidget(text);
    }
    layout->addStretch(1);
    return row;
}

} // namespace

OrderStatusProgressForm::OrderStatusProgressForm(const OrderStatusSteps &shown, bool canEditOrder,
                                                 bool compact, std::function<void(OrderStatus)> onTap,
                                                 QWidget *parent)
    : QFrame(parent)
{
    setObjectName(compact ? QStringLiteral("statusProgressMobile") : QStringLiteral("statusProgressDesktop"));
    const int markerSize = compact ? 28 : 36;
    const int labelWidth = compact ? 52 : 72;
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(Spacing::s3);
    column->addWidget(titleRow(shown.isLocked, this));

    auto *steps = new QWidget(this);
    steps->setObjectName(QStringLiteral("timelineSteps"));
    auto *row = new QHBoxLayout(steps);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // Steers only the cursor below. The steps report their clicks either way, and tapStep() asks
    // acceptsTaps() again.
    const bool takesTaps = shown.acceptsTaps(canEditOrder);
    for (int i = 0; i < shown.steps.size(); ++i) {
        const OrderStatus status = shown.steps.at(i);
        const bool active = shown.isActive(i);
        auto *step = new StatusStep(
            status, [onTap, status] { onTap(status); }, steps);
        step->setCursor(takesTaps && status != OrderStatus::completed ? Qt::PointingHandCursor
                                                                      : Qt::ForbiddenCursor);
        step->setProperty("active", active);
        auto *stepColumn = new QVBoxLayout(step);
        stepColumn->setContentsMargins(0, 0, 0, 0);
        stepColumn->setSpacing(Spacing::s1);
        auto *circle = new QLabel(step);
        circle->setObjectName(QStringLiteral("stepMarker"));
        // Steps before the current one get a tick: with currentIndex 2, steps 0 and 1 are ticked,
        // and step 2 and later keep their own icons.
        circle->setPixmap(marker(i < shown.currentIndex ? AppIcon::check : iconOf(status), active, markerSize,
                                 devicePixelRatioF()));
        stepColumn->addWidget(circle, 0, Qt::AlignHCenter);
        auto *label = new QLabel(step);
        label->setObjectName(QStringLiteral("stepLabel"));
        label->setFixedWidth(labelWidth);
        label->setAlignment(Qt::AlignHCenter);
        label->setFont(
            AppTheme::font(compact ? 9 : AppTheme::textCaption, active ? QFont::DemiBold : QFont::Normal));
        StyleRole::set(label, Style::Role::hint);
        StyleRole::setState(label, Style::State::selected, active);
        // Must follow setFont(), because the cut is measured with the label's current font. The
        // uncut name stays available as the step's accessible name.
        label->setText(
            label->fontMetrics().elidedText(OrderStatusStyle::label(status), Qt::ElideRight, labelWidth));
        stepColumn->addWidget(label, 0, Qt::AlignHCenter);
        row->addWidget(step, 0, Qt::AlignTop);
        if (i + 1 == shown.steps.size())
            break;
        // The line sits at the height of the markers' centres.
        auto *lineBox = new QWidget(steps);
        auto *lineColumn = new QVBoxLayout(lineBox);
        // With a 36 marker the margin is 17, so the 2-high line covers 17 to 19 around the centre
        // at 18; with 28 it covers 13 to 15.
        lineColumn->setContentsMargins(0, markerSize / 2 - 1, 0, 0);
        auto *line = new QFrame(lineBox);
        line->setObjectName(QStringLiteral("stepLine"));
        line->setFixedHeight(2);
        StyleRole::set(line, Style::Role::rule);
        StyleRole::setState(line, Style::State::selected, active);
        line->setProperty("active", active);
        lineColumn->addWidget(line);
        lineColumn->addStretch(1);
        if (compact)
            lineBox->setFixedWidth(10);
        row->addWidget(lineBox, compact ? 0 : 1);
    }
    // Compact lines have a fixed width, so this stretch takes the spare room and keeps the steps
    // at the left. In the wide form the lines share that room instead.
    if (compact)
        row->addStretch(1);
    if (shown.isLocked) {
        // Changes the look only; mouse events still reach the steps. The widget takes ownership of
        // the effect.
        auto *faded = new QGraphicsOpacityEffect(steps);
        faded->setOpacity(0.6);
        steps->setGraphicsEffect(faded);
    }
    column->addWidget(steps);
}

OrderStatusProgress::OrderStatusProgress(AdminOrderController *board, QWidget *parent)
    : QWidget(parent), _board(board)
{
    setObjectName(QStringLiteral("orderStatusProgress"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    _compact = Responsive::isMobile(this);
    // addNotifier() does not call back at once, hence the first rebuild() below. _orderWatch must
    // be kept, as destroying it ends the subscription.
    if (_board)
        _orderWatch = _board->bindableSelectedOrder().addNotifier([this] { rebuild(); });
    rebuild();
}

void OrderStatusProgress::rebuild()
{
    _shown = OrderStatusSteps::of(_board ? _board->selectedOrder() : std::nullopt);
    // The old form may be handling the tap that changed the order: it goes at the next turn of the loop.
    if (_form) {
        // A hidden widget takes no room in a layout, so the old card does not share the space with
        // the new one while it awaits deletion.
        _form->hide();
        _form->deleteLater();
    }
    auto *card = new DetailsCard(this);
    QPointer<OrderStatusProgress> self(this);
    // The steps hold copies of this callback, and the guarded pointer turns a call after this
    // widget's end into nothing.
    auto onTap = [self](OrderStatus status) {
        if (self)
            GuardedZone::spawn(self->tapStep(status));
    };
    const bool canEdit = BoardRow::canEditOrder();
    if (_compact)
        card->column()->addWidget(new OrderStatusProgressMobile(_shown, canEdit, onTap, card));
    else
        card->column()->addWidget(new OrderStatusProgressDesktop(_shown, canEdit, onTap, card));
    _form = card;
    layout()->addWidget(card);
}

QCoro::Task<> OrderStatusProgress::tapStep(OrderStatus status)
{
    if (!_board || !_shown.acceptsTaps(BoardRow::canEditOrder()))
        co_return;
    const std::optional<AdminOrder> open = _board->selectedOrder();
    const QString orderId = open ? open->id.value_or(QString()) : QString();
    // The copy lives in the coroutine's frame, so it does not depend on this widget while the
    // update runs. The widget may be gone by the time the co_await ends, so nothing after it may
    // touch a member.
    QPointer<AdminOrderController> board = _board;
    co_await board->updateOrderStatus(orderId, status);
}

void OrderStatusProgress::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const bool compact = Responsive::isMobile(this);
    // Builds a new card only when the layout kind flips, not on each resize. _compact is set first
    // because rebuild() reads it, and a further resize caused by the new card then finds no
    // difference.
    if (compact != _compact) {
        _compact = compact;
        rebuild();
    }
}
