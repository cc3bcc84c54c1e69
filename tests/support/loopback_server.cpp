/*
 * Accepts HTTP requests on a loopback port, records them and answers from a script. Bytes gather
 * in one buffer per socket until a whole request is there; it is then parsed, stored, announced
 * through requestReceived and answered, in that order. Scripts are looked up by method and path,
 * then comes the fallback, then a 404. Everything runs on the event loop, so a test has to keep it
 * turning for requests to be served.
 */
#include "support/loopback_server.h"

#include <QTcpSocket>
#include <QTimer>

#include <memory>

namespace
{

// The method's case does not matter but the path's does, and a query is not part of the key.
// Incoming paths are percent-encoded, so a script for a path with a space must spell it %20.
QString routeKey(const QByteArray &method, const QString &path)
{
    return QString::fromLatin1(method.toUpper()) + u' ' + path;
}

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 201:
        return "Created";
    case 204:
        return "No Content";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

// Cuts the body at each delimiter and reads the headers and bytes in between. Without a boundary
// the list is empty; a part with no blank line or no following delimiter ends the parsing, and the
// parts before it are kept.
QList<MultipartPart> parseMultipart(const QByteArray &contentType, const QByteArray &body)
{
    QList<MultipartPart> parts;
    const int at = contentType.indexOf("boundary=");
    if (at < 0)
        return parts;
    // Skips the 9 characters of "boundary=". An unquoted value runs to the end of the header, so
    // it has to be the last parameter.
    QByteArray boundary = contentType.mid(at + 9);
    if (boundary.startsWith('"'))
        boundary = boundary.mid(1, boundary.indexOf('"', 1) - 1);
    const QByteArray delimiter = "--" + boundary;
    int pos = body.indexOf(delimiter);
    while (pos >= 0) {
        pos += delimiter.size();
        // Two dashes after the delimiter mark the end of the whole body.
        if (body.mid(pos, 2) == "--")
            break;
        pos += 2; // CRLF
        const int headerEnd = body.indexOf("\r\n\r\n", pos);
        const int next = body.indexOf(delimiter, pos);
        if (headerEnd < 0 || next < 0)
            break;
        MultipartPart part;
        for (const QByteArray &line : body.mid(pos, headerEnd - pos).split('\n')) {
            const QByteArray l = line.trimmed();
            if (l.toLower().startsWith("content-type:"))
                part.contentType = l.mid(13).trimmed();
            if (l.toLower().startsWith("content-disposition:")) {
                auto field = [&l](const QByteArray &key) {
                    const int s = l.indexOf(QByteArray(key + "=\""));
                    if (s < 0)
                        return QByteArray();
                    const int b = s + key.size() + 2;
                    return l.mid(b, l.indexOf('"', b) - b);
                };
                part.name = field("name");
                part.fileName = field("filename");
            }
        }
        // Leaves out the 4 bytes of the blank line and the CRLF before the next delimiter: with
        // headerEnd 60 and next 75 the body is the 9 bytes from 64.
        part.body = body.mid(headerEnd + 4, next - headerEnd - 4 - 2);
        parts << part;
        pos = next;
    }
    return parts;
}

} // namespace

LoopbackServer::LoopbackServer(QObject *parent) : QObject(parent)
{
    // Port 0 lets the system pick a free port, so servers running side by side do not collide.
    _server.listen(QHostAddress::LocalHost, 0);
    connect(&_server, &QTcpServer::newConnection, this, &LoopbackServer::onNewConnection);
}

LoopbackServer::~LoopbackServer()
{
    _server.close();
    // Open connections die with the server; their handlers must not run on members already destroyed.
    for (QTcpSocket *socket : _server.findChildren<QTcpSocket *>()) {
        socket->disconnect(this);
        delete socket;
    }
}

quint16 LoopbackServer::port() const
{
    return _server.serverPort();
}

QString LoopbackServer::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(port());
}

void LoopbackServer::reply(const QByteArray &method, const QString &path, ScriptedReply reply)
{
    _scripts[routeKey(method, path)] = {std::move(reply)};
}

void LoopbackServer::replySequence(const QByteArray &method, const QString &path,
                                   QList<ScriptedReply> replies)
{
    _scripts[routeKey(method, path)] = std::move(replies);
}

void LoopbackServer::setFallback(ScriptedReply reply)
{
    _fallback = std::move(reply);
}

void LoopbackServer::clearScripts()
{
    _scripts.clear();
    _fallback.reset();
}

QList<CapturedRequest> LoopbackServer::requestsTo(const QString &path) const
{
    QList<CapturedRequest> out;
    for (const auto &r : _requests)
        if (r.path == path)
            out << r;
    return out;
}

