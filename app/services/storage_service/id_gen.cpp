/*
 * Builds identifiers by joining the stored device identifier, or a short code cut from it, with a
 * sequence number drawn from storage or given by the caller. The functions that draw a number hand
 * it to the variant that takes one, so both routes share one format.
 */
#include "services/storage_service/id_gen.h"

#include "platform/get.h"
#include "services/storage_service/base36.h"
#include "services/storage_service/storage_service.h"

#include <chrono>

namespace
{

StorageService &storage()
{
    if (auto *registered = Get::maybeFind<StorageService>())
        return *registered;
    static StorageService onTheSpot; // a view on the same shared container
    return onTheSpot;
}

// Milliseconds from the microsecond clock, rounded towards negative infinity.
std::int64_t nowMillis()
{
    using namespace std::chrono;
    const std::int64_t micros = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    // Plain division rounds towards zero; here -1 microsecond gives -(1 + 999) / 1000 = -1.
    return micros >= 0 ? micros / 1000 : -((-micros + 999) / 1000);
}

} // namespace

OutboxId IdGen::next()
{
    return withSeq(storage().nextOutboxSeq());
}

OutboxId IdGen::withSeq(std::int64_t seq)
{
    OutboxId out;
    out.seq = seq;
    out.createdAt = nowMillis();
    out.id = storage().deviceId() + QLatin1Char('-') + toBase36(static_cast<std::uint64_t>(out.createdAt)) +
             QLatin1Char('-') + toBase36(static_cast<std::uint64_t>(out.seq));
    return out;
}

QString IdGen::provisionalOrderNumber(const QString &clientId)
{
    // Without a dash this is -1, so mid(0) keeps the whole text.
    const qsizetype dash = clientId.lastIndexOf(QLatin1Char('-'));
    return QStringLiteral("OFFLINE-") + clientId.mid(dash + 1).toUpper();
}

QString IdGen::deviceCode(const QString &deviceId)
{
    QString kept;
    // Filtered before cutting, so punctuation takes none of the four places: "ab-1-2" gives
    // "AB12".
    for (QChar ch : deviceId)
        if (ch.unicode() < 128 && ch.isLetterOrNumber())
            kept += ch;
    if (kept.size() > 4)
        kept = kept.right(4);
    return kept.toUpper();
}

QString IdGen::nextInvoiceNumber()
{
    return invoiceNumber(storage().nextInvoiceSeq());
}

QString IdGen::invoiceNumber(std::int64_t seq)
{
    // Six is a minimum width: 42 gives "000042", 1234567 keeps its seven digits.
    return deviceCode(storage().deviceId()) + QLatin1Char('-') +
           QStringLiteral("%1").arg(seq, 6, 10, QLatin1Char('0'));
}
