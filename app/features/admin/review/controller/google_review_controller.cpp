/*
 * Loads and saves the review link settings and opens links in the browser. Loading and saving both
 * end in _applySettings, which publishes the server's answer and refills the input field.
 * Coroutines that touch members after a wait hold a QPointer to the controller and check it first,
 * since the object may be destroyed while a reply is pending.
 */
#include "features/admin/review/controller/google_review_controller.h"

#include "build_config.h"
#include "core/models/response_model/google_review/google_review_response.h"
#include "core/utils/clock.h"
#include "gui/helpers/helpers.h"
#include "platform/dev_log.h"
#include "platform/get.h"
#include "platform/guarded_zone.h"
#include "platform/temporary_share.h"
#include "platform/translator.h"
#include "platform/url_launcher.h"
#include "platform/user_feedback.h"
#include "services/network/api_service.h"
#include "services/network/dio_client.h"
#include "session/session_state.h"
#include "session/settings_rights.h"

#include <QTimer>
#include <QUrl>
#include <stdexcept>

GoogleReviewController::GoogleReviewController(QObject *parent) : GoogleReviewController(Options{}, parent) {}

// The order of the members matters: _api is declared before _options, so options.api is read
// before options is moved from. The body then fills in the missing functions, so the exports can
// call them without a check.
GoogleReviewController::GoogleReviewController(Options options, QObject *parent)
    : QObject(parent), _api(options.api ? *options.api : DioClient::instance().apiService()),
      _options(std::move(options))
{
    if (!_options.shareFile)
        _options.shareFile = TemporaryShare::offerThroughFileShare;
    if (!_options.nowMs)
        _options.nowMs = [] { return AppClock::now().toMSecsSinceEpoch(); };
}

GoogleReviewController::~GoogleReviewController() = default;

void GoogleReviewController::onInit()
{
    // With this as the timer's context, the load is dropped if the controller is destroyed before
    // the next turn.
    if (_options.loadOnInit)
        QTimer::singleShot(0, this, [this] { GuardedZone::spawn(loadSettings()); });
}

void GoogleReviewController::onClose()
{
    inputCtrl.clear();
}

bool GoogleReviewController::isConfigured(const std::optional<GoogleReviewSettings> &settings)
{
    return settings && (settings->placeId || settings->reviewUrl);
}

bool GoogleReviewController::isConfigured() const
{
    return isConfigured(settings.value());
}

QCoro::Task<void> GoogleReviewController::loadSettings()
{
    QPointer<GoogleReviewController> self(this);
    ApiService &api = _api;
    isLoading = true;
    try {
        const GoogleReviewSettingsResponse answer = co_await api.getGoogleReviewSettings();
        if (!self)
            co_return;
        _applySettings(answer.data);
        // The statistics are awaited here, so isLoading stays true until they have arrived or
        // failed. loadStats catches its own errors, so a failure there never reaches the handler
        // below.
        if (isConfigured(answer.data))
            co_await loadStats();
    } catch (...) {
        UserFeedback::instance().showError(std::current_exception());
    }
    // Reached after success and failure alike, so the flag does not stick.
    if (self)
        isLoading = false;
}

QCoro::Task<void> GoogleReviewController::loadStats()
{
    QPointer<GoogleReviewController> self(this);
    ApiService &api = _api;
    try {
        const GoogleReviewStatsResponse answer = co_await api.getGoogleReviewStats();
        if (self)
            stats = answer.data;
    } catch (...) {
        // A failure is only logged and the earlier statistics stay in place.
        devLog(QStringLiteral("⚠️ Review statistics not loaded"));
    }
}

void GoogleReviewController::_applySettings(std::optional<GoogleReviewSettings> received)
{
    settings = received;
    // A configured answer has at least one of the two values, so reviewUrl can be dereferenced
    // when placeId is missing. With both present the Place ID is shown; with neither the typed
    // text stays as it was.
    if (isConfigured(received))
        inputCtrl.setText(received->placeId ? *received->placeId : *received->reviewUrl);
}

