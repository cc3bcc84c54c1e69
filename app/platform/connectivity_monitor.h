#pragma once
// The network connectivity monitor: the kinds of connection the system has now ("wifi", "ethernet",
// "mobile", "other" or "none") and a signal when they change. The synchronisation controller counts any
// kind other than "none" as online.
//
// The program registers SystemConnectivityMonitor as a native facility; tests register a fake.

#include <QObject>
#include <QStringList>

class ConnectivityMonitor : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual QStringList currentKinds() const = 0;

Q_SIGNALS:
    void changed(const QStringList &kinds);
};

// The system's monitor through QNetworkInformation, in the module "tunzo_network". Without a backend on this
// system, or without the module, it reports "other" (assumed online): the outbox drain and the reads tell a
// real outage from their own failures. The module and its backend (a plug-in that talks to the system's
// network service) load at the first question, not when the monitor is registered, so they do not hold up
// the first page.
class SystemConnectivityMonitor : public ConnectivityMonitor
{
    Q_OBJECT
public:
    explicit SystemConnectivityMonitor(QObject *parent = nullptr);
    QStringList currentKinds() const override;

private:
    ConnectivityMonitor *system() const;

    mutable ConnectivityMonitor *_system = nullptr;
    mutable bool _systemTried = false;
};

// A monitor whose state tests set: setKinds() reports a change.
class ManualConnectivityMonitor : public ConnectivityMonitor
{
    Q_OBJECT
public:
    explicit ManualConnectivityMonitor(QStringList kinds = {QStringLiteral("wifi")},
                                       QObject *parent = nullptr)
        : ConnectivityMonitor(parent), _kinds(std::move(kinds))
    {
    }
    QStringList currentKinds() const override { return _kinds; }
    void setKinds(QStringList kinds)
    {
        _kinds = std::move(kinds);
        Q_EMIT changed(_kinds);
    }

private:
    QStringList _kinds;
};
