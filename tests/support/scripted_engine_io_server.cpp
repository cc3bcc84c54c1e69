/*
 * Each accepted socket is sent the open packet at once and kept in a list; from then on, a text
 * frame of exactly "40" gets the namespace reply, and scripted frames go out to every kept socket
 * that still exists.
 */
#include "support/scripted_engine_io_server.h"

#include <QHostAddress>
#include <QWebSocket>

ScriptedEngineIoServer::ScriptedEngineIoServer(QObject *parent)
    : QObject(parent), _server(QStringLiteral("scripted"), QWebSocketServer::NonSecureMode),
      _handshake({{"sid", "scripted-session"},
                  {"upgrades", Json::array()},
                  {"pingInterval", 25000},
                  {"pingTimeout", 20000}})
{
    // No port is given, so the system picks a free one; baseUrl() reads it back.
    _server.listen(QHostAddress::LocalHost);
    connect(&_server, &QWebSocketServer::newConnection, this, &ScriptedEngineIoServer::onNewConnection);
}

ScriptedEngineIoServer::~ScriptedEngineIoServer()
{
    for (QWebSocket *session : std::as_const(_sessions)) {
        // The entries are QPointers, which turn null once a socket is destroyed.
        if (session)
            session->abort();
    }
}

QString ScriptedEngineIoServer::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:") + QString::number(_server.serverPort());
}

void ScriptedEngineIoServer::sendText(const QByteArray &frame)
{
    for (QWebSocket *session : std::as_const(_sessions)) {
        if (session)
            session->sendTextMessage(QString::fromUtf8(frame));
    }
}

void ScriptedEngineIoServer::sendBinary(const QByteArray &frame)
{
    for (QWebSocket *session : std::as_const(_sessions)) {
        if (session)
            session->sendBinaryMessage(frame);
    }
}

void ScriptedEngineIoServer::onNewConnection()
{
    // One signal may stand for several waiting connections, so the queue is emptied.
    while (QWebSocket *session = _server.nextPendingConnection()) {
        session->setParent(this);
        _sessions << session;
        connect(session, &QWebSocket::textMessageReceived, session, [session](const QString &text) {
            if (text == QLatin1String("40")) // the client's connect to "/"
                session->sendTextMessage(QStringLiteral(R"(40{"sid":"scripted-socket"})"));
        });
        // The handshake is read here, so setHandshake() affects only sessions opened after it.
        session->sendTextMessage(QStringLiteral("0") + QString::fromStdString(_handshake.dump()));
    }
}
