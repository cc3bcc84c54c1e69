#include "features/tunzo_user/view/user_notification_screen.h"

#include "features/tunzo_user/controller/notification_controller.h"
#include "features/tunzo_user/widgets/guest_screen_bar.h"
#include "features/tunzo_user/widgets/notification_card.h"
#include "gui/kit/app_desktop_pagination.h"
#include "gui/kit/icon_view.h"
#include "gui/kit/plain_scroll_area.h"
#include "gui/kit/pull_to_refresh.h"
#include "gui/kit/widget_retiring.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "platform/guarded_zone.h"
#include "platform/next_paint.h"
#include "platform/translator.h"

#include <QLabel>
#include <QVBoxLayout>

namespace
{

QWidget *emptyView(QWidget *parent)
{
    auto *box = new QWidget(parent);
    box->setObjectName(QStringLiteral("notificationsEmpty"));
    auto *column = new QVBoxLayout(box);
    column->addStretch(1);
    column->addWidget(new IconView(AppIcon::bellOff, AppTheme::withOpacity(AppTheme::grey, 0.5), 80, box), 0,
                      Qt::AlignHCenter);
    auto *text = new QLabel(trKey(QStringLiteral("noNotifications")), box);
    text->setTextFormat(Qt::PlainText);
    text->setFont(AppTheme::font(AppTheme::textTitle, QFont::Medium));
    StyleRole::set(text, Style::Role::hint);
    column->addWidget(text, 0, Qt::AlignHCenter);
    column->addStretch(1);
    return box;
}

QCoro::Task<> refreshOf(QPointer<NotificationController> controller)
{
    if (controller)
        co_await controller->refreshAll();
}

} // namespace

UserNotificationScreen::UserNotificationScreen(NotificationController &notifications, const GuestReach &reach,
                                               QWidget *parent)
    : QWidget(parent), _controller(&notifications)
{
    setObjectName(QStringLiteral("userNotificationScreen"));
    StyleRole::set(this, Style::Role::page);
    _column = new QVBoxLayout(this);
    _column->setContentsMargins(0, 0, 0, 0);
    _column->setSpacing(0);
    _column->addWidget(guestScreenBar(reach, trKey(QStringLiteral("notifications")), this));

    NotificationController *c = _controller;
    _notifiers.push_back(c->notifications.addNotifier([this] { rebuildList(); }));
    _notifiers.push_back(c->isLoading.addNotifier([this] { rebuildList(); }));
    _notifiers.push_back(c->totalPages.addNotifier([this] { rebuildPager(); }));
    _notifiers.push_back(c->currentPage.addNotifier([this] { rebuildPager(); }));
    _notifiers.push_back(c->totalNotifications.addNotifier([this] { rebuildPager(); }));
    _notifiers.push_back(c->limit.addNotifier([this] { rebuildPager(); }));
    rebuildList();
    rebuildPager();
    NextPaint::watch(this, [c = QPointer<NotificationController>(c)] {
        if (c)
            GuardedZone::spawn(c->refreshAll());
    });
}

void UserNotificationScreen::rebuildList()
{
    QWidget *next = nullptr;
    if (!_controller || _controller->isLoading.value())
        next =
            guestLoadingView(QStringLiteral("notificationsLoading"), trKey(QStringLiteral("notifications")));
    else if (_controller->notifications.value().isEmpty())
        next = emptyView(this);
    else
        next = buildCards();
    replaceWidgetLater(_column, _list, next);
    _column->setStretchFactor(next, 1);
}

QWidget *UserNotificationScreen::buildCards()
{
    auto *cards = new QWidget;
    cards->setObjectName(QStringLiteral("notificationList"));
    auto *column = new QVBoxLayout(cards);
    column->setContentsMargins(Spacing::s4, Spacing::s4, Spacing::s4, Spacing::s4);
    column->setSpacing(10);
    QPointer<NotificationController> c = _controller;
    for (const NotificationItem &item : _controller->notifications.value()) {
        const QString id = item.id.value_or(QString());
        column->addWidget(new NotificationCard(
            item,
            [c, id] {
                if (c)
                    GuardedZone::spawn(c->markAsRead(id));
            },
            [c, id] {
                if (c)
                    GuardedZone::spawn(c->deleteNotification(id));
            },
            cards));
    }
    column->addStretch(1);
    QScrollArea *scroll = plainScrollArea(guestReadableColumn(cards));
    return new PullToRefresh({.child = scroll, .onRefresh = [c] { return refreshOf(c); }}, this);
}

void UserNotificationScreen::rebuildPager()
{
    QWidget *next = nullptr;
    if (_controller && _controller->totalPages.value() > 1) {
        QPointer<NotificationController> c = _controller;
        auto *pager = new CommonPaginationWidget({.totalPageCount = _controller->totalPages.value(),
                                                  .currentPage = _controller->currentPage.value(),
                                                  .totalItemCount = _controller->totalNotifications.value(),
                                                  .pageSize = _controller->limit.value(),
                                                  .onPageChanged =
                                                      [c](int page) {
                                                          if (c)
                                                              c->onPageChanged(page);
                                                      }},
                                                 this);
        pager->setObjectName(QStringLiteral("notificationsPagination"));
        next = pager;
    }
    if (_pager)
        retireLater(_pager);
    _pager = next;
    if (_pager)
        _column->addWidget(_pager);
}
