/*
 * Ties a service to its current client: adopt mirrors the client's connection signals into
 * _isSocketConnected and the log, and disposeSocket cuts that tie and discards the client.
 * Adopting does not release an earlier client, so disposeSocket has to run first when there is
 * one.
 */
#include "services/socket/live_socket.h"

#include "platform/dev_log.h"
#include "services/socket/log_masking.h"
#include "services/socket/socket_io_client.h"

LiveSocket::LiveSocket(QObject *parent) : QObject(parent) {}

LiveSocket::~LiveSocket()
{
    disposeSocket();
}

SocketIoClient *LiveSocket::socket() const
{
    return _socket;
}

void LiveSocket::adopt(SocketIoClient *socket, const StatusLog &log)
{
    _socket = socket;
    connect(socket, &SocketIoClient::connectError, this, [this, text = log.connectError](const Json &error) {
        _isSocketConnected = false;
        // The data passes through LogMasking, so personal fields are masked before they reach the
        // log.
        devLog(text + LogMasking::dump(error));
    });
    connect(socket, &SocketIoClient::connected, this, [this, text = log.connected](const Json &data) {
        _isSocketConnected = true;
        devLog(text + LogMasking::dump(data));
    });
    connect(socket, &SocketIoClient::disconnected, this, [this, text = log.disconnected](const QString &) {
        _isSocketConnected = false;
        devLog(text);
    });
    // The backend refused this connection: dialling again would only be refused again. The service's next
    // explicit connect tries anew.
    connect(socket, &SocketIoClient::eventReceived, this, [socket](const QString &event) {
        if (event == QLatin1String("connectionRejected"))
            socket->close();
    });
}

void LiveSocket::disposeSocket()
{
    if (!_socket)
        return;
    SocketIoClient *socket = _socket;
    _socket = nullptr;
    // Once disconnected, the handlers from adopt no longer run, so closing reports nothing here
    // and the connected flag has to be cleared by hand below.
    socket->QObject::disconnect(this);
    socket->close();
    socket->deleteLater();
    _isSocketConnected = false;
}
