/*
 * Keeps the outbox states and waiting bills in memory and numbers the changes of the waiting
 * bills. setRead replaces everything and starts an empty log, setKey applies one key and logs it
 * if its bill version changed, and waitingChangedSince answers from that log.
 */
#include "services/local_db_service/known_outbox_rows.h"

#include <QSet>
#include <algorithm>

namespace
{

// The changes kept for readers behind; one further back reads everything again.
constexpr qsizetype kChangesKept = 4096;

} // namespace

void KnownOutboxRows::setRead(QMap<QString, QString> states, QMap<QString, std::int64_t> waiting)
{
    _states = std::move(states);
    _waiting = std::move(waiting);
    _read = true;
    ++_wholeReads;
    // The whole read takes a stamp of its own, so every stamp handed out before it falls short of
    // _logStart.
    _logStart = ++_stamp;
    _changes.clear();
}

void KnownOutboxRows::setKey(const QString &key, const std::optional<QString> &state,
                             std::optional<std::int64_t> version)
{
    // Untouched when unchanged: the map is shared with its readers, and a change copies it.
    const auto known = _states.constFind(key);
    if (state && (known == _states.cend() || *known != *state))
        _states.insert(key, *state);
    else if (!state && known != _states.cend())
        _states.remove(key);
    const auto listed = _waiting.constFind(key);
    const std::optional<std::int64_t> was =
        listed == _waiting.cend() ? std::nullopt : std::optional<std::int64_t>(*listed);
    // Only the waiting bills are logged: a state going from pending to failed with the same
    // version gets no stamp.
    if (was == version)
        return;
    if (version)
        _waiting.insert(key, *version);
    else
        _waiting.remove(key);
    logChange(key);
}

void KnownOutboxRows::logChange(const QString &key)
{
    if (_changes.size() >= kChangesKept) {
        const qsizetype dropped = kChangesKept / 2;
        // The last dropped stamp becomes the new start. With stamps 2 to 4097 logged, 2 to 2049 go
        // and a reader at 2049 can still be answered.
        _logStart = _changes.at(dropped - 1).first;
        _changes.remove(0, dropped);
    }
    _changes.append({++_stamp, key});
}

std::optional<QStringList> KnownOutboxRows::waitingChangedSince(std::uint64_t since) const
{
    if (since < _logStart || since > _stamp)
        return std::nullopt;
    // The log is sorted by stamp, so a binary search finds the first change after `since`.
    const auto first =
        std::upper_bound(_changes.cbegin(), _changes.cend(), since,
                         [](std::uint64_t stamp, const auto &change) { return stamp < change.first; });
    QStringList keys;
    QSet<QString> seen;
    for (auto it = first; it != _changes.cend(); ++it)
        if (!seen.contains(it->second)) {
            seen.insert(it->second);
            keys.append(it->second);
        }
    return keys;
}
