/*
 * Shows the state of synchronisation and lets the user start a run. The constructor builds the
 * lasting parts (handle, scroll area, button) and subscribes to the controller's properties; each
 * change then calls rebuild, which throws the rows away and makes them again from the controller's
 * current values. reasonText supplies the line explaining a failure, and showSyncing switches the
 * button between ready and busy. The controller is held weakly, so the sheet may outlive it and
 * then keeps its last figures.
 */
#include "gui/frame/sync_details_sheet.h"

#include "gui/kit/circular_progress.h"
#include "gui/kit/icon_view.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/translator.h"
#include "sync/sync_controller.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace
{

// Pairs a part's internal name, as the controller reports it, with the words shown to the user.
// The names are matched exactly, so they must stay equal to the controller's.
struct ModuleRow {
    const char *name;
    const char *label;
};
// The parts whose records are counted, in the order the sheet lists them.
constexpr ModuleRow kModules[] = {
    {"menu", "Menu"}, {"orders", "Orders (last 3 days)"}, {"tables", "Tables"}, {"categories", "Categories"}};
// What the user reads for each part of a synchronisation run that can fail.
constexpr ModuleRow kParts[] = {{"outbox", "Uploads"},           {"inventory", "Stock totals"},
                                {"analytics", "Analytics"},      {"tables", "Tables"},
                                {"categories", "Categories"},    {"menu", "Menu"},
                                {"banners", "Banners"},          {"settings", "Settings"},
                                {"user_specific", "Guest data"}, {"admin_orders", "Orders (last 3 days)"},
                                {"feedback", "Feedback"}};

// Looks the name up in kParts: "outbox" gives "Uploads". A name without an entry is returned
// unchanged, so a new part still appears in the reason, only under its internal name.
QString partLabel(const QString &name)
{
    for (const ModuleRow &part : kParts)
        if (name == QLatin1String(part.name))
            return QString::fromUtf8(part.label);
    return name;
}

// A line of the sheet in the theme's tone `tone` ("text", "neutral", "success" ...).
QLabel *label(QWidget *parent, const QString &text, Style::Tone tone, QFont::Weight weight = QFont::Normal,
              const QString &name = {})
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setFont(AppTheme::font(AppTheme::textBody, weight));
    StyleRole::setTone(l, tone);
    return l;
}

// One label-and-count row; the count sits in a pill tinted with its tone.
QWidget *countRow(QWidget *parent, const QString &text, const QString &count, Style::Tone tone,
                  const QString &name)
{
    auto *row = new QWidget(parent);
    row->setObjectName(name);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, Spacing::s1, 0, Spacing::s1);
    layout->addWidget(label(row, text, Style::Tone::text), 1);
    // The text label before it has the stretch, so the pill keeps its own width at the right edge.
    // Its object name is the same in every row; the row's name tells them apart.
    auto *pill = label(row, count, tone, QFont::Bold, QStringLiteral("count"));
    StyleRole::set(pill, Style::Role::tint);
    layout->addWidget(pill);
    return row;
}

// The rows' scroll area: it asks for the rows' whole height, so the sheet opens as tall as they are; on a
// window too short for them the rows scroll instead of being squeezed over one another.
class SyncRowsScroll : public QScrollArea
{
public:
    using QScrollArea::QScrollArea;
    QSize sizeHint() const override
    {
        // The frame's width counts on both sides. Without this override QScrollArea would give its
        // own bounded hint, and a long list would open in a sheet shorter than its rows.
        const int frame = 2 * frameWidth();
        return widget() ? widget()->sizeHint() + QSize(frame, frame) : QScrollArea::sizeHint();
    }

protected:
    // The rows were laid out anew (rows added or shown): the scroll area and the sheet around it measure
    // again, so whoever placed the sheet gives it the rows' new height.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // QScrollArea installs itself as event filter on the widget given to setWidget, so no
        // extra installEventFilter call is needed. A LayoutRequest arrives there when the rows'
        // layout has been invalidated.
        if (watched == widget() && event->type() == QEvent::LayoutRequest) {
            updateGeometry();
            if (parentWidget())
                parentWidget()->updateGeometry();
        }
        // The base class must still see the event, as it resizes the inner widget itself.
        return QScrollArea::eventFilter(watched, event);
    }
};

} // namespace

