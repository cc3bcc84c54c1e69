/*
 * Runs a Python server as a child process and talks to it over HTTP. Starting waits for the line
 * in which the server names its port, and that port then serves every URL and later starts. The
 * control calls build a path and a JSON body and go through one request method, which blocks in a
 * local event loop until an answer or the time limit. Start must have succeeded before they can
 * get an answer; failures come back as empty values, not exceptions.
 */
#include "support/fake_backend.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>
#include <QUrlQuery>
#include <QUuid>
#include <csignal>

namespace
{
// The interpreter's imports read many files: on a machine busy with a build they take far longer than on
// an idle one, and only a server that never comes up should fail a test.
constexpr int kStartTimeoutMs = 60000;
// Limits one HTTP exchange. A frozen server still accepts no work, so each call made then costs
// this long.
constexpr int kRequestTimeoutMs = 5000;
} // namespace

FakeBackend::FakeBackend(Options options, QObject *parent)
    : QObject(parent), _options(options), _port(options.port),
      _tokenSecret(QUuid::createUuid().toString(QUuid::Id128)), _network(new QNetworkAccessManager(this))
{
}

FakeBackend::~FakeBackend()
{
    // Ends the child in an orderly way before its QProcess object goes.
    stop();
}

bool FakeBackend::isRunning() const
{
    return _process && _process->state() == QProcess::Running;
}

QString FakeBackend::baseUrl() const
{
    // With port 0 in the options this is usable only after a successful start, which fills in the
    // real port.
    return QStringLiteral("http://127.0.0.1:%1").arg(_port);
}

bool FakeBackend::start()
{
    if (isRunning())
        return true;
    // An object may be left here by a server that ended by itself or by restart().
    delete _process;
    _process = new QProcess(this);
    // Errors of the server appear in the test's own output, while its standard output stays
    // readable here for the port line.
    _process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList arguments{QStringLiteral(TUNZO_SOURCE_DIR "/tests/fake_backend/server.py"),
                          QStringLiteral("--port"),
                          QString::number(_port),
                          QStringLiteral("--ping-interval"),
                          QString::number(_options.pingInterval),
                          QStringLiteral("--ping-timeout"),
                          QString::number(_options.pingTimeout),
                          QStringLiteral("--token-secret"),
                          _tokenSecret};
    if (!_options.websocket)
        arguments << QStringLiteral("--no-websocket");
    if (_options.menuDishes > 0)
        arguments << QStringLiteral("--menu-dishes") << QString::number(_options.menuDishes);
    // Debian's interpreter: it has python3-socketio and python3-aiohttp.
    _process->start(QStringLiteral("/usr/bin/python3"), arguments);
    if (!_process->waitForStarted(kStartTimeoutMs))
        return false;

    static const QRegularExpression listening(QStringLiteral(R"(listening on http://127\.0\.0\.1:(\d+))"));
    QByteArray output;
    const QDeadlineTimer deadline(kStartTimeoutMs);
    // Ends early when the server exits, so a failed launch does not use up the whole time limit.
    while (!deadline.hasExpired() && _process->state() == QProcess::Running) {
        if (!_process->canReadLine() && !_process->waitForReadyRead(int(deadline.remainingTime())))
            continue;
        // Only whole lines are matched; a half-received one could yield a port with digits
        // missing. Lines before the port line are read and dropped.
        while (_process->canReadLine()) {
            const auto match = listening.match(QString::fromUtf8(_process->readLine()));
            if (match.hasMatch()) {
                // Kept after the process ends, so the next start asks for this same port.
                _port = match.captured(1).toUShort();
                return true;
            }
        }
    }
    stop();
    return false;
}

void FakeBackend::stop()
{
    if (!_process)
        return;
    // A process held by SIGSTOP does not act on the terminate signal until it is continued;
    // without this, stopping a frozen server would wait out the 3 seconds and then kill it.
    thaw();
    if (_process->state() != QProcess::NotRunning) {
        _process->terminate();
        if (!_process->waitForFinished(3000)) {
            _process->kill();
            _process->waitForFinished(3000);
        }
    }
    delete _process;
    _process = nullptr;
}

