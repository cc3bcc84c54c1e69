/*
 * Marks an order that has not reached the server, and offers Retry and Discard once its sync has
 * failed. OrderSyncStates watches the sync controller's outbox states and emits changed(); a
 * subscribed chip then asks stateOf() again and updates if its own state differs. The look exists
 * twice, as a live widget and as sizeOf() with paint() for drawing through a QPainter, so a change
 * to the spacing or colours of one must be matched in the other. A click or key press on a failed
 * chip leads to showActions().
 */
#include "features/admin/orders/widgets/order_sync_chip.h"

#include "gui/kit/dialog_parts.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/app_theme_accents.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/guarded_zone.h"
#include "platform/navigator.h"
#include "sync/sync_controller.h"

#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace
{

// Retry and Discard of one unsent order through `sync`; each closes the dialog first.
QWidget *actionsDialog(SyncController *sync, const QString &orderId,
                       const std::optional<QString> &orderNumber)
{
    // Created without a parent; showActions() hands it straight to the navigator.
    auto *dialog = new QFrame;
    dialog->setObjectName(QStringLiteral("orderSyncActions"));
    dialog->setFixedWidth(380);
    StyleRole::set(dialog, Style::Role::modal);
    auto *column = new QVBoxLayout(dialog);
    column->setContentsMargins(Spacing::s6, Spacing::s5, Spacing::s6, Spacing::s4);
    column->setSpacing(Spacing::s3);
    auto *title = new QLabel(QStringLiteral("Order not synced"), dialog);
    title->setFont(AppTheme::font(AppTheme::textHeading, QFont::Bold));
    column->addWidget(title);
    auto *text =
        new QLabel(QStringLiteral("Order ") + orderNumber.value_or(QString()) +
                       QStringLiteral(" could not sync to the server. Retry now, or discard it if it was "
                                      "created by mistake."),
                   dialog);
    text->setObjectName(QStringLiteral("orderSyncActionsText"));
    // Keeps markup characters in the order number from being read as rich text.
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    column->addWidget(text);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto *discard = new QPushButton(QStringLiteral("Discard"), dialog);
    discard->setObjectName(QStringLiteral("orderSyncDiscard"));
    discard->setFlat(true);
    StyleRole::set(discard, Style::Role::text);
    StyleRole::setTone(discard, Style::Tone::danger);
    auto *retry = DialogParts::filledButton(dialog, QStringLiteral("Retry"), AppTheme::primary,
                                            QStringLiteral("orderSyncRetry"));
    buttons->addWidget(discard);
    buttons->addWidget(retry);
    column->addLayout(buttons);

    // Takes the outbox step as a member pointer so that both buttons share one path. The id is
    // captured by value, and the step receives it by value too, so a task that outlives the dialog
    // has its own copy. The controller may go away while the dialog is open, hence the guarded
    // pointer.
    const auto act = [dialog, orderId,
                      sync = QPointer(sync)](QCoro::Task<void> (SyncController::*step)(QString)) {
        Navigator::instance().closeDialog(QVariant(), dialog);
        if (sync)
            GuardedZone::spawn((sync->*step)(orderId));
    };
    QObject::connect(discard, &QPushButton::clicked, dialog, [act] { act(&SyncController::voidOutboxOp); });
    QObject::connect(retry, &QPushButton::clicked, dialog,
                     [act] { act(&SyncController::retryFailedOutbox); });
    return dialog;
}

using ChipState = OrderSyncChip::State;

constexpr int kChipIconSize = 14;

// The chip's state from the outbox state of its order's record ("pending", "failed", or none once sent).
ChipState chipStateFrom(const QString &outboxStatus)
{
    // Any word but "failed" counts as pending, so an unfamiliar outbox state still shows as
    // unsynced. An id missing from the outbox states yields an empty string and so no chip.
    return outboxStatus.isEmpty()                    ? ChipState::none
           : outboxStatus == QLatin1String("failed") ? ChipState::failed
                                                     : ChipState::pending;
}

// For none this gives the pending colour, as chipIcon() gives the pending icon; paint() and
// showState() both return before asking for either in that state.
QColor chipColour(ChipState state)
{
    return state == ChipState::failed ? AppTheme::errorRed : AppTheme::emberRed;
}

AppIcon chipIcon(ChipState state)
{
    return state == ChipState::failed ? AppIcon::errorCircle : AppIcon::cloudOutline;
}

// An order with an identifier that looks offline has a chip, shown while its record waits or failed.
bool hasChip(const std::optional<QString> &orderId, const std::optional<QString> &orderNumber)
{
    // The id is required because the outbox is looked up by it: an empty id has no chip even with
    // the number "OFFLINE-3", while id "482" with that number has one.
    return orderId && !orderId->isEmpty() && OrderSyncChip::looksOffline(orderId, orderNumber);
}

// Shared by the label, sizeOf() and paint(), so that the measured width fits the drawn text.
QFont chipFont()
{
    return AppTheme::font(AppTheme::textSmall, QFont::DemiBold);
}

} // namespace