// Being a coroutine, it delivers the refusal and network errors at the caller's co_await;
// setEnabled and saveLink turn them into messages. The settings change only from the server's
// answer, so a failed request leaves them as they were.
QCoro::Task<void> GoogleReviewController::updateSettings(Json body)
{
    if (!SettingsRights::currentUserMay(SettingsRight::reviewLink))
        throw std::runtime_error(SettingsRights::refusal(SettingsRight::reviewLink).toStdString());
    QPointer<GoogleReviewController> self(this);
    ApiService &api = _api;
    const GoogleReviewSettingsResponse answer = co_await api.updateGoogleReviewSettings(body);
    if (self)
        _applySettings(answer.data);
}

QCoro::Task<void> GoogleReviewController::setEnabled(bool on)
{
    UserFeedback &feedback = UserFeedback::instance();
    if (!SettingsRights::ensure(SettingsRight::reviewLink))
        co_return;
    Json body = Json::object();
    body["isEnabled"] = on;
    try {
        // The scope lives inside the try block, so it has ended before the handler shows an error.
        BusyScope busy(feedback);
        co_await updateSettings(std::move(body));
    } catch (...) {
        feedback.showError(std::current_exception());
    }
}

QCoro::Task<void> GoogleReviewController::saveLink()
{
    QPointer<GoogleReviewController> self(this);
    UserFeedback &feedback = UserFeedback::instance();
    Helpers::hideKeyboard();
    if (!SettingsRights::ensure(SettingsRight::reviewLink))
        co_return;
    const QString input = inputCtrl.trimmed();
    if (input.isEmpty()) {
        feedback.showMessage(trKey(QStringLiteral("grEnterLinkFirst")));
        co_return;
    }
    Json body = Json::object();
    body["input"] = input.toStdString();
    try {
        BusyScope busy(feedback);
        co_await updateSettings(std::move(body));
    } catch (...) {
        feedback.showError(std::current_exception());
        co_return;
    }
    feedback.showMessage(trKey(QStringLiteral("grSaved")));
    // Spawned rather than awaited, so saving finishes without waiting for the statistics.
    if (self)
        GuardedZone::spawn(loadStats());
}

bool GoogleReviewController::opensInBrowser(const QString &link)
{
    const QUrl url(link.trimmed(), QUrl::StrictMode);
    return url.isValid() && url.scheme() == u"https" && !url.host().isEmpty();
}

// Static and given its link by value, so it stays valid across the waits even when the controller
// is gone.
QCoro::Task<void> GoogleReviewController::openOutside(QString link)
{
    if (!opensInBrowser(link)) {
        devLog(QStringLiteral("⚠️ Not opened: only https links go to the browser"));
        co_return;
    }
    UrlLauncher *launcher = Get::maybeFind<UrlLauncher>();
    if (!launcher)
        co_return;
    const QUrl url(link.trimmed());
    try {
        if (co_await launcher->canLaunchUrl(url))
            co_await launcher->launchUrl(url, LaunchMode::externalApplication);
    } catch (...) {
        devLog(QStringLiteral("⚠️ The browser did not take the link"));
    }
}

QCoro::Task<void> GoogleReviewController::testLink()
{
    const std::optional<GoogleReviewSettings> current = settings.value();
    // Missing settings and a missing address both become an empty string, and then nothing is
    // opened.
    const QString link = current ? current->googleReviewUrl.value_or(QString()) : QString();
    if (!link.isEmpty())
        co_await openOutside(link);
}

QCoro::Task<void> GoogleReviewController::openPlaceIdFinder()
{
    const QString finder = QString::fromUtf8(BuildConfig::placeIdFinderUrl);
    co_await openOutside(finder);
}

QString GoogleReviewController::restaurantName()
{
    const auto restaurant = SessionState::instance().currentRestaurant();
    return restaurant ? restaurant->name.value_or(QString()) : QString();
}

std::optional<QString> GoogleReviewController::restaurantLogoUrl()
{
    const auto restaurant = SessionState::instance().currentRestaurant();
    // An empty address counts as no logo, so callers need only test the optional.
    if (!restaurant || !restaurant->logoUrl || restaurant->logoUrl->isEmpty())
        return std::nullopt;
    return Helpers::formatImageUrl(*restaurant->logoUrl);
}
