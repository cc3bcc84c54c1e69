// The operating hours, order acceptance and table-QR theme of AdminProfileController.

#include "features/admin/settings/controller/admin_profile_controller.h"

#include "core/models/response_model/restaurant/restaurant_settings_response.h"
#include "platform/translator.h"
#include "platform/user_feedback.h"
#include "services/network/api_service.h"
#include "services/network/error_handler.h"
#include "services/storage_service/storage_service.h"
#include "session/session_state.h"
#include "session/settings_rights.h"

#include <QPointer>
#include <algorithm>

namespace
{

// The theme is stored as up to three integers. A palette choice writes the index alone, while a
// custom choice writes all three.
const QString themeIndexKey = QStringLiteral("selectedQrThemeIndex");
const QString startColorKey = QStringLiteral("customQrColor");
const QString endColorKey = QStringLiteral("customQrColorEnd");

// Gives none for anything but a JSON integer, so text or a decimal under the key leaves the
// caller's present value in place.
std::optional<qint64> storedInteger(const QString &key)
{
    const Json value = StorageService().read(key);
    if (!value.is_number_integer())
        return std::nullopt;
    return value.get<qint64>();
}

// The cast keeps the low 32 bits, read as alpha, red, green and blue. fromRgba is needed because
// QColor's plain QRgb constructor ignores the alpha.
QColor colorOf(qint64 argb)
{
    return QColor::fromRgba(static_cast<QRgb>(argb));
}

} // namespace

// Edits a copy of the week and stores it back whole; an index outside the week changes nothing.
void AdminProfileController::updateDaySchedule(int index, const Schedule &schedule)
{
    QList<Schedule> week = _weekSchedule.value();
    if (index < 0 || index >= week.size())
        return;
    week[index] = schedule;
    _weekSchedule = week;
    // Notifies explicitly, so observers hear of the edit without relying on the assignment to
    // announce it.
    _weekSchedule.notify();
}

// Opening a day always sets 09:00 to 22:00, whatever times it had before; closing passes only the
// flag.
void AdminProfileController::setDayOpen(int index, bool open)
{
    // updateDaySchedule has the same check, but at(index) below reads the list before that one
    // runs.
    if (index < 0 || index >= _weekSchedule.value().size())
        return;
    const Schedule &day = _weekSchedule.value().at(index);
    updateDaySchedule(index, open ? day.copyWith(true, QStringLiteral("09:00"), QStringLiteral("22:00"))
                                  : day.copyWith(false));
}

Json AdminProfileController::workingHoursBody() const
{
    common_restaurant::OperatingHours hours;
    hours.is24x7 = _is24x7.value();
    // With round-the-clock opening the edited week stays out of the body, though the controller
    // still holds it.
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
        // The answer may carry one restaurant or a list: the single one wins, then the first of
        // the list. With neither, the session and the form keep what they had.
        std::optional<CommonRestaurant> place = answer.restaurant;
        if (!place && answer.restaurants && !answer.restaurants->isEmpty())
            place = answer.restaurants->first();
        if (place) {
            SessionState::instance().setCurrentRestaurant(place);
            if (self)
                _restaurant = place;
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

// Built on the first call and shared afterwards. setQrTheme stores a row's position, so reordering
// the rows would change the colours of a choice already saved.
const std::array<std::array<QColor, 3>, 5> &AdminProfileController::qrThemePalettes()
{
    static const std::array<std::array<QColor, 3>, 5> palettes{{
        {colorOf(0xFF1B237D), colorOf(0xFF4A4E91), colorOf(0xFF9EA1D4)},
        {colorOf(0xFFC0392B), colorOf(0xFFE74C3C), colorOf(0xFFF1C40F)},
        {colorOf(0xFF117A65), colorOf(0xFF1ABC9C), colorOf(0xFFA3E4D7)},
        {colorOf(0xFF2C3E50), colorOf(0xFF4D5656), colorOf(0xFF95A5A6)},
        {colorOf(0xFF880E4F), colorOf(0xFFE91E63), colorOf(0xFFF48FB1)},
    }};
    return palettes;
}

// Returns two colours for the custom theme but three for a palette, so callers must cope with both
// lengths.
QList<QColor> AdminProfileController::themeColors() const
{
    if (_qrThemeIndex == customThemeIndex)
        return {_qrStartColor.value(), _qrEndColor.value()};
    // The clamp keeps at() from throwing: an index of 9 gives the last palette. Its upper bound of
    // 4 has to follow the number of palettes.
    const auto &palette = qrThemePalettes().at(std::clamp(_qrThemeIndex.value(), 0, 4));
    return {palette.begin(), palette.end()};
}

void AdminProfileController::restoreQrTheme()
{
    const auto start = storedInteger(startColorKey);
    const auto end = storedInteger(endColorKey);
    if (start)
        _qrStartColor = colorOf(*start);
    if (end) {
        _qrEndColor = colorOf(*end);
    } else if (start) {
        // With a start colour but no stored end, the end is the start at alpha 0xCC, about 80
        // percent: 0xFF1B237D gives 0xCC1B237D.
        QColor faded = colorOf(*start);
        faded.setAlpha(0xCC);
        _qrEndColor = faded;
    }
    const auto index = storedInteger(themeIndexKey);
    // The range is tested on the 64-bit value before narrowing, so a huge stored number cannot
    // wrap round to a valid index.
    if (index && (*index == customThemeIndex || (*index >= 0 && *index < int(qrThemePalettes().size()))))
        _qrThemeIndex = int(*index);
}

void AdminProfileController::setQrTheme(int index)
{
    if (index < 0 || index >= int(qrThemePalettes().size()))
        return;
    _qrThemeIndex = index;
    StorageService().write(themeIndexKey, index);
}

void AdminProfileController::setCustomQrColor(const QColor &start, const QColor &end)
{
    // The colours are set before the index, so an observer of the index that calls themeColors
    // already gets the new pair.
    _qrStartColor = start;
    _qrEndColor = end;
    _qrThemeIndex = customThemeIndex;
    StorageService store;
    store.write(themeIndexKey, customThemeIndex);
    // rgba() is unsigned, so widening keeps the number positive: 0xFF1B237D is stored as
    // 4279968637, and colorOf turns it back.
    store.write(startColorKey, qint64(start.rgba()));
    store.write(endColorKey, qint64(end.rgba()));
}