quint16 LoopbackServer::closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    // Read before close(), after which the server reports port 0.
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

void LoopbackServer::onNewConnection()
{
    // One signal can stand for several waiting connections, so the queue is emptied. The sockets
    // are children of _server, which is how the destructor finds them.
    while (QTcpSocket *socket = _server.nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            // Drops a half-received request, so that a later socket at the same address does not
            // start with its bytes.
            _buffers.remove(socket);
            socket->deleteLater();
        });
    }
}

void LoopbackServer::onReadyRead(QTcpSocket *socket)
{
    QByteArray &buffer = _buffers[socket];
    buffer += socket->readAll();
    // One read may hold part of a request or several of them: the loop serves each complete one
    // and leaves the rest buffered for the next readyRead.
    for (;;) {
        const int headerEnd = buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return;
        const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
        const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
        CapturedRequest request;
        request.method = requestLine.value(0);
        const QUrl target(QString::fromLatin1(requestLine.value(1)));
        request.path = target.path(QUrl::FullyEncoded);
        request.query = QUrlQuery(target);
        for (int i = 1; i < lines.size(); ++i) {
            const int colon = lines[i].indexOf(':');
            if (colon > 0)
                request.headers.insert(lines[i].left(colon).trimmed().toLower(),
                                       lines[i].mid(colon + 1).trimmed());
        }
        // A request without the header counts as having no body.
        const int length = request.headers.value("content-length", "0").toInt();
        if (buffer.size() < headerEnd + 4 + length)
            return;
        request.body = buffer.mid(headerEnd + 4, length);
        buffer.remove(0, headerEnd + 4 + length);
        const QByteArray contentType = request.header("content-type");
        if (contentType.startsWith("multipart/"))
            request.parts = parseMultipart(contentType, request.body);
        // Recorded before answering, so requests left unanswered or dropped are captured too.
        _requests << request;
        Q_EMIT requestReceived(request);
        answer(socket, request);
    }
}

void LoopbackServer::answer(QTcpSocket *socket, const CapturedRequest &request)
{
    if (_neverAnswer)
        return;
    ScriptedReply reply{404, R"({"message":"Not found"})", {}, 0, false};
    auto it = _scripts.find(routeKey(request.method, request.path));
    // Replies are used up until one is left, which then stays: A, B gives A, B, B. An empty list
    // counts as no script.
    if (it != _scripts.end() && !it->isEmpty())
        reply = it->size() > 1 ? it->takeFirst() : it->first();
    else if (_fallback)
        reply = *_fallback;
    if (reply.neverAnswer)
        return;
    if (reply.dropConnection) {
        socket->disconnectFromHost();
        return;
    }

    QByteArray response =
        "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonPhrase(reply.status) + "\r\n";
    // The lookup is case-sensitive: a script that spells the name otherwise gets the default
    // header as well.
    if (!reply.headers.contains("Content-Type"))
        response += "Content-Type: application/json\r\n";
    for (auto h = reply.headers.cbegin(); h != reply.headers.cend(); ++h)
        response += h.key() + ": " + h.value() + "\r\n";
    if (reply.unsized)
        response += "Connection: close\r\n\r\n";
    else
        response +=
            "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\nConnection: keep-alive\r\n\r\n";
    const qsizetype headerSize = response.size();
    response += reply.body;

    // The client may hang up before a delayed or trickled answer is sent; the guard then turns
    // null and nothing is written.
    QPointer<QTcpSocket> guard(socket);
    auto send = [guard, response, headerSize, reply] {
        if (!guard)
            return;
        if (reply.trickleMs <= 0) {
            guard->write(response);
            // Bytes still waiting are written out before the connection closes.
            if (reply.unsized)
                guard->disconnectFromHost();
            return;
        }
        // Headers go out at once; only the body is trickled.
        guard->write(response.left(headerSize));
        auto *drip = new QTimer(guard);
        // Shared so that the position lasts from one timeout to the next.
        auto next = std::make_shared<qsizetype>(headerSize);
        QObject::connect(drip, &QTimer::timeout, guard,
                         [guard, drip, response, next, unsized = reply.unsized] {
                             // The end is noticed one tick after the last byte: 3 bytes at 10 ms
                             // go out at 10, 20 and 30, and the timer ends at 40.
                             if (*next >= response.size()) {
                                 drip->deleteLater();
                                 if (unsized)
                                     guard->disconnectFromHost();
                                 return;
                             }
                             guard->write(response.mid((*next)++, 1));
                         });
        drip->start(reply.trickleMs);
    };
    if (reply.delayMs > 0)
        QTimer::singleShot(reply.delayMs, this, send);
    else
        send();
}
