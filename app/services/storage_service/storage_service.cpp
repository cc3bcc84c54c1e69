/*
 * Keeps session and device settings in one shared container and mirrors the two sign-in secrets
 * into the protected credential store. Plain settings are held as JSON, and a typed reader turns a
 * missing or wrongly typed value into none or a default. A secret is set in memory first and then
 * passed to storeSecret(), so reads do not wait for the protected store; init() fills the memory
 * copy from it at start-up. New device identifiers and sequence numbers go through the container's
 * update(), and an empty result becomes a StorageWriteError.
 */
#include "services/storage_service/storage_service.h"

#include "core/models/bounded_json.h"
#include "platform/credential_store.h"
#include "platform/dev_log.h"
#include "platform/get.h"
#include "platform/personal_data_mask.h"
#include "services/storage_service/base36.h"
#include "services/storage_service/key_value_container.h"

#include <QRandomGenerator>
#include <algorithm>
#include <chrono>

namespace
{

QString key(const char *name)
{
    return QString::fromLatin1(name);
}

// None for JSON null, which an absent key reads as, and for a value of another type, so callers
// can fall back; an empty string still counts as text.
std::optional<QString> textOf(const Json &value)
{
    if (!value.is_string())
        return std::nullopt;
    return QString::fromStdString(value.get<std::string>());
}

std::int64_t nowMicros()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

// "dev-", the time in microseconds in base 36, then 32 random bits mixed with the clock in base 36.
QString newDeviceId()
{
    const auto first = static_cast<std::uint64_t>(nowMicros());
    // The mask keeps the low 32 bits of the clock, which repeat after 2^32 microseconds, about
    // 71.6 minutes; the random bits below separate identifiers made in the same microsecond.
    const auto low = static_cast<std::uint32_t>(static_cast<std::uint64_t>(nowMicros()) & 0xffffffffu);
    const std::uint32_t second = low ^ QRandomGenerator::global()->generate();
    return QStringLiteral("dev-") + toBase36(first) + toBase36(second);
}

// Packs the pair into one string, since a secret is a single text: `ana` and `x,1` become
// ["ana","x,1"], where the quoting keeps a comma inside a part unambiguous.
QString encodePair(const QStringList &pair)
{
    Json list = Json::array();
    for (const QString &part : pair)
        list.push_back(part.toStdString());
    return QString::fromStdString(list.dump());
}

// Reverses encodePair(). Anything but an array of exactly two strings gives none, so damaged text
// never becomes a half-filled pair.
std::optional<QStringList> decodePair(const QString &text)
{
    const Json list = BoundedJson::parseOrDiscard(text.toStdString());
    if (!list.is_array() || list.size() != 2 || !list[0].is_string() || !list[1].is_string())
        return std::nullopt;
    return QStringList{QString::fromStdString(list[0].get<std::string>()),
                       QString::fromStdString(list[1].get<std::string>())};
}

// Writes to the protected storage when one is registered; the memory copy is the caller's.
QCoro::Task<void> storeSecret(QString name, std::optional<QString> value)
{
    auto *store = Get::maybeFind<CredentialStore>();
    if (!store)
        co_return;
    // No value means delete. Name and value are coroutine parameters taken by value, so they
    // outlive the suspension below whatever the caller does with its own.
    auto task = value ? store->write(name, *value) : store->remove(name);
    const bool ok = co_await std::move(task);
    // A refusal is only logged: the setters still complete normally and the session goes on from
    // memory.
    if (!ok)
        devLog(QStringLiteral("⚠️ Protected storage did not keep ") + name +
               QStringLiteral("; no silent re-login"));
}

// Whether the token and the sign-in pair reach the protected storage; for the life of the program.
bool sessionKept = true;

} // namespace

// Only sets the flag; nothing stored changes yet. The next setAccessToken() or setCredentials()
// acts on it, so a sign-in must call this first: with false, those setters remove the stored copy
// instead of writing.
void StorageService::setSessionKept(bool kept)
{
    sessionKept = kept;
}

KeyValueContainer &StorageService::container()
{
    return KeyValueContainer::shared();
}