// Keeps a reference to `states`, which must therefore outlive the chip. The body reads
// _orderNumber, since the parameter of nearly the same name has been moved from.
OrderSyncChip::OrderSyncChip(const OrderSyncStates &states, std::optional<QString> orderId,
                             std::optional<QString> orderNumber, QWidget *parent)
    : QWidget(parent), _states(states), _orderId(orderId.value_or(QString())),
      _orderNumber(std::move(orderNumber)), _text(new QLabel(this))
{
    setObjectName(QStringLiteral("orderSyncChip"));
    // A plain QWidget subclass does not draw a style sheet background without this attribute.
    setAttribute(Qt::WA_StyledBackground);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(Spacing::s1, 1, Spacing::s1, 1);
    row->setSpacing(Spacing::s1);
    _icon = new QLabel(this);
    row->addWidget(_icon);
    _text->setObjectName(QStringLiteral("orderSyncChipText"));
    _text->setFont(chipFont());
    row->addWidget(_text);
    // Without a chip, stateOf() answers none each time, so such an order needs no signal.
    if (hasChip(orderId, _orderNumber))
        connect(&states, &OrderSyncStates::changed, this, &OrderSyncChip::refresh);
    _state = states.stateOf(orderId, _orderNumber);
    // Called directly, since refresh() does nothing when the state equals the one already stored.
    showState();
}

bool OrderSyncChip::looksOffline(const std::optional<QString> &orderId,
                                 const std::optional<QString> &orderNumber)
{
    // Either prefix is enough, and the match is case-sensitive: "dev-7" counts, "DEV-7" does not.
    return (orderId && orderId->startsWith(QLatin1String("dev-"))) ||
           (orderNumber && orderNumber->startsWith(QLatin1String("OFFLINE-")));
}

QString OrderSyncChip::textOf(State state)
{
    switch (state) {
    case ChipState::pending:
        return QStringLiteral("Not synced");
    case ChipState::failed:
        return QStringLiteral("Sync failed");
    case ChipState::none:
        break;
    }
    return {};
}

QSize OrderSyncChip::sizeOf(State state)
{
    // The result is an invalid QSize of -1 by -1, not 0 by 0, so a caller adding up widths must
    // allow for it.
    if (state == ChipState::none)
        return {};
    const QFontMetrics metrics(chipFont());
    // Mirrors the constructor's margins and spacing: a gap before the icon, between icon and text,
    // and after the text, plus 1 above and below. A font height of 17 gives 19; one of 12 gives
    // 16, because the icon's 14 is then the larger.
    return {Spacing::s1 + kChipIconSize + Spacing::s1 + metrics.horizontalAdvance(textOf(state)) +
                Spacing::s1,
            std::max(kChipIconSize, metrics.height()) + 2};
}

