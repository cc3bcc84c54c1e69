/*
 * Shows the synchronisation state as an icon or a spinner, with a small badge counting records not
 * yet uploaded, and opens the details sheet on a tap. The constructor looks up the controller and
 * subscribes refresh to the properties the icon and badge depend on. refresh sets the child
 * widgets and tooltip, then requests a repaint, in which paintEvent works out the badge from the
 * controller's current counts.
 */
#include "gui/frame/sync_icon_widget.h"

#include "gui/frame/sync_details_sheet.h"
#include "gui/kit/circular_progress.h"
#include "gui/kit/icon_view.h"
#include "gui/theme/app_theme.h"
#include "platform/get.h"
#include "platform/navigator.h"
#include "platform/translator.h"
#include "sync/sync_controller.h"

#include <QHBoxLayout>
#include <QPainter>

SyncIconWidget::SyncIconWidget(QWidget *parent)
    : HoverWidget(parent), _controller(Get::maybeFind<SyncController>()),
      _icon(new IconView(AppIcon::cloudDone, AppTheme::green, 24, this)),
      _spinner(new CircularProgress(AppTheme::primary, 18, 2.0, this))
{
    setObjectName(QStringLiteral("syncIcon"));
    setAccessibleName(trKey(QStringLiteral("sync")));
    setFixedSize(40, 40);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Icon and spinner share the row, but refresh shows one at a time; a hidden widget takes no
    // room in the layout, so the visible one is centred.
    layout->addWidget(_icon, 0, Qt::AlignCenter);
    layout->addWidget(_spinner, 0, Qt::AlignCenter);
    if (!_controller) {
        // The synchronisation controller is registered first at start; a page built without it has no icon.
        hide();
        return;
    }
    setOnTap([this] { showSyncSheet(); });
    const auto again = [this] { refresh(); };
    // The notifiers are kept because destroying one ends its subscription.
    _notifiers.push_back(_controller->bindableShownStatus().addNotifier(again));
    _notifiers.push_back(_controller->bindablePendingOutboxCount().addNotifier(again));
    _notifiers.push_back(_controller->bindableFailedOutboxCount().addNotifier(again));
    _notifiers.push_back(_controller->bindableLocalStoreFault().addNotifier(again));
    refresh();
}

QString SyncIconWidget::badgeTextFor(int pending, int failed)
{
    // Both kinds count together: 4 pending and 5 failed give "9", 6 and 4 give "9+".
    const int n = pending + failed;
    if (n <= 0)
        return {};
    return n <= 9 ? QString::number(n) : QStringLiteral("9+");
}

QString SyncIconWidget::badgeText() const
{
    if (!_controller || _controller->shownStatus() == SyncStatus::syncing)
        return {};
    return badgeTextFor(_controller->pendingOutboxCount(), _controller->failedOutboxCount());
}

QColor SyncIconWidget::badgeColour() const
{
    // One failed record is enough for red, however many are merely pending.
    return _controller && _controller->failedOutboxCount() > 0 ? AppTheme::errorRed : AppTheme::orange;
}

void SyncIconWidget::refresh()
{
    if (!_controller) {
        hide();
        return;
    }
    const SyncStatus status = _controller->shownStatus();
    _spinner->setVisible(status == SyncStatus::syncing);
    _icon->setVisible(status != SyncStatus::syncing);
    switch (status) {
    case SyncStatus::synced:
        _icon->setIcon(AppIcon::cloudDone);
        _icon->setColour(AppTheme::green);
        setToolTip(trKey(QStringLiteral("invSynced")));
        break;
    case SyncStatus::partiallySynced:
        _icon->setIcon(AppIcon::cloudOutline);
        _icon->setColour(AppTheme::orange);
        setToolTip(trKey(QStringLiteral("syncPartial")));
        break;
    case SyncStatus::offline:
        _icon->setIcon(AppIcon::cloudOff);
        _icon->setColour(AppTheme::errorRed);
        setToolTip(trKey(QStringLiteral("invOffline")));
        break;
    case SyncStatus::syncing:
        // Clears the tooltip of the previous state, which would otherwise remain during the run.
        setToolTip(QString());
        break;
    }
    // Must follow the switch, since it overrides the icon, colour and tooltip just set: even a
    // synced state shows the warning while the local store can't be written.
    if (!_controller->localStoreWritable() && status != SyncStatus::syncing) {
        _icon->setIcon(AppIcon::warning);
        _icon->setColour(AppTheme::errorRed);
        setToolTip(SyncDetailsSheet::localStoreFaultText(_controller->localStoreFault()));
    }
    // The badge is painted by this widget, so a changed count shows only after a repaint.
    update();
}

void SyncIconWidget::paintEvent(QPaintEvent *)
{
    const QString text = badgeText();
    if (text.isEmpty())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QFont f = AppTheme::font(AppTheme::textMicro, QFont::Bold);
    p.setFont(f);
    // Leaves 4 pixels on each side of the text but never goes under 16: text 6 wide gives 16, text
    // 12 wide gives 20. The pill is anchored to the right edge and grows leftwards.
    const int w = std::max(16, QFontMetrics(f).horizontalAdvance(text) + 8);
    const QRectF pill(width() - w, 1, w, 14);
    p.setPen(Qt::NoPen);
    p.setBrush(badgeColour());
    p.drawRoundedRect(pill, 7, 7);
    p.setPen(AppTheme::white);
    p.drawText(pill, Qt::AlignCenter, text);
}

void SyncIconWidget::showSyncSheet()
{
    if (!_controller)
        return;
    Navigator::instance().openBottomSheet(new SyncDetailsSheet(_controller));
}
