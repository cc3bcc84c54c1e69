// The guest's call for the staff: the table and the reason posted to the backend with a plain client.

#include "core/models/json_value.h"
#include "core/utils/api_base_url.h"
#include "features/tunzo_user/controller/user_order_controller.h"
#include "platform/dev_log.h"
#include "platform/user_feedback.h"
#include "services/network/plain_http_client.h"

#include <QPointer>
#include <QUrl>

namespace
{

const QString assistancePath = QStringLiteral("/api/user/request-assistance");

// An absent value becomes JSON null rather than a missing key: a table known only by its number is
// posted with "tableId": null.
Json assistanceField(const std::optional<QString> &text)
{
    return text ? Json(text->toStdString()) : Json(nullptr);
}

// The type is checked before the read because get throws on a mismatch. Empty when there is no
// text to show, and the caller then uses its own words.
QString assistanceAnswerMessage(const Json &answer)
{
    if (!answer.is_object() || !answer.contains("message") || !answer["message"].is_string())
        return {};
    return QString::fromStdString(answer["message"].get<std::string>());
}

} // namespace

QCoro::Task<void> UserOrderController::requestAssistance(QString reason)
{
    UserFeedback &feedback = UserFeedback::instance();
    const std::optional<QString> restaurant = restaurantId();
    const std::optional<QString> table = tableId();
    // Copied before the wait, so the notice names the table the request was sent for even if the
    // visit's table information changes meanwhile.
    const std::optional<QString> number = tableNumber();
    // The restaurant is required, but either the table's id or its number is enough.
    if (!restaurant || (!table && !number)) {
        feedback.showMessage(QStringLiteral("Table information not available."));
        co_return;
    }
    // The controller can be destroyed while the request runs, so no member is touched after the
    // wait unless this pointer still holds.
    QPointer<UserOrderController> self(this);
    isRequestingAssistance = true;
    Json body = Json::object();
    body["restaurantId"] = restaurant->toStdString();
    body["tableId"] = assistanceField(table);
    body["tableNumber"] = assistanceField(number);
    body["reason"] = reason.toStdString();
    // The visit's own client: it outlives every request, and the coroutine never holds the only one.
    if (!_assistanceHttp)
        _assistanceHttp = new PlainHttpClient(this);
    PlainHttpClient::Options options;
    options.connectTimeout = std::chrono::seconds(10);
    options.transferTimeout = _options.assistanceTimeout;
    QCoro::Task<PlainHttpClient::Response> posting = _assistanceHttp->postJson(
        QUrl(apiBaseUrl() + assistancePath), QByteArray::fromStdString(body.dump()), options);
    try {
        const PlainHttpClient::Response answer = co_await std::move(posting);
        if (!self)
            co_return;
        // With exceptions off, a body that is not JSON gives a discarded value, which is no
        // object: the guest reads that the request could not be sent, not that the staff could not
        // be reached.
        const Json parsed = Json::parse(answer.body.toStdString(), nullptr, false);
        // Each check guards the next. A status of 200 with "success": "true" is not confirmed,
        // since the text is no boolean.
        const bool confirmed = answer.status == 200 && parsed.is_object() && parsed.contains("success") &&
                               parsed["success"].is_boolean() && parsed["success"].get<bool>();
        if (confirmed) {
            feedback.showMessage(QStringLiteral("🔔 Staff notified for Table ") + number.value_or(QString()) +
                                 QStringLiteral("! Someone will assist you shortly."));
        } else {
            const QString message = assistanceAnswerMessage(parsed);
            feedback.showMessage(message.isEmpty() ? QStringLiteral("Could not send assistance request.")
                                                   : message);
        }
    } catch (const std::exception &error) {
        // Logged even when the controller is gone; only the notice depends on it.
        devLog(QStringLiteral("Error requesting assistance: ") + QString::fromUtf8(error.what()));
        if (self)
            feedback.showMessage(QStringLiteral("Failed to reach staff. Please try again."));
    }
    // Reached after an answer and after a caught failure alike, so the flag does not stay set.
    if (self)
        isRequestingAssistance = false;
}
