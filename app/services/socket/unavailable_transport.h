#pragma once
// A transport whose module is missing (the loading failure is logged once): it fails as it opens, from the
// event loop once the socket listens, as a refused connection does.

#include "services/socket/engine_io_transport.h"

class UnavailableTransport : public EngineIoTransport
{
public:
    UnavailableTransport(QString name, QString failure, EngineIoEndpoint endpoint, QObject *parent);

    QString name() const override { return _name; }
    void open() override;
    void send(const QList<EngineIo::Packet> &) override {}
    void close() override {}

private:
    QString _name;
    QString _failure;
};
