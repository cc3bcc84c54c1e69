#include "gui/frame/sync_details_sheet.h"

#include "gui/kit/circular_progress.h"
#include "gui/kit/icon_view.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/style_role.h"
#include "sync/sync_controller.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

struct ModuleRow {
    const char *name;
    const char *label;
};
constexpr ModuleRow kModules[] = {
    {"menu", "Menu"}, {"orders", "Orders (last 3 days)"}, {"tables", "Tables"}, {"categories", "Categories"}};

QLabel *label(QWidget *parent, const QString &text, const QColor &colour,
              QFont::Weight weight = QFont::Normal, const QString &name = {})
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setFont(AppTheme::font(AppTheme::textBody, weight));
    l->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::css(colour)));
    return l;
}

// One label-and-count row; the count sits in a pill tinted with its colour.
QWidget *countRow(QWidget *parent, const QString &text, int count, const QColor &colour, const QString &name)
{
    auto *row = new QWidget(parent);
    row->setObjectName(name);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 4, 0, 4);
    layout->addWidget(label(row, text, AppTheme::nearBlack), 1);
    auto *pill = label(row, QString::number(count), colour, QFont::Bold, QStringLiteral("count"));
    pill->setStyleSheet(QStringLiteral("color: %1; background: %2; border-radius: 10px; padding: 2px 10px;")
                            .arg(AppTheme::css(colour), AppTheme::css(AppTheme::withOpacity(colour, 0.12))));
    layout->addWidget(pill);
    return row;
}

} // namespace

QString SyncDetailsSheet::fmt(const std::optional<QDateTime> &time)
{
    if (!time)
        return QStringLiteral("Never");
    return QLocale(QLocale::English, QLocale::UnitedStates)
        .toString(time->toLocalTime(), QStringLiteral("dd/MM/yyyy  hh:mm AP"));
}

QString SyncDetailsSheet::localStoreFaultText()
{
    return QStringLiteral(
        "This computer's local database cannot be written. Bills the server has accepted are "
        "safe; check the free disk space and the database file's permissions.");
}

