/*
 * Lists, adds, edits and removes waiter accounts over HTTP. The three writes only fill in a Write
 * and pass it to send(), which checks the right, shows the busy indicator, sends the request,
 * reports the outcome and starts a reload through fetchWaiters(). An edit also brings the session
 * and the stored profile up to date when the account is the signed-in one. A coroutine can resume
 * after the controller is destroyed, so data members are touched after a wait only behind a
 * QPointer check.
 */
#include "features/admin/staff/controller/waiter_management_controller.h"

#include "core/models/json_read.h"
#include "core/utils/clock.h"
#include "platform/dev_log.h"
#include "platform/exception_text.h"
#include "platform/get.h"
#include "platform/guarded_zone.h"
#include "platform/user_feedback.h"
#include "services/local_db_service/local_database_service.h"
#include "services/network/dio_client.h"
#include "services/network/error_handler.h"
#include "services/network/http_client.h"
#include "services/network/http_log.h"
#include "session/session_state.h"
#include "session/settings_rights.h"

#include <QPointer>
#include <algorithm>

namespace
{

const QString kWaitersPath = QStringLiteral("/api/restaurant/waiters");

QString accountPath(const QString &id)
{
    return kWaitersPath + u'/' + pathSegment(id);
}

std::string utf8(const QString &text)
{
    return text.toStdString();
}

// The request of a staff write: its body holds the password, so the log never shows it.
HttpRequest staffWrite(QByteArray method, QString path, std::optional<Json> body = std::nullopt)
{
    HttpRequest request;
    request.method = std::move(method);
    request.path = std::move(path);
    if (body)
        request.body = std::move(*body);
    request.extra.insert(QString::fromLatin1(HttpLog::kWithholdBodyFromLog), true);
    return request;
}

// Accepts the backend's message only as a non-empty string; when it is missing, null or a number,
// send() shows its own success text.
std::optional<QString> messageOf(const std::optional<Json> &body)
{
    if (!body)
        return std::nullopt;
    const auto found = body->find("message");
    if (found == body->end() || !found->is_string() || found->get_ref<const std::string &>().empty())
        return std::nullopt;
    return QString::fromStdString(found->get<std::string>());
}

} // namespace

WaiterManagementController::WaiterManagementController(HttpClient *client, QObject *parent)
    : QObject(parent), _client(client ? client : &DioClient::instance().dio())
{
}

void WaiterManagementController::onInit()
{
    GuardedZone::spawn(fetchWaiters());
}

bool WaiterManagementController::mayManageStaff()
{
    return SettingsRights::currentUserMay(SettingsRight::staffAccounts);
}

bool WaiterManagementController::isOwnAccount(const QString &id)
{
    const auto user = SessionState::instance().currentUser();
    // An empty id matches nobody, so an account without an id is never taken for the user's own.
    return user && user->id && !id.isEmpty() && *user->id == id;
}

std::optional<Json> WaiterManagementController::_parseResponseData(const HttpResponse &response)
{
    // The body the client has already decoded is preferred, and the raw text is parsed only
    // without one. Empty text, broken JSON or a value that is no object, such as a bare list,
    // gives none.
    if (response.json) {
        Json decoded = response.json->toJson();
        return decoded.is_object() ? std::optional(std::move(decoded)) : std::nullopt;
    }
    if (response.body.trimmed().isEmpty())
        return std::nullopt;
    try {
        Json decoded = Json::parse(response.body.toStdString());
        return decoded.is_object() ? std::optional(std::move(decoded)) : std::nullopt;
    } catch (const std::exception &e) {
        devLog(QStringLiteral("❌ JSON decode error: ") + QString::fromUtf8(e.what()));
    }
    return std::nullopt;
}

QCoro::Task<void> WaiterManagementController::fetchWaiters()
{
    if (!mayManageStaff()) {
        devLog(QStringLiteral("⚠️ Staff accounts are listed for administrators only"));
        co_return;
    }
    QPointer<WaiterManagementController> self(this);
    _isLoading = true;
    try {
        HttpClient *client = _client;
        const HttpResponse response = co_await client->send(QByteArrayLiteral("GET"), kWaitersPath);
        // The controller may have been destroyed during the request, so this comes before its list
        // is written.
        if (!self)
            co_return;
        // An unreadable body leaves the old accounts in place, while an object whose "waiters" is
        // missing or null empties the list. Reading into a local first keeps the old accounts if
        // the read throws.
        if (const std::optional<Json> body = _parseResponseData(response)) {
            QList<WaiterModel> accounts;
            const auto list = body->find("waiters");
            if (list != body->end() && !list->is_null())
                json_rules::listOf(json_rules::record).read(JsonView(*list), accounts);
            _waiters = accounts;
        }
    } catch (...) {
        devLog(QStringLiteral("❌ fetchWaiters error: ") + exceptionText(std::current_exception()));
        ErrorHandler::handleError(std::current_exception());
    }
    // A failed request also arrives here without having passed the check above, so the controller
    // is checked again.
    if (self)
        _isLoading = false;
}

QCoro::Task<bool> WaiterManagementController::createWaiter(QString name, QString mobile, QString password,
                                                           UserPermissions permissions)
{
    // This write has no account id, so it goes to the collection's path, and no edited id or
    // permissions, so send() starts no permission sync.
    Json body{{"name", utf8(name)},
              {"mobile", utf8(mobile)},
              {"password", utf8(password)},
              {"permissions", permissions.toJson()}};
    // Each value awaited below is a named local: GCC 12 mishandles temporaries inside a co_await expression.
    Write write{
        "createWaiter", QStringLiteral("Waiter added successfully"), "POST", {}, std::move(body), {}, {}};
    const bool done = co_await send(std::move(write));
    co_return done;
}

