/*
 * Moves the restaurant's profile between the session, the form fields and the server. After
 * onInit() the session's data is copied into fields and observable properties; a save sends the
 * fields, puts the result into SessionState, then stores it in the local database. That order
 * matters, because both the cache and the reload of the fields read from the session. The requests
 * are coroutines during which the controller may be destroyed, so a QPointer to it is tested after
 * a wait before its members are used.
 */
#include "features/admin/settings/controller/admin_profile_controller.h"

#include "app_services/invoice_print_service.h"
#include "core/models/response_model/auth/login_response.h"
#include "core/utils/number_text.h"
#include "features/admin/settings/controller/settings_input_rules.h"
#include "platform/dev_log.h"
#include "platform/get.h"
#include "platform/guarded_zone.h"
#include "platform/image_picker.h"
#include "platform/translator.h"
#include "platform/user_feedback.h"
#include "services/local_db_service/local_database_service.h"
#include "services/network/api_service.h"
#include "services/network/dio_client.h"
#include "services/network/error_handler.h"
#include "services/network/image_upload.h"
#include "session/session_state.h"
#include "session/settings_rights.h"

#include <QDateTime>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <stdexcept>

namespace
{

const QString defaultGuestMessage =
    QStringLiteral("This restaurant is currently not accepting online orders. Please try again later.");

// Every day open from 09:00 to 22:00, Monday first. The English day names also serve as keys:
// loadRestaurantData() finds the stored entry of a day by comparing them.
QList<Schedule> defaultWeek()
{
    QList<Schedule> week;
    for (const char *day : {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"})
        week.append(
            {std::nullopt, QString::fromLatin1(day), true, QStringLiteral("09:00"), QStringLiteral("22:00")});
    return week;
}

QString coordinateText(const std::optional<double> &value)
{
    // Tests whether a value is present, not whether it is zero, so a coordinate of 0 is still
    // shown.
    return value ? NumberText::plain(*value) : QString();
}

std::optional<double> coordinateValue(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    return trimmed.toDouble();
}

} // namespace

// _client is declared before _api and therefore already set when the ApiService takes it. A client
// passed in is not owned here and has to outlive the controller; only _api is deleted in the
// destructor.
AdminProfileController::AdminProfileController(HttpClient *client, QObject *parent)
    : QObject(parent), _client(client ? client : &DioClient::instance().dio()), _api(new ApiService(*_client))
{
    // Gives loadRestaurantData() seven days to lay the stored entries over.
    _weekSchedule = defaultWeek();
}

AdminProfileController::~AdminProfileController()
{
    // onClose() may have cleared the rows already, so clearing has to work on an empty list too.
    clearChargeItems();
    delete _api;
}

void AdminProfileController::onInit()
{
    // With this as context, Qt drops the call if the controller is destroyed before the event loop
    // gets to it.
    QTimer::singleShot(0, this, &AdminProfileController::onReady);
}

void AdminProfileController::onReady()
{
    // onClose() can come between onInit() and this queued call while the object still exists.
    if (isDisposed)
        return;
    GuardedZone::spawn(getPaymentGST());
    loadRestaurantData();
    initializeProfileControllers();
}

// Closing does not destroy the controller, so the flag is what tells a queued onReady() to stop.
void AdminProfileController::onClose()
{
    isDisposed = true;
    clearChargeItems();
}

// Overwrites whatever stands in the fields, including edits that were not saved. Without a
// signed-in user the first three are emptied, without a restaurant the other five, so no data of
// an earlier account remains.
void AdminProfileController::initializeProfileControllers()
{
    try {
        const SessionState &session = SessionState::instance();
        const auto user = session.currentUser();
        const auto place = session.currentRestaurant();
        usernameCtrl.setText(user ? user->username.value_or(QString()) : QString());
        emailCtrl.setText(user ? user->email.value_or(QString()) : QString());
        mobileCtrl.setText(user ? user->mobile.value_or(QString()) : QString());
        restaurantNameCtrl.setText(place ? place->name.value_or(QString()) : QString());
        addressCtrl.setText(place ? place->address.value_or(QString()) : QString());
        phoneCtrl.setText(place ? place->phone.value_or(QString()) : QString());
        latitudeCtrl.setText(place ? coordinateText(place->latitude) : QString());
        longitudeCtrl.setText(place ? coordinateText(place->longitude) : QString());
    } catch (const std::exception &e) {
        devLog(QStringLiteral("Error initializing profile controllers: ") + QString::fromUtf8(e.what()));
    }
}

// Copies step by step and returns at the first missing part, leaving the rest as it was: a
// restaurant without operating hours still updates the order acceptance but keeps the current 24x7
// switch and week.
void AdminProfileController::loadRestaurantData()
{
    try {
        const auto place = SessionState::instance().currentRestaurant();
        if (!place)
            return;
        _restaurant = place;
        _isAcceptingOrders = place->isAcceptingOrders.value_or(true);
        orderAcceptanceMessageCtrl.setText(place->orderAcceptanceMessage.value_or(defaultGuestMessage));
        // An absent or empty address does not replace the logo address already held.
        if (place->logoUrl && !place->logoUrl->isEmpty())
            _logoUrl = *place->logoUrl;
        if (!place->operatingHours)
            return;
        _is24x7 = place->operatingHours->is24x7.value_or(false);
        const QList<Schedule> &stored = place->operatingHours->schedule;
        if (stored.isEmpty())
            return;
        // Works on a copy and assigns it once, so observers hear of the week as a whole instead of
        // day by day. If only Monday and Friday are stored, those two are replaced and the other
        // five days keep their values. Names must match exactly, and the first of two entries for
        // one day wins.
        QList<Schedule> week = _weekSchedule.value();
        for (Schedule &day : week) {
            const auto match = std::find_if(stored.cbegin(), stored.cend(),
                                            [&](const Schedule &entry) { return entry.day == day.day; });
            if (match != stored.cend())
                day = *match;
        }
        _weekSchedule = week;
    } catch (const std::exception &e) {
        devLog(QStringLiteral("Error loading restaurant data: ") + QString::fromUtf8(e.what()));
    }
}

bool AdminProfileController::validateProfileForm()
{
    // The eight texts are matched to the form's fields by position alone. Swapping two of them
    // would still compile, and the wrong rule would be applied.
    const auto problem = SettingsInputRules::profileFormProblem(
        {usernameCtrl.text(), emailCtrl.text(), mobileCtrl.text(), restaurantNameCtrl.text(),
         addressCtrl.text(), phoneCtrl.text(), latitudeCtrl.text(), longitudeCtrl.text()});
    if (problem)
        UserFeedback::instance().showMessage(*problem);
    return !problem;
}

// Rights and form are checked before the busy display appears, so a refused save sends nothing and
// leaves nothing to undo.
QCoro::Task<void> AdminProfileController::updateRestaurantProfile()
{
    if (!SettingsRights::ensure(SettingsRight::restaurantProfile))
        co_return;
    if (!validateProfileForm())
        co_return;
    QPointer<AdminProfileController> self(this);
    UserFeedback &feedback = UserFeedback::instance();
    feedback.showBusy();
    try {
        // Parsed once before the request, so the body and the fallback further down use the same
        // numbers.
        const std::optional<double> latitude = coordinateValue(latitudeCtrl.text());
        const std::optional<double> longitude = coordinateValue(longitudeCtrl.text());
        Json body{{"username", usernameCtrl.trimmed().toStdString()},
                  {"email", emailCtrl.trimmed().toStdString()},
                  {"mobile", mobileCtrl.trimmed().toStdString()},
                  {"restaurantName", restaurantNameCtrl.trimmed().toStdString()},
                  {"address", addressCtrl.trimmed().toStdString()},
                  {"phone", phoneCtrl.trimmed().toStdString()}};
        // A blank coordinate is left out of the body altogether; the fallback below likewise keeps
        // the session's old value.
        if (latitude)
            body["latitude"] = *latitude;
        if (longitude)
            body["longitude"] = *longitude;
        const LoginResponse answer = co_await api().updateRestaurantProfile(body);
        // The page may have been closed during the request. The busy display belongs to the whole
        // application, so it must be ended even when the controller is gone.
        if (!self) {
            feedback.hideBusy();
            co_return;
        }
        SessionState &session = SessionState::instance();
        const DateTime now(QDateTime::currentDateTime());
        // The server's user takes precedence. If the answer has none, the session's user is
        // patched with the values of the form, so the session still reflects the save.
        if (answer.user) {
            session.setCurrentUser(answer.user);
        } else if (auto user = session.currentUser()) {
            user->username = usernameCtrl.trimmed();
            user->email = emailCtrl.trimmed();
            user->mobile = mobileCtrl.trimmed();
            user->updatedAt = now;
            session.setCurrentUser(user);
        }
        // Same rule for the restaurant: the answer first, else the session's copy with the form's
        // values. With neither, the session stays untouched.
        std::optional<CommonRestaurant> place = answer.restaurant;
        if (!place && session.currentRestaurant()) {
            place = session.currentRestaurant();
            place->name = restaurantNameCtrl.trimmed();
            place->address = addressCtrl.trimmed();
            place->phone = phoneCtrl.trimmed();
            if (latitude)
                place->latitude = latitude;
            if (longitude)
                place->longitude = longitude;
            place->updatedAt = now;
        }
        if (place) {
            session.setCurrentRestaurant(place);
            _restaurant = place;
        }
        // Reads the session, so it has to follow both updates above.
        co_await _saveProfileCache();
        if (!self) {
            feedback.hideBusy();
            co_return;
        }
        // Refills the fields from the session, so the form shows what the server made of the input
        // and not just what was typed.
        loadRestaurantData();
        initializeProfileControllers();
        feedback.hideBusy();
        feedback.showMessage(trKey(QStringLiteral("yourDataSavedSuccessfully")));
    } catch (...) {
        ErrorHandler::handleError(std::current_exception());
    }
}

// Updates the stored record instead of replacing it: other keys survive, and a missing user or
// restaurant leaves its old entry in place. Anything stored that is not a JSON object is discarded
// for an empty one.
QCoro::Task<void> AdminProfileController::_saveProfileCache()
{
    LocalDatabaseService &db = LocalDatabaseService::instance();
    const std::optional<Json> stored = co_await db.getUserProfile();
    Json record = stored && stored->is_object() ? *stored : Json::object();
    const SessionState &session = SessionState::instance();
    if (const auto place = session.currentRestaurant())
        record["restaurant"] = place->toJson();
    if (const auto user = session.currentUser())
        record["user"] = user->toJson();
    co_await db.saveUserProfile(std::move(record));
}

QCoro::Task<void> AdminProfileController::pickAndUploadLogo()
{
    if (!SettingsRights::ensure(SettingsRight::logo))
        co_return;
    QPointer<AdminProfileController> self(this);
    PickedFile picked;
    try {
        const std::optional<QString> path = co_await Get::find<ImagePicker>()->pickImage(85);
        // No path means that no image was picked, which ends here without a message.
        if (!path || !self)
            co_return;
        picked = readPickedFile(*path);
    } catch (...) {
        ErrorHandler::handleError(std::current_exception());
        co_return;
    }
    // uploadLogo() takes its file from this property, so it has to be set first. An earlier
    // selection is replaced, not extended.
    _logoFiles = QList<PickedFile>{picked};
    try {
        co_await uploadLogo();
    } catch (...) {
        // Already reported by the upload.
    }
}

// Uploads the first of the selected files. An empty selection is no error and simply returns,
// while a missing right throws, so that a waiting caller can tell a refusal from success.
QCoro::Task<void> AdminProfileController::uploadLogo()
{
    // A copy of its own, because first refers into it across the wait and _logoFiles may be
    // replaced in the meantime.
    const QList<PickedFile> files = _logoFiles;
    if (files.isEmpty())
        co_return;
    if (!SettingsRights::ensure(SettingsRight::logo))
        throw std::runtime_error("the signed-in account may not change the logo");
    QPointer<AdminProfileController> self(this);
    UserFeedback &feedback = UserFeedback::instance();
    feedback.showBusy();
    try {
        const PickedFile &first = files.first();
        ApiService::Files logo;
        logo.append(imageUpload(first.bytes, first.name));
        const LoginResponse answer = co_await api().uplodeLogo(logo);
        if (answer.restaurant) {
            // The session is updated even if the controller is gone, since the logo has changed on
            // the server; only the members depend on self.
            SessionState::instance().setCurrentRestaurant(answer.restaurant);
            if (self) {
                _restaurant = answer.restaurant;
                if (answer.restaurant->logoUrl && !answer.restaurant->logoUrl->isEmpty())
                    _logoUrl = *answer.restaurant->logoUrl;
                // Cleared only after the server has answered with a restaurant, so a failed upload
                // keeps the selection for another try.
                _logoFiles = QList<PickedFile>();
            }
            co_await _saveProfileCache();
            InvoicePrintService::preloadLogo(answer.restaurant->logoUrl, /*force=*/true);
        }
        feedback.hideBusy();
        feedback.showMessage(trKey(QStringLiteral("yourDataSavedSuccessfully")));
    } catch (...) {
        // Reported here and then thrown on, so a caller awaiting the upload learns of the failure
        // without showing it a second time.
        const std::exception_ptr error = std::current_exception();
        ErrorHandler::handleError(error);
        std::rethrow_exception(error);
    }
}