QCoro::Task<void> StorageService::init()
{
    auto &c = container();
    auto *store = Get::maybeFind<CredentialStore>();
    if (!store)
        co_return;
    const QString tokenName = key(accessTokenKey);
    const QString pairName = key(credentialsKey);
    auto readToken = store->read(tokenName);
    const auto token = co_await std::move(readToken);
    auto readPair = store->read(pairName);
    const auto pair = co_await std::move(readPair);
    // A value set while the reads ran is newer than the stored one.
    if (token && !c.secret(tokenName))
        c.setSecret(tokenName, token);
    // A stored pair that does not decode is not taken into memory.
    if (pair && decodePair(*pair) && !c.secret(pairName))
        c.setSecret(pairName, pair);
}

std::optional<QString> StorageService::accessToken() const
{
    return container().secret(key(accessTokenKey));
}

QCoro::Task<void> StorageService::setAccessToken(QString token)
{
    // Memory first, so accessToken() returns the new token while the protected write is still
    // running, and even if it is refused.
    container().setSecret(key(accessTokenKey), token);
    auto task = storeSecret(key(accessTokenKey), sessionKept ? std::optional(token) : std::nullopt);
    co_await std::move(task);
}

QCoro::Task<void> StorageService::clearAccessToken()
{
    container().setSecret(key(accessTokenKey), std::nullopt);
    auto task = storeSecret(key(accessTokenKey), std::nullopt);
    co_await std::move(task);
}

std::optional<QStringList> StorageService::credentials() const
{
    const auto stored = container().secret(key(credentialsKey));
    return stored ? decodePair(*stored) : std::nullopt;
}

QCoro::Task<void> StorageService::setCredentials(QStringList pair)
{
    // Checked before anything is stored, so a wrong size leaves the old pair in place. Thrown
    // inside a coroutine, the exception reaches the caller when the task is awaited.
    if (pair.size() != 2)
        throw std::invalid_argument("credentials are a pair of user name and password");
    const QString encoded = encodePair(pair);
    container().setSecret(key(credentialsKey), encoded);
    auto task = storeSecret(key(credentialsKey), sessionKept ? std::optional(encoded) : std::nullopt);
    co_await std::move(task);
}

std::optional<QString> StorageService::userMobile() const
{
    // The plain key answers only when the first key holds no text; an empty string there is
    // returned as it is.
    if (auto v = textOf(container().value(key(userMobileKey))))
        return v;
    return textOf(container().value(key(plainUserMobileKey)));
}

std::optional<QString> StorageService::userFullName() const
{
    if (auto v = textOf(container().value(key(userFullNameKey))))
        return v;
    return textOf(container().value(key(plainUserNameKey)));
}

void StorageService::setUserInfo(const QStringList &nameAndMobile)
{
    // value() gives an empty string past the end of the list, so a list with a name alone
    // overwrites the stored mobile number with empty text.
    const QString name = nameAndMobile.value(0);
    const QString mobile = nameAndMobile.value(1);
    // Both keys of each value are written together, so the fallback in userFullName() and
    // userMobile() cannot bring back an older guest.
    writeText(userFullNameKey, name);
    writeText(plainUserNameKey, name);
    writeText(userMobileKey, mobile);
    writeText(plainUserMobileKey, mobile);
    devLog(QStringLiteral("User Info Saved: [") + PersonalDataMask::name(name) + QStringLiteral(", ") +
           PersonalDataMask::mobile(mobile) + QStringLiteral("]"));
}

QString StorageService::languageCode() const
{
    return textOf(container().value(key(languageCodeKey))).value_or(QStringLiteral("en"));
}

void StorageService::setLanguageCode(const QString &code)
{
    writeText(languageCodeKey, code);
}

bool StorageService::isTtsSoundEnabled() const
{
    const Json v = container().value(key(ttsSoundEnabledKey));
    // Sound counts as on until a boolean false is stored.
    return v.is_boolean() ? v.get<bool>() : true;
}

void StorageService::setTtsSoundEnabled(bool enabled)
{
    container().setValue(key(ttsSoundEnabledKey), enabled);
}

std::optional<QString> StorageService::lastFullSyncDate() const
{
    return textOf(container().value(key(lastFullSyncDateKey)));
}

