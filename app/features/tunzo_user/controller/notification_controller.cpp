/*
 * Loads, shows and changes a guest's notifications through coroutines that share the controller's
 * bindable properties. A load first shows the cached copy, then asks the backend if the sync
 * controller is online, and stores that answer for the next start. Marking as read and deleting go
 * to the backend and, once accepted, load the unread count again instead of counting locally. The
 * controller may be destroyed during a wait, so each coroutine holds a QPointer to it and checks
 * that before touching members again.
 */
#include "features/tunzo_user/controller/notification_controller.h"

#include "core/models/common_response.h"
#include "core/models/response_model/notifications/count_notification.h"
#include "platform/dev_log.h"
#include "platform/exception_text.h"
#include "platform/get.h"
#include "platform/guarded_zone.h"
#include "platform/translator.h"
#include "platform/user_feedback.h"
#include "services/local_db_service/local_database_service.h"
#include "services/network/api_service.h"
#include "services/network/dio_client.h"
#include "services/network/error_handler.h"
#include "services/storage_service/storage_service.h"
#include "session/session_state.h"
#include "sync/sync_controller.h"

#include <QPointer>
#include <QTimer>

namespace
{

constexpr int kDeletedMessageSeconds = 2;

// The stored mobile number; none when there is none or it is empty.
std::optional<QString> storedMobile()
{
    const std::optional<QString> mobile = StorageService().userMobile();
    if (!mobile || mobile->trimmed().isEmpty())
        return std::nullopt;
    // Only the test trims; the number is returned as stored, and that same text serves as cache
    // key and request argument.
    return mobile;
}

// Staff mode: the admin home is there and the program was not started for a guest.
bool isStaffMode()
{
    const SessionState &session = SessionState::instance();
    return session.hasAdminHome() && !session.isCustomerMode();
}

int unreadOf(const CountNotificationResponce &answer)
{
    // An answer without data or without a count reads as 0 unread.
    return answer.data ? answer.data->unreadCount.value_or(0) : 0;
}

void setNoticesSyncStatus(SyncController *sync, SyncStatus status)
{
    // The sync controller is optional, so the null test sits here and the callers can report a
    // status without one.
    if (sync)
        sync->setStatus(status);
}

} // namespace

NotificationController::NotificationController(QObject *parent) : NotificationController(Options{}, parent) {}

// The reference _api is bound once, so an ApiService passed in the options must outlive the
// controller.
NotificationController::NotificationController(Options options, QObject *parent)
    : QObject(parent), _options(options),
      _api(options.api ? *options.api : DioClient::instance().apiService())
{
}

void NotificationController::onInit()
{
    if (!_options.loadWhenReady || !storedMobile())
        return;
    // Waits for the next turn of the event loop. With this as context object, the call is dropped
    // if the controller is destroyed before then.
    QTimer::singleShot(0, this, [this] { GuardedZone::spawn(refreshAll()); });
}

QCoro::Task<void> NotificationController::refreshAll()
{
    // QCoro tasks start running when they are called, so both loads are under way before the first
    // co_await. Awaiting each call directly would run them one after the other.
    QCoro::Task<void> count = getUnreadNotificationCount();
    QCoro::Task<void> history = getNotificationHistory();
    co_await std::move(count);
    co_await std::move(history);
}

QCoro::Task<void> NotificationController::getNotificationHistory()
{
    const std::optional<QString> mobile = storedMobile();
    if (!mobile)
        co_return;
    QPointer<NotificationController> self(this);
    SyncController *sync = Get::maybeFind<SyncController>();
    auto &db = LocalDatabaseService::instance();
    // Taken once, because applyHistory and onPageChanged can both change currentPage during a
    // wait. The request and the decision to cache must go by the page this run started with.
    const int page = currentPage.value();
    isLoading = true;
    try {
        if (page == 1) {
            const std::optional<Json> cached = co_await db.getNotifications(*mobile);
            if (!self)
                co_return;
            if (cached) {
                applyHistory(NotificationHistoryResponce::fromJson(*cached));
                setNoticesSyncStatus(sync, SyncStatus::partiallySynced);
                // The cached list is already on the page, so the loading state ends here and does
                // not cover it while the backend is asked.
                isLoading = false;
            }
        }
        if (sync && sync->isOnline()) {
            sync->setStatus(SyncStatus::syncing);
            QCoro::Task<NotificationHistoryResponce> fetch =
                _api.getNotificationHistory(*mobile, page, limit.value());
            const NotificationHistoryResponce answer = co_await std::move(fetch);
            if (!self)
                co_return;
            applyHistory(answer);
            // Only the first page is stored: the cache is keyed by the mobile number alone, so
            // another page would overwrite it.
            if (page == 1)
                co_await db.saveNotifications(answer.toJson(), *mobile);
            setNoticesSyncStatus(sync, SyncStatus::synced);
        }
    } catch (...) {
        devLog(QStringLiteral("❌ [NotificationHistory] Error: ") + exceptionText(std::current_exception()));
        setNoticesSyncStatus(sync, SyncStatus::offline);
        ErrorHandler::handleError(std::current_exception());
    }
    if (self)
        isLoading = false;
}

