#pragma once
// A loopback HTTP/1.1 server for tests: scripted answers by method and path, captured requests.
//
//   LoopbackServer server;
//   server.reply("POST", "/api/auth/login", {200, R"({"token":"t"})"});
//   ... client talks to server.baseUrl() ...
//   EXPECT_EQ(server.requests().at(0).header("authorization"), "Bearer t");
//
// Several replies for one route are served in order; the last one repeats. Unscripted requests get 404.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QUrl>
#include <QUrlQuery>

class QTcpSocket;

struct ScriptedReply {
    int status = 200;
    QByteArray body;
    QMap<QByteArray, QByteArray> headers; // Content-Type defaults to application/json
    int delayMs = 0;
    bool neverAnswer = false;    // accept the request and keep the connection open without answering
    bool dropConnection = false; // read the whole request, then close the connection without answering
    int trickleMs = 0;           // send the answer's bytes one at a time, one every this many milliseconds
    bool unsized = false;        // no Content-Length: the body ends as the connection closes
};

struct MultipartPart {
    QByteArray name;
    QByteArray fileName;
    QByteArray contentType;
    QByteArray body;
};

struct CapturedRequest {
    QByteArray method;
    QString path;
    QUrlQuery query;
    QHash<QByteArray, QByteArray> headers; // lower-case names
    QByteArray body;
    QList<MultipartPart> parts;

    QByteArray header(const QByteArray &name) const { return headers.value(name.toLower()); }
    bool hasHeader(const QByteArray &name) const { return headers.contains(name.toLower()); }
};

class LoopbackServer : public QObject
{
    Q_OBJECT
public:
    explicit LoopbackServer(QObject *parent = nullptr);
    ~LoopbackServer() override;

    quint16 port() const;
    QString baseUrl() const; // "http://127.0.0.1:<port>"

    void reply(const QByteArray &method, const QString &path, ScriptedReply reply);
    void replySequence(const QByteArray &method, const QString &path, QList<ScriptedReply> replies);
    // Answers every request that has no script of its own.
    void setFallback(ScriptedReply reply);
    // Every request is accepted and never answered.
    void setNeverAnswer(bool on) { _neverAnswer = on; }
    void clearScripts();

    const QList<CapturedRequest> &requests() const { return _requests; }
    QList<CapturedRequest> requestsTo(const QString &path) const;
    void clearRequests() { _requests.clear(); }

    // A port on 127.0.0.1 where nothing listens (connections are refused).
    static quint16 closedPort();

Q_SIGNALS:
    void requestReceived(const CapturedRequest &request);

private:
    void onNewConnection();
    void onReadyRead(QTcpSocket *socket);
    void answer(QTcpSocket *socket, const CapturedRequest &request);

    QTcpServer _server;
    QHash<QString, QList<ScriptedReply>> _scripts; // "METHOD path"
    std::optional<ScriptedReply> _fallback;
    bool _neverAnswer = false;
    QList<CapturedRequest> _requests;
    QHash<QTcpSocket *, QByteArray> _buffers;
};

// Builds a JSON reply: ok(R"({"a":1})"), status(401, R"({"msg":"Token is not valid"})").
inline ScriptedReply jsonReply(int status, const QByteArray &body)
{
    return ScriptedReply{status, body, {}, 0, false};
}
