#pragma once
// The developer-log lines of the REST client's request, response and error stages. Every line goes through
// devLog, whose redaction drops passwords, tokens and one-time codes from the logged bodies.

#include <QtGlobal>

class QString;
struct HttpRequest;
struct HttpResponse;
class HttpException;

namespace HttpLog
{

// A request whose `extra` holds this key with true is logged without its body (bodies that carry a password
// in the clear, such as a staff account's).
inline constexpr const char *kWithholdBodyFromLog = "withholdBodyFromLog";

// Milliseconds since the request stage stamped "startTime" (0 when it has none), truncated.
qint64 elapsedMs(const HttpRequest &request);

void request(const HttpRequest &request, const QString &baseUrl);
void response(const HttpResponse &response);
void failure(const HttpException &failure);

} // namespace HttpLog