void OrderSyncChip::paint(QPainter &painter, const QPoint &at, State state)
{
    if (state == ChipState::none)
        return;
    const QRect chip(at, sizeOf(state));
    const QColor colour = chipColour(state);
    // Paired with restore() below, so the caller's pen, brush, font and render hints come back
    // unchanged.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(AppTheme::withOpacity(colour, 0.12));
    painter.drawRoundedRect(QRectF(chip), AppTheme::chipRadius, AppTheme::chipRadius);
    const QRectF icon(chip.left() + Spacing::s1, chip.top() + (chip.height() - kChipIconSize) / 2.0,
                      kChipIconSize, kChipIconSize);
    AppIcons::paint(painter, chipIcon(state), icon, colour);
    painter.setFont(chipFont());
    painter.setPen(colour);
    // Only the left edge moves. The text is left-aligned and so ends one gap short of the right
    // edge, the gap sizeOf() counted.
    painter.drawText(chip.adjusted(Spacing::s1 + kChipIconSize + Spacing::s1, 0, 0, 0),
                     Qt::AlignVCenter | Qt::AlignLeft, textOf(state));
    painter.restore();
}

// A change of the outbox touches the chips whose state it changed only.
void OrderSyncChip::refresh()
{
    const State state = _states.stateOf(_orderId, _orderNumber);
    if (state == _state)
        return;
    _state = state;
    showState();
}

void OrderSyncChip::showState()
{
    setVisible(_state != ChipState::none);
    // Only a failed chip reacts to keys, so only that one takes focus. Set before the early
    // return, so that a chip going from failed to none gives it up.
    setFocusPolicy(_state == ChipState::failed ? Qt::StrongFocus : Qt::NoFocus);
    if (_state == ChipState::none)
        return;
    _icon->setPixmap(AppIcons::pixmap(chipIcon(_state), chipColour(_state), kChipIconSize));
    _text->setText(textOf(_state));
    setAccessibleName(_text->text());
    setCursor(_state == ChipState::failed ? Qt::PointingHandCursor : Qt::ArrowCursor);
    StyleRole::set(this, Style::Role::tint);
    StyleRole::setTone(this, _state == ChipState::failed ? Style::Tone::danger : Style::Tone::unsent);
    StyleRole::setTone(_text, _state == ChipState::failed ? Style::Tone::danger : Style::Tone::unsent);
}

void OrderSyncChip::mouseReleaseEvent(QMouseEvent *event)
{
    if (_state == ChipState::failed && event->button() == Qt::LeftButton) {
        // Returning without the base call leaves the event accepted, so the click does not go on
        // to the parent widget. In other states the base class ignores it and the parent gets it.
        showActions(_states.sync(), _orderId, _orderNumber);
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void OrderSyncChip::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (_state == ChipState::failed &&
        (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
        showActions(_states.sync(), _orderId, _orderNumber);
        return;
    }
    QWidget::keyPressEvent(event);
}

void OrderSyncChip::showActions(SyncController *sync, const QString &orderId,
                                const std::optional<QString> &orderNumber)
{
    Navigator::instance().openDialog(actionsDialog(sync, orderId, orderNumber));
}

OrderSyncStates::OrderSyncStates(SyncController *sync, QObject *parent) : QObject(parent), _sync(sync)
{
    // The signal names no order, so each connected chip looks up its own state. With no controller
    // nothing is emitted, and stateOf() answers none.
    if (_sync)
        _watch = _sync->bindableOutboxStatusByClient().addNotifier([this] { Q_EMIT changed(); });
}

OrderSyncChip::State OrderSyncStates::stateOf(const std::optional<QString> &orderId,
                                              const std::optional<QString> &orderNumber) const
{
    // hasChip() also guarantees that orderId holds a value, which the dereference below relies on.
    if (!_sync || !hasChip(orderId, orderNumber))
        return ChipState::none;
    return chipStateFrom(_sync->outboxStatusByClient().value(*orderId));
}

SyncController *OrderSyncStates::sync() const
{
    return _sync;
}