SyncDetailsSheet::SyncDetailsSheet(SyncController *controller, QWidget *parent)
    : QWidget(parent), _controller(controller), _rows(new QVBoxLayout)
{
    setObjectName(QStringLiteral("syncDetailsSheet"));
    setAttribute(Qt::WA_StyledBackground);
    StyleRole::set(this, QStringLiteral("sheet"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 10, 20, 20);
    auto *handle = new QFrame(this);
    handle->setFixedSize(40, 4);
    handle->setStyleSheet(
        QStringLiteral("background: %1; border-radius: 2px;").arg(AppTheme::css(AppTheme::lightGrey)));
    column->addWidget(handle, 0, Qt::AlignHCenter);
    column->addSpacing(10);
    column->addLayout(_rows);
    const auto again = [this] { rebuild(); };
    _notifiers.push_back(_controller->bindableStatus().addNotifier(again));
    _notifiers.push_back(_controller->bindablePendingOutboxCount().addNotifier(again));
    _notifiers.push_back(_controller->bindableFailedOutboxCount().addNotifier(again));
    _notifiers.push_back(_controller->bindableModuleCounts().addNotifier(again));
    _notifiers.push_back(_controller->bindableLastSyncAt().addNotifier(again));
    _notifiers.push_back(_controller->bindableLocalStoreWritable().addNotifier(again));
    rebuild();
}

void SyncDetailsSheet::rebuild()
{
    if (!_controller)
        return; // the last figures stay until the sheet is closed
    while (QLayoutItem *item = _rows->takeAt(0)) {
        if (QWidget *w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
    auto *host = new QWidget(this);
    auto *column = new QVBoxLayout(host);
    column->setContentsMargins(0, 0, 0, 0);

    const SyncStatus status = _controller->status();
    auto *head = new QHBoxLayout;
    head->addWidget(new IconView(AppIcon::sync, AppTheme::primary, 20, host));
    head->addWidget(label(host, QStringLiteral("Sync status"), AppTheme::nearBlack, QFont::Bold), 1);
    QString statusText;
    QColor statusColour;
    switch (status) {
    case SyncStatus::synced:
        statusText = QStringLiteral("Synced");
        statusColour = AppTheme::green;
        break;
    case SyncStatus::partiallySynced:
        statusText = QStringLiteral("Partially synced");
        statusColour = AppTheme::orange;
        break;
    case SyncStatus::offline:
        statusText = QStringLiteral("Offline");
        statusColour = AppTheme::errorRed;
        break;
    case SyncStatus::syncing:
        statusText = QStringLiteral("Syncing\u2026");
        statusColour = AppTheme::primary;
        break;
    }
    head->addWidget(label(host, statusText, statusColour, QFont::DemiBold, QStringLiteral("syncStatusText")));
    column->addLayout(head);
    column->addWidget(label(host, QStringLiteral("Last synced: ") + fmt(_controller->lastSyncAt()),
                            AppTheme::greyText, QFont::Normal, QStringLiteral("syncLastSynced")));

    const ModuleCounts counts = _controller->moduleCounts();
    if (counts.isEmpty()) {
        column->addWidget(label(host, QStringLiteral("No data synced yet."), AppTheme::greyText,
                                QFont::Normal, QStringLiteral("syncNoData")));
    } else {
        for (const ModuleRow &m : kModules) {
            const QString name = QString::fromLatin1(m.name);
            if (counts.contains(name))
                column->addWidget(countRow(host, QString::fromUtf8(m.label), counts.value(name),
                                           AppTheme::primary, QStringLiteral("syncModule_") + name));
        }
    }
    const int pending = _controller->pendingOutboxCount();
    const int failed = _controller->failedOutboxCount();
    if (pending > 0 || failed > 0) {
        auto *line = new QFrame(host);
        line->setFrameShape(QFrame::HLine);
        column->addWidget(line);
        column->addWidget(countRow(host, QStringLiteral("Waiting to upload"), pending,
                                   pending > 0 ? AppTheme::orange : AppTheme::primary,
                                   QStringLiteral("syncWaiting")));
        column->addWidget(countRow(host, QStringLiteral("Failed to sync"), failed,
                                   failed > 0 ? AppTheme::errorRed : AppTheme::primary,
                                   QStringLiteral("syncFailed")));
    }
    if (!_controller->localStoreWritable()) {
        auto *fault = label(host, localStoreFaultText(), AppTheme::errorRed, QFont::DemiBold,
                            QStringLiteral("syncLocalStoreFault"));
        fault->setWordWrap(true);
        column->addWidget(fault);
    }
    column->addSpacing(8);
    const bool syncing = status == SyncStatus::syncing;
    auto *button =
        new QPushButton(syncing ? QStringLiteral("Syncing\u2026") : QStringLiteral("Sync now"), host);
    button->setObjectName(QStringLiteral("syncNowButton"));
    button->setEnabled(!syncing);
    button->setMinimumHeight(44);
    button->setIcon(AppIcons::icon(AppIcon::sync, AppTheme::white));
    button->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: white; border: none; border-radius: 10px;"
                       " font-weight: bold; } QPushButton:disabled { background: %2; }")
            .arg(AppTheme::css(AppTheme::primary),
                 AppTheme::css(AppTheme::withOpacity(AppTheme::primary, 0.6))));
    if (syncing) {
        button->setIcon(QIcon());
        auto *ring = new CircularProgress(AppTheme::white, 16, 2.0, button);
        ring->move(14, 14);
    }
    connect(button, &QPushButton::clicked, this, [this] {
        if (_controller)
            (void)_controller->forceSyncAll();
    });
    column->addWidget(button);
    _rows->addWidget(host);
    // The rows changed: whoever placed the sheet measures it again.
    updateGeometry();
}