QCoro::Task<void> NotificationController::getUnreadNotificationCount()
{
    const std::optional<QString> mobile = storedMobile();
    // The count is left untouched in staff mode, also when markAsRead or deleteNotification asks
    // for it.
    if (!mobile || isStaffMode())
        co_return;
    QPointer<NotificationController> self(this);
    SyncController *sync = Get::maybeFind<SyncController>();
    auto &db = LocalDatabaseService::instance();
    isCountLoading = true;
    try {
        const std::optional<Json> cached = co_await db.getNotificationCount(*mobile);
        if (!self)
            co_return;
        if (cached) {
            setUnreadCount(unreadOf(CountNotificationResponce::fromJson(*cached)));
            setNoticesSyncStatus(sync, SyncStatus::partiallySynced);
        }
        if (sync && sync->isOnline()) {
            sync->setStatus(SyncStatus::syncing);
            const CountNotificationResponce answer = co_await _api.getUnreadNotificationCount(*mobile);
            if (!self)
                co_return;
            setUnreadCount(unreadOf(answer));
            co_await db.saveNotificationCount(answer.toJson(), *mobile);
            setNoticesSyncStatus(sync, SyncStatus::synced);
        }
    } catch (...) {
        setNoticesSyncStatus(sync, SyncStatus::offline);
        ErrorHandler::handleError(std::current_exception());
    }
    if (self)
        isCountLoading = false;
}

QCoro::Task<void> NotificationController::markAsRead(QString id)
{
    const std::optional<QString> mobile = storedMobile();
    if (!mobile)
        co_return;
    QPointer<NotificationController> self(this);
    std::optional<bool> before;
    // Kept apart from before, because a listed entry without a read mark also leaves nullopt there
    // and has to get exactly that back if the request fails.
    bool shown = false;
    for (const NotificationItem &item : notifications.value()) {
        if (item.id == id) {
            before = item.isRead;
            shown = true;
            break;
        }
    }
    if (shown)
        setReadMark(id, true);
    Json body = Json::object();
    body["mobileNumber"] = mobile->toStdString();
    try {
        co_await _api.markNotificationAsRead(id, body);
    } catch (...) {
        // The backend did not record it: the notification shows unread again, without a message.
        if (self && shown)
            setReadMark(id, before);
        co_return;
    }
    if (self)
        co_await getUnreadNotificationCount();
}

// The id is taken by value: the coroutine goes on after its caller has returned, when a reference
// could point to a text that is gone.
QCoro::Task<void> NotificationController::deleteNotification(QString id)
{
    // The backend deletes by identifier: one the list entry lacks cannot be asked for.
    if (id.trimmed().isEmpty()) {
        devLog(QStringLiteral("⚠️ Notification without an id, not deleted"));
        UserFeedback::instance().showMessage(trKey(QStringLiteral("notificationCannotBeDeleted")));
        co_return;
    }
    if (!storedMobile())
        co_return;
    const QString mobile = *storedMobile();
    QPointer<NotificationController> self(this);
    try {
        const CommonResponse answer = co_await _api.deleteNotification(id, mobile);
        // The success field may be absent, and only an explicit true removes the entry from the
        // list.
        if (!self || answer.success != true)
            co_return;
        QList<NotificationItem> kept;
        // Filters the list as it is now, after the wait, so changes made while the request ran are
        // kept.
        for (const NotificationItem &item : notifications.value()) {
            if (item.id != id)
                kept.append(item);
        }
        notifications = kept;
        UserFeedback::instance().showMessage(kDeletedMessage, kDeletedMessageSeconds);
        co_await getUnreadNotificationCount();
    } catch (...) {
        ErrorHandler::handleError(std::current_exception());
    }
}

void NotificationController::onPageChanged(int page)
{
    if (page == currentPage.value())
        return;
    // Set before the load starts, since getNotificationHistory reads the page to ask for from
    // here.
    currentPage = page;
    GuardedZone::spawn(getNotificationHistory());
}

void NotificationController::applyHistory(const NotificationHistoryResponce &answer)
{
    // The page replaces the list and is not appended to it; an answer without data empties it.
    notifications = answer.data.value_or(QList<NotificationItem>{});
    // Without paging details the earlier numbers stay, including the page the guest just chose.
    if (!answer.pagination)
        return;
    const auto &paging = *answer.pagination;
    totalNotifications = paging.totalNotifications.value_or(0);
    totalPages = paging.totalPages.value_or(0);
    currentPage = paging.page.value_or(1);
    // The limit the backend reports is also the one the next request sends.
    limit = paging.limit.value_or(kDefaultLimit);
}

void NotificationController::setReadMark(const QString &id, std::optional<bool> isRead)
{
    // Changes a copy and assigns it back as a whole, because only setting a QProperty tells its
    // bindings and observers.
    QList<NotificationItem> items = notifications.value();
    for (NotificationItem &item : items) {
        if (item.id == id)
            item.isRead = isRead;
    }
    notifications = items;
}
