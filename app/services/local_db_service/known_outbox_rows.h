#pragma once
// What the local database last read of the signed-in restaurant's unsent outbox records (pending and
// failed, by client identifier) and of its waiting counter bills (client identifier and row version), kept
// in memory so that reading them again costs nothing while only this connection writes. The engine updates
// it key by key on its own writes, and forgets it when another connection committed or a write of its own
// was rolled back; the next read then reads everything again.
//
// Each change of the waiting bills takes a stamp, and a log keeps the latest changed keys: a reader holding
// the stamp of its last answer asks only for the keys changed since. A whole read starts a new log, so a
// stamp from before it is answered with "read everything".

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <utility>

class KnownOutboxRows
{
public:
    bool isRead() const { return _read; }
    void forget() { _read = false; }
    // Everything read again.
    void setRead(QMap<QString, QString> states, QMap<QString, std::int64_t> waiting);
    // One key read again after a write: its state when pending or failed, its version when a waiting bill.
    void setKey(const QString &key, const std::optional<QString> &state, std::optional<std::int64_t> version);

    const QMap<QString, QString> &states() const { return _states; }
    const QMap<QString, std::int64_t> &waiting() const { return _waiting; }
    // The stamp of the waiting bills as they stand.
    std::uint64_t stamp() const { return _stamp; }
    // The waiting bills' keys changed after `since`, each once; none when the log does not reach back so far.
    std::optional<QStringList> waitingChangedSince(std::uint64_t since) const;
    // How many times everything was read (for tests).
    int wholeReads() const { return _wholeReads; }

private:
    void logChange(const QString &key);

    bool _read = false;
    QMap<QString, QString> _states;
    QMap<QString, std::int64_t> _waiting;
    std::uint64_t _stamp = 0;
    std::uint64_t _logStart = 0;                       // the stamp of the last whole read
    QList<std::pair<std::uint64_t, QString>> _changes; // by stamp, after _logStart
    int _wholeReads = 0;
};