void StorageService::setLastFullSyncDate(const QString &date)
{
    writeText(lastFullSyncDateKey, date);
}

std::optional<Json> StorageService::syncSummary() const
{
    Json v = container().value(key(syncSummaryKey));
    if (!v.is_object())
        return std::nullopt;
    return v;
}

void StorageService::setSyncSummary(const Json &summary)
{
    container().setValue(key(syncSummaryKey), summary);
}

std::optional<QString> StorageService::lastShownOrder() const
{
    return textOf(container().value(key(lastShownOrderKey)));
}

void StorageService::setLastShownOrder(const QString &orderId)
{
    writeText(lastShownOrderKey, orderId);
}

QString StorageService::deviceId()
{
    auto &c = container();
    // What memory holds was read from the file or written to it: durable either way.
    if (auto stored = textOf(c.value(key(deviceIdKey))); stored && !stored->isEmpty())
        return *stored;
    // Another copy of the program may have made one meanwhile; the file decides.
    const std::optional<Json> kept = c.update(key(deviceIdKey), [](const Json &stored) {
        // Tested again on the value passed in, which can differ from the one read above; returning
        // it unchanged keeps an identifier another copy made.
        if (const auto text = textOf(stored); text && !text->isEmpty())
            return stored;
        return Json(newDeviceId().toStdString());
    });
    if (!kept)
        throw StorageWriteError("the device identifier could not be stored");
    return *textOf(*kept);
}

std::int64_t StorageService::nextOutboxSeq()
{
    return nextCounter(outboxSeqKey);
}

std::int64_t StorageService::nextInvoiceSeq()
{
    return nextCounter(invoiceSeqKey);
}

std::int64_t StorageService::counter(const char *name) const
{
    const Json stored = read(key(name));
    return stored.is_number_integer() ? stored.get<std::int64_t>() : 0;
}

std::int64_t StorageService::outboxSeq() const
{
    return counter(outboxSeqKey);
}

std::int64_t StorageService::invoiceSeq() const
{
    return counter(invoiceSeqKey);
}

void StorageService::raiseOutboxSeq(std::int64_t number)
{
    container().raise(key(outboxSeqKey), number);
}

void StorageService::raiseInvoiceSeq(std::int64_t number)
{
    container().raise(key(invoiceSeqKey), number);
}

std::int64_t StorageService::nextCounter(const char *name)
{
    // Re-read, incremented and on disk under the lock every copy respects: no number is handed out twice,
    // by two copies or across a crash.
    const std::optional<Json> next = container().update(key(name), [](const Json &stored) {
        // An absent or non-integer value counts as 0, so the first number is 1; a stored 41 gives
        // 42.
        return Json((stored.is_number_integer() ? stored.get<std::int64_t>() : 0) + 1);
    });
    if (!next)
        throw StorageWriteError("a sequence number could not be stored");
    return next->get<std::int64_t>();
}

QCoro::Task<void> StorageService::clearStorage()
{
    auto &c = container();
    // The counters stay because starting again from 0 would hand out used numbers; the identifier
    // stays so that the device keeps its identity across sign-outs.
    c.clearExcept({key(deviceIdKey), key(outboxSeqKey), key(invoiceSeqKey)});
    // Both memory copies go before the first co_await, so accessToken() and credentials() already
    // return none while the protected store is still deleting.
    c.setSecret(key(accessTokenKey), std::nullopt);
    c.setSecret(key(credentialsKey), std::nullopt);
    auto removeToken = storeSecret(key(accessTokenKey), std::nullopt);
    co_await std::move(removeToken);
    auto removePair = storeSecret(key(credentialsKey), std::nullopt);
    co_await std::move(removePair);
}

Json StorageService::read(const QString &k) const
{
    return container().value(k);
}

std::optional<QString> StorageService::readText(const QString &k) const
{
    return textOf(container().value(k));
}

void StorageService::write(const QString &k, Json value)
{
    container().setValue(k, std::move(value));
}

void StorageService::remove(const QString &k)
{
    container().remove(k);
}

void StorageService::writeText(const char *name, const QString &value)
{
    container().setValue(key(name), value.toStdString());
}
