/*
 * Turns an upward wheel step at the top, or F5, into one run of the refresh callback. Both inputs
 * go through pull(), which drops the request while _refreshing is set and otherwise spawns run().
 * That coroutine sets the flag, shows the indicator over the viewport's top edge, awaits the
 * callback and undoes both.
 */
#include "features/admin/review/view/pull_refresh_area.h"

#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/dev_log.h"
#include "platform/guarded_zone.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QScrollBar>
#include <QWheelEvent>

PullRefreshArea::PullRefreshArea(QWidget *body, Refresh refresh, QWidget *parent)
    : QScrollArea(parent), _refresh(std::move(refresh)), _indicator(new QLabel(this))
{
    setObjectName(QStringLiteral("pullRefreshArea"));
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    setWidget(body);
    _indicator->setObjectName(QStringLiteral("refreshIndicator"));
    _indicator->setAlignment(Qt::AlignCenter);
    _indicator->setFixedHeight(28);
    StyleRole::set(_indicator, Style::Role::surface);
    StyleRole::setTone(_indicator, Style::Tone::primary);
    _indicator->setPixmap(AppIcons::pixmap(AppIcon::refresh, AppTheme::primary, 20, devicePixelRatioF()));
    _indicator->hide();
}

void PullRefreshArea::pull()
{
    if (_refreshing || !_refresh)
        return;
    GuardedZone::spawn(run());
}

QCoro::Task<void> PullRefreshArea::run()
{
    // The area can be destroyed while the refresh is awaited, so members are touched afterwards
    // only if this pointer still holds.
    QPointer<PullRefreshArea> self(this);
    _refreshing = true;
    _indicator->setGeometry(0, 0, viewport()->width(), _indicator->height());
    _indicator->show();
    _indicator->raise();
    // A failure is caught here so that the lines below still clear _refreshing; otherwise no later
    // pull would start.
    try {
        co_await _refresh();
    } catch (...) {
        devLog(QStringLiteral("⚠️ Refresh failed"));
    }
    if (!self)
        co_return;
    _refreshing = false;
    _indicator->hide();
}

bool PullRefreshArea::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::Wheel) {
        const auto *wheel = static_cast<QWheelEvent *>(event);
        // Content shorter than the viewport has value and minimum equal, so it can be pulled too.
        if (wheel->angleDelta().y() > 0 && verticalScrollBar()->value() == verticalScrollBar()->minimum())
            pull();
    }
    return QScrollArea::viewportEvent(event);
}

void PullRefreshArea::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F5) {
        pull();
        return;
    }
    QScrollArea::keyPressEvent(event);
}
