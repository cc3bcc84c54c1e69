// The operating hours and order acceptance of AdminProfileController.

#include "features/admin/settings/controller/admin_profile_controller.h"

#include "core/models/response_model/restaurant/restaurant_settings_response.h"
#include "platform/translator.h"
#include "platform/user_feedback.h"
#include "services/network/api_service.h"
#include "services/network/error_handler.h"
#include "session/session_state.h"
#include "session/settings_rights.h"

#include <QPointer>

// An index outside the week is ignored without a notification.
void AdminProfileController::updateDaySchedule(int index, const Schedule &schedule)
{
    QList<Schedule> week = _weekSchedule.value();
    if (index < 0 || index >= week.size())
        return;
    week[index] = schedule;
    // One notification per edit, also when the entry did not change.
    _weekSchedule.setValueBypassingBindings(week);
    // Bypassing the bindings sends nothing by itself, so without this call weekScheduleChanged
    // would not be emitted.
    _weekSchedule.notify();
}

void AdminProfileController::setDayOpen(int index, bool open)
{
    if (index < 0 || index >= _weekSchedule.value().size())
        return;
    const Schedule &day = _weekSchedule.value().at(index);
    // Switching off and on again does not bring special times back: a Monday of 10:00 to 18:00
    // returns as 09:00 to 22:00.
    updateDaySchedule(index, open ? day.copyWith(true, QStringLiteral("09:00"), QStringLiteral("22:00"))
                                  : day.copyWith(false));
}

Json AdminProfileController::workingHoursBody() const
{
    common_restaurant::OperatingHours hours;
    hours.is24x7 = _is24x7.value();
    // With 24x7 on, the body carries an empty schedule. The edited week stays in _weekSchedule and
    // is sent again once the switch is off.
    if (!_is24x7.value())
        hours.schedule = _weekSchedule.value();
    return Json{{"isAcceptingOrders", _isAcceptingOrders.value()},
                {"orderAcceptanceMessage", orderAcceptanceMessageCtrl.trimmed().toStdString()},
                {"operatingHours", hours.toJson()}};
}

QCoro::Task<void> AdminProfileController::updateRestaurantWorkingHours()
{
    if (!SettingsRights::ensure(SettingsRight::operatingHours))
        co_return;
    QPointer<AdminProfileController> self(this);
    UserFeedback &feedback = UserFeedback::instance();
    feedback.showBusy();
    try {
        const RestaurantSettingsResponse answer =
            co_await api().updateRestaurantWorkingHours(workingHoursBody());
        // The answer may carry one restaurant or a list, of which the first is used. With neither,
        // session and cache stay as they are and the save still counts as done.
        std::optional<CommonRestaurant> place = answer.restaurant;
        if (!place && answer.restaurants && !answer.restaurants->isEmpty())
            place = answer.restaurants->first();
        if (place) {
            SessionState::instance().setCurrentRestaurant(place);
            if (self)
                _restaurant = place;
            // Stores what the session holds, so setCurrentRestaurant() has to come first; the
            // reload below reads from there as well.
            co_await _saveProfileCache();
            if (self)
                loadRestaurantData();
        }
        feedback.hideBusy();
        feedback.showMessage(trKey(QStringLiteral("yourDataSavedSuccessfully")));
    } catch (...) {
        ErrorHandler::handleError(std::current_exception());
    }
}