QString SyncDetailsSheet::fmt(const std::optional<QDateTime> &time)
{
    if (!time)
        return QStringLiteral("Never");
    // The locale is fixed, so the AM and PM marks don't change with the system's language. With AP
    // in the pattern hh counts to 12: 14:30 local time reads "02:30 PM".
    return QLocale(QLocale::English, QLocale::UnitedStates)
        .toString(time->toLocalTime(), QStringLiteral("dd/MM/yyyy  hh:mm AP"));
}

QString SyncDetailsSheet::localStoreFaultText(LocalStoreFault fault)
{
    // `none` leaves the switch and reaches the empty text below, as would a value without a case.
    switch (fault) {
    case LocalStoreFault::none:
        break;
    case LocalStoreFault::notWritable:
        return trKey(QStringLiteral("syncLocalStoreFault"));
    case LocalStoreFault::diskFull:
        return trKey(QStringLiteral("syncDiskFull"));
    }
    return {};
}

// `controller` must not be null here: the subscriptions below use it unchecked, and the later null
// checks only cover its end during the sheet's life. _rows starts without a parent and gets its
// owner when it is set on the inner widget.
SyncDetailsSheet::SyncDetailsSheet(SyncController *controller, QWidget *parent)
    : QWidget(parent), _controller(controller), _rows(new QVBoxLayout)
{
    setObjectName(QStringLiteral("syncDetailsSheet"));
    setAttribute(Qt::WA_StyledBackground);
    StyleRole::set(this, Style::Role::sheet);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(Spacing::s5, Spacing::s2, Spacing::s5, Spacing::s5);
    auto *handle = new QFrame(this);
    handle->setFixedSize(40, 4);
    StyleRole::set(handle, Style::Role::handle);
    column->addWidget(handle, 0, Qt::AlignHCenter);
    column->addSpacing(Spacing::s2);
    auto *rows = new QWidget;
    rows->setObjectName(QStringLiteral("syncRows"));
    // The layout has to be on the widget before setWidget is called, as QScrollArea requires.
    // setWidget then takes ownership of `rows`, which is created without a parent.
    rows->setLayout(_rows);
    _rows->setContentsMargins(0, 0, 0, 0);
    _scroll = new SyncRowsScroll(this);
    _scroll->setObjectName(QStringLiteral("syncRowsScroll"));
    StyleRole::set(_scroll, Style::Role::bare);
    _scroll->setFrameShape(QFrame::NoFrame);
    _scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _scroll->setWidgetResizable(true);
    _scroll->setWidget(rows);
    // The stretch gives spare height to the rows; on a short window they give way first, and the
    // button below stays in reach.
    column->addWidget(_scroll, 1);
    column->addSpacing(Spacing::s2);
    _syncNow = new QPushButton(this);
    _syncNow->setObjectName(QStringLiteral("syncNowButton"));
    _syncNow->setMinimumHeight(44);
    StyleRole::set(_syncNow, Style::Role::primary);
    // The button outlives a destroyed controller, so a click then does nothing. The result is
    // dropped on purpose: progress comes back through the properties watched below.
    connect(_syncNow, &QPushButton::clicked, this, [this] {
        if (_controller)
            (void)_controller->forceSyncAll();
    });
    column->addWidget(_syncNow);
    // A QPropertyNotifier ends its subscription when destroyed, so each must be kept in
    // _notifiers; dropping the return value would silence it at once. The sheet's end releases
    // them all, so `this` isn't called afterwards. A figure newly shown by rebuild needs its
    // property added here too.
    const auto again = [this] { rebuild(); };
    _notifiers.push_back(_controller->bindableShownStatus().addNotifier(again));
    _notifiers.push_back(_controller->bindablePendingModules().addNotifier(again));
    _notifiers.push_back(_controller->bindableIsOnline().addNotifier(again));
    _notifiers.push_back(_controller->bindableBackendReached().addNotifier(again));
    _notifiers.push_back(_controller->bindablePendingOutboxCount().addNotifier(again));
    _notifiers.push_back(_controller->bindableFailedOutboxCount().addNotifier(again));
    _notifiers.push_back(_controller->bindableModuleCounts().addNotifier(again));
    _notifiers.push_back(_controller->bindableLastSyncAt().addNotifier(again));
    _notifiers.push_back(_controller->bindableLocalStoreFault().addNotifier(again));
    _notifiers.push_back(_controller->bindableWaitsForAnotherCopy().addNotifier(again));
    // addNotifier reports later changes only, so the first rows have to be built by hand.
    rebuild();
}