bool FakeBackend::restart()
{
    if (_process) {
        // Works on a frozen server too, as SIGKILL needs no thaw. The dead process object is left
        // for start() to replace.
        _process->kill();
        _process->waitForFinished(3000);
    }
    return start();
}

void FakeBackend::freeze()
{
    // The check matters: without a running process the id is 0, and kill() with 0 signals the
    // caller's whole process group, the test included.
    if (isRunning())
        ::kill(pid_t(_process->processId()), SIGSTOP);
}

void FakeBackend::thaw()
{
    if (isRunning())
        ::kill(pid_t(_process->processId()), SIGCONT);
}

std::optional<Json> FakeBackend::request(const QByteArray &method, const QString &path, const Json *body,
                                         const QString &bearer)
{
    QNetworkRequest request(QUrl(baseUrl() + path));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    if (!bearer.isEmpty())
        request.setRawHeader("Authorization", "Bearer " + bearer.toUtf8());
    const QByteArray payload = body ? QByteArray::fromStdString(body->dump()) : QByteArray();
    QNetworkReply *reply = _network->sendCustomRequest(request, method, payload);

    QEventLoop loop;
    // The loop is the timer's context, so a timer still pending when this method returns is
    // dropped with it.
    QTimer::singleShot(kRequestTimeoutMs, &loop, &QEventLoop::quit);
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec();
    // Deletion waits for a later turn of the event loop, so the reply can still be read below.
    reply->deleteLater();
    if (!reply->isFinished()) {
        reply->abort();
        return std::nullopt;
    }
    // HTTP statuses from 400 up count as errors here as well, so a caller cannot tell a refusal
    // from a lost connection.
    if (reply->error() != QNetworkReply::NoError)
        return std::nullopt;
    const QByteArray text = reply->readAll();
    // Parsing without exceptions marks bad input as discarded. An empty body is not valid JSON
    // either and also ends as nullopt.
    Json json = Json::parse(text.constData(), text.constData() + text.size(), nullptr, false);
    if (json.is_discarded())
        return std::nullopt;
    return json;
}

std::optional<Json> FakeBackend::get(const QString &path, const QString &bearer)
{
    return request("GET", path, nullptr, bearer);
}

std::optional<Json> FakeBackend::post(const QString &path, const Json &body, const QString &bearer)
{
    return request("POST", path, &body, bearer);
}

bool FakeBackend::emitEvent(const QString &event, const Json &data, const QString &room)
{
    Json body{{"event", event.toStdString()}, {"data", data}};
    if (!room.isEmpty())
        body["room"] = room.toStdString();
    // True means that a JSON answer came back; its content is not looked at.
    return post(QStringLiteral("/__control/emit"), body).has_value();
}

Json FakeBackend::clients()
{
    // A failed call looks the same as a server without clients: both give an empty array.
    return get(QStringLiteral("/__control/clients")).value_or(Json::array());
}

Json FakeBackend::requests(const QString &method, const QString &pathPrefix)
{
    QUrlQuery query;
    if (!method.isEmpty())
        query.addQueryItem(QStringLiteral("method"), method);
    if (!pathPrefix.isEmpty())
        query.addQueryItem(QStringLiteral("path"), pathPrefix);
    // The question mark is added only with a filter: "GET" and "/api" give
    // "?method=GET&path=/api".
    const QString suffix =
        query.isEmpty() ? QString() : QLatin1Char('?') + query.toString(QUrl::FullyEncoded);
    return get(QStringLiteral("/__control/requests") + suffix).value_or(Json::array());
}

QString FakeBackend::issueToken()
{
    const auto answer = post(QStringLiteral("/__control/token"), Json::object());
    // An empty string tells the caller that no token was issued.
    if (!answer || !answer->contains("token"))
        return {};
    return QString::fromStdString((*answer)["token"].get<std::string>());
}

bool FakeBackend::disconnectClients(const QString &sid)
{
    Json body = Json::object();
    if (!sid.isEmpty())
        body["sid"] = sid.toStdString();
    return post(QStringLiteral("/__control/disconnect"), body).has_value();
}
