/*
 * Turns a caught exception of whatever type into one message for the user and a log entry.
 * handleError clears the busy display, logs the failure, has outcomeOf rethrow it to pick a text
 * by type, and shows the result as a plain message or a maintenance notice. HTTP failures take a
 * longer path: a 401 first runs the sign-out hook, then the server's own wording is sought in the
 * body, and a fixed text for the failure kind is the fallback. An exception raised while the text
 * is chosen still ends in a message.
 */
#include "services/network/error_handler.h"

#include "core/models/bounded_json.h"
#include "core/models/json_read.h"
#include "platform/dev_log.h"
#include "platform/translator.h"
#include "platform/user_feedback.h"
#include "services/local_db_service/local_db_errors.h"
#include "services/network/app_errors.h"
#include "services/network/http_exception.h"
#include "services/network/session_hooks.h"
#include "services/storage_service/storage_service.h"

#include <any>
#include <optional>
#include <typeinfo>
#include <variant>

namespace
{

const QString kStars(41, u'*');

const QString kDuplicateRecord =
    QStringLiteral("A staff member or record with this mobile number already exists.");
// The fixed texts, looked up under their keys in the translation table.
const QString kTimeout = QStringLiteral("timeoutError");
const QString kUnexpectedResponse = QStringLiteral("badResponseError");
const QString kCancelled = QStringLiteral("requestCancelled");
const QString kConnectionError = QStringLiteral("connectionError");
const QString kSomethingWentWrong = QStringLiteral("someThingWentWrong");
const QString kNoInternet = QStringLiteral("noInternetError");
const QString kPluginMissing = QStringLiteral("pluginMissingError");
const QString kInvalidFormat = QStringLiteral("invalidFormatError");
const QString kTypeMismatch = QStringLiteral("typeMismatchError");
const QString kUnknownError = QStringLiteral("unknownError");
const QString kLocalDataBusy = QStringLiteral("localDataBusy");
const QString kLocalDataReadOnly = QStringLiteral("localDataReadOnly");
const QString kLocalDataDiskFull = QStringLiteral("localDataDiskFull");
const QString kLocalDataWriteFailed = QStringLiteral("localDataWriteFailed");

struct Outcome {
    QString message;
    bool maintenance = false;
};

QString jsonText(const Json &value)
{
    // A string is taken without dump, which would wrap it in quotes and escape its contents.
    if (value.is_string())
        return QString::fromStdString(value.get<std::string>());
    // Other values become compact JSON, so the number 42 reads 42; the replace handler substitutes
    // invalid UTF-8, where the default strict one would throw.
    return QString::fromStdString(value.dump(-1, ' ', false, Json::error_handler_t::replace));
}

// The body as JSON when it arrived as JSON or its text decodes as JSON.
std::optional<Json> decodedBody(const HttpResponse &response)
{
    if (response.json)
        return response.json->toJson();
    if (response.body.isEmpty())
        return std::nullopt;
    Json parsed = BoundedJson::parseOrDiscard(BoundedJson::view(response.body));
    if (parsed.is_discarded())
        return std::nullopt;
    return parsed;
}

// The server's own message in a JSON object body: `message`, else the `errors` list, else `error`.
std::optional<QString> serverMessage(const Json &body)
{
    // A null message counts as absent, but an empty string ends the search here and the caller
    // then uses the fixed text.
    if (const auto message = body.find("message"); message != body.end() && !message->is_null())
        return jsonText(*message);
    if (const auto errors = body.find("errors"); errors != body.end() && errors->is_array()) {
        QStringList lines;
        for (const Json &element : *errors) {
            // Elements are objects with a `message`; a plain text element counts as its own message.
            if (element.is_string())
                lines << jsonText(element);
            else if (element.is_object() && element.contains("message") && !element["message"].is_null())
                lines << jsonText(element["message"]);
        }
        // For ["A", {"message": "B"}] this gives A and B on two lines. A list with no usable
        // element gives an empty text, which the caller treats as no message, and `error` is not
        // consulted.
        return lines.join(u'\n');
    }
    if (const auto error = body.find("error"); error != body.end()) {
        Json taken = *error;
        if (taken.is_object() && taken.contains("message"))
            taken = taken["message"];
        if (taken.is_null())
            return std::nullopt;
        return jsonText(taken);
    }
    return std::nullopt;
}

QString fixedTextFor(HttpFailureKind kind)
{
    // Without a default, compilers can warn when a new kind is not handled; badCertificate and
    // unknown share the general text below.
    switch (kind) {
    case HttpFailureKind::connectionTimeout:
    case HttpFailureKind::sendTimeout:
    case HttpFailureKind::receiveTimeout:
        return trKey(kTimeout);
    case HttpFailureKind::badResponse:
        return trKey(kUnexpectedResponse);
    case HttpFailureKind::cancel:
        return trKey(kCancelled);
    case HttpFailureKind::connectionError:
        return trKey(kConnectionError);
    case HttpFailureKind::badCertificate:
    case HttpFailureKind::unknown:
        break;
    }
    return trKey(kSomethingWentWrong);
}

QString httpFailureMessage(const HttpException &failure)
{
    if (const auto &response = failure.response()) {
        const std::optional<Json> body = decodedBody(*response);
        devLog(response->text());
        // Only an object can carry the message keys; arrays, plain values and undecodable text
        // fall through to the fixed text.
        if (body && body->is_object()) {
            devLog(jsonText(*body));
            const std::optional<QString> candidate = serverMessage(*body);
            if (candidate && !candidate->isEmpty()) {
                // Database wording is kept from the user: "E11000 duplicate key error" matches in
                // any letter case, and either fragment is enough.
                const QString lower = candidate->toLower();
                if (lower.contains(QLatin1String("duplicate key error")) ||
                    lower.contains(QLatin1String("e11000")))
                    return kDuplicateRecord;
                return *candidate;
            }
        }
    }
    return fixedTextFor(failure.kind());
}

Outcome httpFailureOutcome(const HttpException &failure)
{
    const auto &response = failure.response();
    if (response && response->statusCode == 401) {
        // The hook may be unset. An exception from it is logged and swallowed, so the 401 message
        // still reaches the user.
        if (const SessionHooks::SignOut signOut = SessionHooks::signOut()) {
            try {
                signOut();
            } catch (...) {
                devLog(QStringLiteral("❌ Sign-out after 401 failed"));
            }
        }
    }
    bool maintenance = false;
    if (response) {
        // The flag is read only from a body that arrived as JSON, not from text that decodedBody
        // could parse; a 503 counts as maintenance with any body.
        const auto flag = response->json ? response->json->root().member("maintenance") : std::nullopt;
        maintenance = response->statusCode == 503 || isLiteralTrue(flag);
    }
    return {httpFailureMessage(failure), maintenance};
}

QString describe(std::exception_ptr error)
{
    // Rethrowing is the way to reach the type behind an exception_ptr; the pointer must not be
    // null, which handleError ensures.
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (const QString &text) {
        return text;
    } catch (const char *text) {
        return QString::fromUtf8(text);
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}

Outcome outcomeOf(std::exception_ptr error)
{
    // The first matching handler wins, so one for a base type has to stay below those of its
    // derived types. A plain std::runtime_error matches none of the named ones and gets
    // kUnknownError.
    try {
        std::rethrow_exception(error);
    } catch (const HttpException &failure) {
        return httpFailureOutcome(failure);
    } catch (const SocketException &) {
        return {trKey(kNoInternet)};
    } catch (const PlatformException &e) {
        // The code is not part of the user's message; it appears in the log through what().
        return {e.message().isEmpty() ? trKey(kSomethingWentWrong) : e.message()};
    } catch (const LocalDatabaseLocked &) {
        return {trKey(kLocalDataBusy)};
    } catch (const LocalDatabaseTooNew &) {
        return {trKey(kUnknownError)};
    } catch (const SqliteError &e) {
        // Nothing was kept: the user learns why, so that the disk can be put right before trying again.
        if (e.isReadOnly())
            return {trKey(kLocalDataReadOnly)};
        if (e.isDiskFull())
            return {trKey(kLocalDataDiskFull)};
        return {trKey(kLocalDataWriteFailed)};
    } catch (const StorageWriteError &) {
        return {trKey(kLocalDataWriteFailed)};
    } catch (const MissingPluginException &) {
        return {trKey(kPluginMissing)};
    } catch (const JsonFormatError &) {
        return {trKey(kInvalidFormat)};
    } catch (const JsonReadError &) {
        return {trKey(kTypeMismatch)};
    } catch (const nlohmann::json::parse_error &) {
        return {trKey(kInvalidFormat)};
    } catch (const nlohmann::json::type_error &) {
        return {trKey(kTypeMismatch)};
    } catch (const nlohmann::json::out_of_range &e) {
        // 403: a key that had to be present is missing; the others are indexes out of range.
        if (e.id == 403)
            return {trKey(kTypeMismatch)};
        return {QStringLiteral("Invalid argument: ") + QString::fromUtf8(e.what())};
    } catch (const AssertionError &e) {
        return {QStringLiteral("Assertion failed: ") + QString::fromUtf8(e.what())};
    } catch (const std::invalid_argument &e) {
        return {QStringLiteral("Invalid argument: ") + QString::fromUtf8(e.what())};
    } catch (const std::out_of_range &e) {
        return {QStringLiteral("Invalid argument: ") + QString::fromUtf8(e.what())};
    } catch (const std::bad_cast &) {
        // std::bad_any_cast derives from std::bad_cast, so it lands here too.
        return {trKey(kTypeMismatch)};
    } catch (const std::bad_variant_access &) {
        return {trKey(kTypeMismatch)};
    } catch (const std::bad_optional_access &) {
        return {trKey(kTypeMismatch)};
    } catch (...) {
        return {trKey(kUnknownError)};
    }
}

} // namespace

void ErrorHandler::handleError(std::exception_ptr error, const QString &stackTrace)
{
    Q_UNUSED(stackTrace);
    // Rethrowing a null pointer is undefined, so a real exception takes its place and ends as
    // kUnknownError.
    if (!error)
        error = std::make_exception_ptr(std::runtime_error("no error value"));
    UserFeedback &feedback = UserFeedback::instance();
    // Comes before the outcome is worked out, so the busy display is gone whichever message
    // follows.
    feedback.hideBusy();
    devLog(kStars);
    devLog(QStringLiteral("❌Error Handler ") + describe(error));
    Outcome outcome;
    // Choosing the text involves JSON conversion and lookups that may themselves throw; the
    // generic text then replaces the specific one.
    try {
        outcome = outcomeOf(error);
    } catch (...) {
        outcome = {trKey(kUnknownError)};
    }
    devLog(kStars);
    if (outcome.maintenance)
        feedback.showMaintenance(outcome.message);
    else
        feedback.showMessage(outcome.message);
}