void SyncDetailsSheet::rebuild()
{
    if (!_controller)
        return; // the last figures stay until the sheet is closed
    // takeAt hands the item to the caller, who must delete it; the widget inside is separate.
    // Hiding comes first because deleteLater waits for the event loop, and until then the old rows
    // would show beside the new ones.
    while (QLayoutItem *item = _rows->takeAt(0)) {
        if (QWidget *w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
    // All rows live in one host widget, so the next rebuild clears them by removing a single item,
    // and their labels are destroyed along with it.
    auto *host = new QWidget(this);
    auto *column = new QVBoxLayout(host);
    column->setContentsMargins(0, 0, 0, 0);

    const SyncStatus status = _controller->shownStatus();
    auto *head = new QHBoxLayout;
    head->addWidget(new IconView(AppIcon::sync, AppTheme::primary, 20, host));
    head->addWidget(label(host, QStringLiteral("Sync status"), Style::Tone::text, QFont::Bold), 1);
    QString statusText;
    Style::Tone statusTone = Style::Tone::none;
    switch (status) {
    case SyncStatus::synced:
        statusText = QStringLiteral("Synced");
        statusTone = Style::Tone::success;
        break;
    case SyncStatus::partiallySynced:
        statusText = QStringLiteral("Partially synced");
        statusTone = Style::Tone::warning;
        break;
    case SyncStatus::offline:
        statusText = QStringLiteral("Offline");
        statusTone = Style::Tone::danger;
        break;
    case SyncStatus::syncing:
        statusText = QStringLiteral("Syncing\u2026");
        statusTone = Style::Tone::primary;
        break;
    }
    head->addWidget(label(host, statusText, statusTone, QFont::DemiBold, QStringLiteral("syncStatusText")));
    column->addLayout(head);
    column->addWidget(label(host, QStringLiteral("Last synced: ") + fmt(_controller->lastSyncAt()),
                            Style::Tone::neutral, QFont::Normal, QStringLiteral("syncLastSynced")));

    if (const QString reason = reasonText(); !reason.isEmpty()) {
        auto *why = label(host, reason, Style::Tone::danger, QFont::DemiBold, QStringLiteral("syncReason"));
        why->setWordWrap(true);
        column->addWidget(why);
    }

    // Every counted part, also before its first refresh, so the sheet never reads as if only one was synced.
    const ModuleCounts counts = _controller->moduleCounts();
    // An empty result adds this line, but the rows below still follow, each with a dash.
    if (counts.isEmpty())
        column->addWidget(label(host, QStringLiteral("No data synced yet."), Style::Tone::neutral,
                                QFont::Normal, QStringLiteral("syncNoData")));
    for (const ModuleRow &m : kModules) {
        const QString name = QString::fromLatin1(m.name);
        // Presence is tested apart from the value: a part counted with no records shows "0", while
        // one not yet counted shows a dash in the neutral tone.
        const bool counted = counts.contains(name);
        column->addWidget(countRow(host, QString::fromUtf8(m.label),
                                   counted ? QString::number(counts.value(name)) : QStringLiteral("\u2014"),
                                   counted ? Style::Tone::primary : Style::Tone::neutral,
                                   QStringLiteral("syncModule_") + name));
    }
    const int pending = _controller->pendingOutboxCount();
    const int failed = _controller->failedOutboxCount();
    // Either figure brings in both rows. With 3 pending and 0 failed, "Waiting to upload" shows 3
    // as a warning and "Failed to sync" shows 0 in the primary tone.
    if (pending > 0 || failed > 0) {
        auto *line = new QFrame(host);
        line->setFrameShape(QFrame::HLine);
        column->addWidget(line);
        column->addWidget(countRow(host, QStringLiteral("Waiting to upload"), QString::number(pending),
                                   pending > 0 ? Style::Tone::warning : Style::Tone::primary,
                                   QStringLiteral("syncWaiting")));
        column->addWidget(countRow(host, QStringLiteral("Failed to sync"), QString::number(failed),
                                   failed > 0 ? Style::Tone::danger : Style::Tone::primary,
                                   QStringLiteral("syncFailed")));
    }
    if (_controller->waitsForAnotherCopy()) {
        auto *other = label(host, trKey(QStringLiteral("syncWaitsForAnotherCopy")), Style::Tone::warning,
                            QFont::DemiBold, QStringLiteral("syncWaitsForAnotherCopy"));
        other->setWordWrap(true);
        column->addWidget(other);
    }
    if (!_controller->localStoreWritable()) {
        auto *fault = label(host, localStoreFaultText(_controller->localStoreFault()), Style::Tone::danger,
                            QFont::DemiBold, QStringLiteral("syncLocalStoreFault"));
        fault->setWordWrap(true);
        column->addWidget(fault);
    }
    // The button is outside the host and survives the rebuild, so its state has to be brought in
    // line separately.
    showSyncing(status == SyncStatus::syncing);
    _rows->addWidget(host);
    // The rows changed: whoever placed the sheet measures it again.
    _scroll->updateGeometry();
    updateGeometry();
}

// Checks from the widest cause to the narrowest and returns the first that holds: without a
// network neither the server nor any part is mentioned. If the pending modules are "outbox" and
// "menu", the text is "Not synced: Uploads, Menu". During a run it is empty, as the outcome is
// still open.
QString SyncDetailsSheet::reasonText() const
{
    if (!_controller || _controller->shownStatus() == SyncStatus::syncing)
        return {};
    if (!_controller->isOnline())
        return QStringLiteral("No network connection.");
    if (!_controller->backendReached())
        return QStringLiteral("The server could not be reached.");
    QStringList parts;
    for (const QString &name : _controller->pendingModules())
        parts << partLabel(name);
    if (parts.isEmpty())
        return {};
    return QStringLiteral("Not synced: ") + parts.join(QStringLiteral(", "));
}

// May be called repeatedly with the same value, as rebuild does: the ring is created only when
// missing and removed only when present.
void SyncDetailsSheet::showSyncing(bool syncing)
{
    _syncNow->setText(syncing ? QStringLiteral("Syncing\u2026") : QStringLiteral("Sync now"));
    _syncNow->setEnabled(!syncing);
    StyleRole::setState(_syncNow, Style::State::busy, syncing);
    // The button's child list is the only record of the ring; there is no member to keep in step.
    auto *ring = _syncNow->findChild<CircularProgress *>();
    if (syncing && !ring) {
        ring = new CircularProgress(AppTheme::white, 16, 2.0, _syncNow);
        // Centres the ring vertically at the button's minimum height: (44 - 16) / 2 = 14. The
        // position is fixed and doesn't follow a taller button.
        ring->move(14, 14);
        // A child added to a parent that is already visible stays hidden until shown.
        ring->show();
    } else if (!syncing && ring) {
        // Deleted at once rather than with deleteLater, so the next findChild can't return a ring
        // that is on its way out.
        delete ring;
    }
    // The icon gives way to the ring while busy.
    _syncNow->setIcon(syncing ? QIcon() : AppIcons::icon(AppIcon::sync, AppTheme::white));
}
