#pragma once
// What every live-event service keeps of its connection: the Socket.IO client (one at a time), whether it is
// connected and whether the service has built one. The staff and the guest service each build the client
// for their own address, hand it to adopt() and turn its events into their own work:
//
//   auto *socket = new SocketIoClient(address, options, this);
//   adopt(socket, {.connectError = "connect error: ", .connected = "connected to socket ", …});
//   connect(socket, &SocketIoClient::eventReceived, this, &AdminSocketService::handleEvent);
//   _isSocketInitialized = true;
//   Q_EMIT socketChanged(socket);

#include <QObject>
#include <QPointer>
#include <QProperty>
#include <QString>

class SocketIoClient;

class LiveSocket : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isSocketConnected READ isSocketConnected NOTIFY isSocketConnectedChanged BINDABLE
                   bindableIsSocketConnected)

public:
    ~LiveSocket() override;

    SocketIoClient *socket() const;
    bool isSocketInitialized() const { return _isSocketInitialized; }
    bool isSocketConnected() const { return _isSocketConnected; }
    QBindable<bool> bindableIsSocketConnected() { return &_isSocketConnected; }

Q_SIGNALS:
    void isSocketConnectedChanged();
    // A new connection was made; listeners of other parts attach to it here.
    void socketChanged(SocketIoClient *socket);

protected:
    explicit LiveSocket(QObject *parent);

    // The developer log's words for the changes of the connection; a failed attempt and a connection are
    // followed by the data that came with them.
    struct StatusLog {
        QString connectError;
        QString connected;
        QString disconnected;
    };
    // Makes `socket` the service's client: connected on its connection, not connected on a failed
    // attempt or a loss, each change logged; closed for good on the backend's "connectionRejected". The
    // service's own reactions connect after this.
    void adopt(SocketIoClient *socket, const StatusLog &log);
    // Lets the client go: no signal of it reaches the service any more, it closes and is deleted later;
    // the service is not connected.
    void disposeSocket();

    QPointer<SocketIoClient> _socket;
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(LiveSocket, bool, _isSocketConnected, false,
                                         &LiveSocket::isSocketConnectedChanged)
    bool _isSocketInitialized = false;
};