QCoro::Task<bool> WaiterManagementController::updateWaiter(QString id, QString name, QString mobile,
                                                           QString password, UserPermissions permissions)
{
    // Stops users from changing their own permissions before anything is sent; their name, mobile
    // or password can still change while the permissions equal the known ones. Without the staff
    // right this test is passed over and send() refuses with its own message.
    if (mayManageStaff() && isOwnAccount(id) && permissions != knownPermissionsOf(id)) {
        UserFeedback::instance().showMessage(kOwnPermissions);
        co_return false;
    }
    // Permissions go with every edit, but a text only when it is filled in, so an empty password
    // field is not sent as a new password.
    Json body{{"permissions", permissions.toJson()}};
    if (!name.isEmpty())
        body["name"] = utf8(name);
    if (!mobile.isEmpty())
        body["mobile"] = utf8(mobile);
    if (!password.isEmpty())
        body["password"] = utf8(password);
    // The id is given twice: first for the request's path, then as the edited account whose
    // permissions are passed on after success.
    Write write{"updateWaiter", QStringLiteral("Waiter updated successfully"), "PUT", id, std::move(body), id,
                permissions};
    const bool done = co_await send(std::move(write));
    co_return done;
}

QCoro::Task<bool> WaiterManagementController::deleteWaiter(QString id)
{
    Write write{"deleteWaiter", QStringLiteral("Waiter removed successfully"), "DELETE", id, {}, {}, {}};
    const bool done = co_await send(std::move(write));
    co_return done;
}

QCoro::Task<bool> WaiterManagementController::send(Write write)
{
    UserFeedback &feedback = UserFeedback::instance();
    // Comes before showBusy(), so this early return leaves no busy indicator open.
    if (!mayManageStaff()) {
        feedback.showMessage(kAdminsOnly);
        co_return false;
    }
    QPointer<WaiterManagementController> self(this);
    HttpClient *client = _client;
    feedback.showBusy();
    std::optional<Json> body;
    try {
        // Any 2xx answer is a success; the client throws for every other status.
        // An account's identifier that names no single path segment fails here and is reported.
        HttpRequest request =
            staffWrite(write.method, write.accountId ? accountPath(*write.accountId) : kWaitersPath,
                       std::move(write.body));
        const HttpResponse response = co_await client->send(std::move(request));
        // An unreadable answer does not fail the write, as the status has already decided that;
        // the body stays empty and the prepared text is shown.
        body = _parseResponseData(response);
    } catch (...) {
        // The error handler closes the busy indicator.
        devLog(QStringLiteral("❌ ") + QString::fromLatin1(write.name) + QStringLiteral(" error: ") +
               exceptionText(std::current_exception()));
        ErrorHandler::handleError(std::current_exception());
        co_return false;
    }
    feedback.hideBusy();
    feedback.showMessage(messageOf(body).value_or(write.successText));
    // Only updateWaiter() fills in both fields. The sync and the reload run on their own, so the
    // caller can get its true before the list shows the change.
    if (write.editedId && write.permissions)
        GuardedZone::spawn(_syncWaiterPermissionsToOtherControllers(*write.editedId, *write.permissions));
    if (self)
        GuardedZone::spawn(self->fetchWaiters());
    co_return true;
}

UserPermissions WaiterManagementController::knownPermissionsOf(const QString &id) const
{
    // The loaded list comes first, then the session's user, then default permissions. The session
    // step does not look at the id, so the answer is meant for the user's own account, the one
    // case updateWaiter() asks about.
    const QList<WaiterModel> accounts = _waiters;
    const auto listed = std::find_if(accounts.cbegin(), accounts.cend(),
                                     [&](const WaiterModel &account) { return account.id == id; });
    if (listed != accounts.cend())
        return listed->permissions;
    const auto user = SessionState::instance().currentUser();
    return user && user->permissions ? *user->permissions : UserPermissions{};
}

QCoro::Task<void>
WaiterManagementController::_syncWaiterPermissionsToOtherControllers(QString id, UserPermissions permissions)
{
    try {
        SessionState &session = SessionState::instance();
        // This changes a copy of the user, which reaches the session only through
        // setCurrentUser(). Editing another account skips the whole block.
        if (std::optional<SessionState::User> user = session.currentUser(); user && user->id == id) {
            user->permissions = permissions;
            user->updatedAt = DateTime(AppClock::now());
            session.setCurrentUser(user);
            LocalDatabaseService &db = LocalDatabaseService::instance();
            // Only the "user" part of the stored profile is replaced, so its other entries
            // survive; when no object is stored, nothing is written.
            std::optional<Json> stored = co_await db.getUserProfile();
            if (stored && stored->is_object()) {
                (*stored)["user"] = user->toJson();
                co_await db.saveUserProfile(std::move(*stored));
            }
        }
        // Announced for every edited account, not just the user's own, and after the saving, so a
        // listener that reads the session or the profile finds the new permissions.
        session.announceStaffPermissionsChanged();
    } catch (...) {
        // The backend already took the change and said so; a stale local copy heals at the next profile load.
    }
}
