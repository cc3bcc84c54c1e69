#pragma once
// A network receipt printer on loopback: it accepts connections on a free port of 127.0.0.1 (as a printer
// listens on 9100) and keeps every byte it is sent.

#include <QByteArray>
#include <QTcpServer>
#include <QTcpSocket>

class NetworkPrinterListener : public QObject
{
public:
    NetworkPrinterListener()
    {
        _server.listen(QHostAddress::LocalHost);
        connect(&_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = _server.nextPendingConnection()) {
                socket->setParent(this);
                connect(socket, &QTcpSocket::readyRead, this,
                        [this, socket] { _bytes += socket->readAll(); });
            }
        });
    }

    quint16 port() const { return _server.serverPort(); }
    const QByteArray &bytes() const { return _bytes; }
    void clear() { _bytes.clear(); }

private:
    QTcpServer _server;
    QByteArray _bytes;
};
