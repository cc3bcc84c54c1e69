#include "features/admin/orders/widgets/order_sync_chip.h"

#include "gui/kit/dialog_parts.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/app_theme_accents.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/get.h"
#include "platform/guarded_zone.h"
#include "platform/navigator.h"
#include "sync/sync_controller.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

// Retry and Discard of one unsent order; each closes the dialog first.
QWidget *actionsDialog(const QString &orderId, const std::optional<QString> &orderNumber)
{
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

    const auto act = [dialog, orderId](QCoro::Task<void> (SyncController::*step)(QString)) {
        Navigator::instance().closeDialog(QVariant(), dialog);
        if (auto *sync = Get::maybeFind<SyncController>())
            GuardedZone::spawn((sync->*step)(orderId));
    };
    QObject::connect(discard, &QPushButton::clicked, dialog, [act] { act(&SyncController::voidOutboxOp); });
    QObject::connect(retry, &QPushButton::clicked, dialog,
                     [act] { act(&SyncController::retryFailedOutbox); });
    return dialog;
}

} // namespace

OrderSyncChip::OrderSyncChip(std::optional<QString> orderId, std::optional<QString> orderNumber,
                             QWidget *parent)
    : QWidget(parent), _orderId(orderId.value_or(QString())), _orderNumber(std::move(orderNumber)),
      _text(new QLabel(this))
{
    setObjectName(QStringLiteral("orderSyncChip"));
    setAttribute(Qt::WA_StyledBackground);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(Spacing::s1, 1, Spacing::s1, 1);
    row->setSpacing(Spacing::s1);
    _icon = new QLabel(this);
    row->addWidget(_icon);
    _text->setObjectName(QStringLiteral("orderSyncChipText"));
    _text->setFont(AppTheme::font(AppTheme::textSmall, QFont::DemiBold));
    row->addWidget(_text);
    if (!_orderId.isEmpty() && looksOffline(orderId, _orderNumber))
        _sync = Get::maybeFind<SyncController>();
    if (_sync)
        _watch = _sync->bindableOutboxStatusByClient().addNotifier([this] { refresh(); });
    refresh();
}

bool OrderSyncChip::looksOffline(const std::optional<QString> &orderId,
                                 const std::optional<QString> &orderNumber)
{
    return (orderId && orderId->startsWith(QLatin1String("dev-"))) ||
           (orderNumber && orderNumber->startsWith(QLatin1String("OFFLINE-")));
}

void OrderSyncChip::refresh()
{
    const std::optional<QString> status =
        _sync ? std::optional(_sync->outboxStatusByClient().value(_orderId)) : std::nullopt;
    _state = !status || status->isEmpty()         ? State::none
             : *status == QLatin1String("failed") ? State::failed
                                                  : State::pending;
    setVisible(_state != State::none);
    if (_state == State::none)
        return;
    const QColor colour = _state == State::failed ? AppTheme::errorRed : AppTheme::emberRed;
    _icon->setPixmap(
        AppIcons::pixmap(_state == State::failed ? AppIcon::errorCircle : AppIcon::cloudOutline, colour, 14));
    _text->setText(_state == State::failed ? QStringLiteral("Sync failed") : QStringLiteral("Not synced"));
    setAccessibleName(_text->text());
    setCursor(_state == State::failed ? Qt::PointingHandCursor : Qt::ArrowCursor);
    StyleRole::set(this, Style::Role::tint);
    StyleRole::setTone(this, _state == State::failed ? Style::Tone::danger : Style::Tone::unsent);
    StyleRole::setTone(_text, _state == State::failed ? Style::Tone::danger : Style::Tone::unsent);
}

void OrderSyncChip::mouseReleaseEvent(QMouseEvent *event)
{
    if (_state == State::failed && event->button() == Qt::LeftButton) {
        showActions();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void OrderSyncChip::showActions()
{
    Navigator::instance().openDialog(actionsDialog(_orderId, _orderNumber));
}
