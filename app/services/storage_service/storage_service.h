#pragma once
// The key-value store of session and device settings. Construct one wherever needed: every instance is a
// view on the same container (KeyValueContainer::shared()), so a value written through one is read through
// any other at once. Reads are synchronous; writes reach the disk shortly after.
//
// The access token and the sign-in pair are secrets: they live in the platform's protected credential
// storage (the registered CredentialStore) with a copy in memory for reads, never in the plain file.
// `init()` loads that copy at start-up. Without a registered CredentialStore they are kept in memory only,
// so the next start has no silent re-login.

#include "core/models/json_value.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <qcorotask.h>
#include <stdexcept>

class KeyValueContainer;

// A device counter could not be made durable, so its number must not be handed out.
class StorageWriteError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class StorageService
{
public:
    static constexpr auto accessTokenKey = "_accessTokenKey";
    static constexpr auto credentialsKey = "_credentialsKey";
    static constexpr auto userMobileKey = "_userMobile";
    static constexpr auto userFullNameKey = "_userFullName";
    static constexpr auto plainUserMobileKey = "user_mobile";
    static constexpr auto plainUserNameKey = "user_name";
    static constexpr auto languageCodeKey = "_languageCodeKey";
    static constexpr auto ttsSoundEnabledKey = "_ttsSoundEnabledKey";
    static constexpr auto deviceIdKey = "_deviceIdKey";
    static constexpr auto outboxSeqKey = "_outboxSeqKey";
    static constexpr auto invoiceSeqKey = "_invoiceSeqKey";
    static constexpr auto lastFullSyncDateKey = "_lastFullSyncDate";
    static constexpr auto syncSummaryKey = "_syncSummary";
    static constexpr auto lastShownOrderKey = "_lastShownOrderKey";

    // Opens the container and loads the protected secrets into memory. The application entry awaits it once
    // before routing; without it the token and the sign-in pair read as none.
    static QCoro::Task<void> init();

    // Whether the session (token and sign-in pair) outlives the program: written to the protected storage,
    // or held in memory only (and any stored copy removed), so the next start asks for a sign-in. Kept until
    // a sign-in says otherwise.
    static void setSessionKept(bool kept);

    // Session: token and the sign-in kept for the silent re-login.
    std::optional<QString> accessToken() const;
    // Readable at once; the task completes when the protected storage has the token (or refused it).
    QCoro::Task<void> setAccessToken(QString token);
    // Forgets the token at once; the task completes when the protected storage has deleted it.
    QCoro::Task<void> clearAccessToken();
    // A fresh [user name, password], or none.
    std::optional<QStringList> credentials() const;
    QCoro::Task<void> setCredentials(QStringList pair);

    // Guest.
    std::optional<QString> userMobile() const;
    std::optional<QString> userFullName() const;
    // [name, mobile]
    void setUserInfo(const QStringList &nameAndMobile);

    // Preferences.
    QString languageCode() const;
    void setLanguageCode(const QString &code);
    bool isTtsSoundEnabled() const;
    void setTtsSoundEnabled(bool enabled);

    // Synchronisation bookkeeping.
    std::optional<QString> lastFullSyncDate() const;
    void setLastFullSyncDate(const QString &date);
    // A copy of the stored map, or none.
    std::optional<Json> syncSummary() const;
    void setSyncSummary(const Json &summary);

    // The last order whose status pop-up a guest has seen.
    std::optional<QString> lastShownOrder() const;
    void setLastShownOrder(const QString &orderId);

    // Device data: the device identifier (created on first use) and the two counters. A number is on disk
    // before it is returned; StorageWriteError when it cannot be written.
    QString deviceId();
    std::int64_t nextOutboxSeq();
    std::int64_t nextInvoiceSeq();
    // The last outbox or invoice number handed out (0 before the first), and raising it to at least `number`
    // after a number was taken, durably, elsewhere (the local database); the raise reaches the disk shortly
    // after.
    std::int64_t outboxSeq() const;
    std::int64_t invoiceSeq() const;
    void raiseOutboxSeq(std::int64_t number);
    void raiseInvoiceSeq(std::int64_t number);

    // Erases the session: every key of the container (also other subsystems' settings) except the device
    // data (device identifier and counters), and the protected token and sign-in pair. Memory is cleared at
    // once; the task completes when the protected storage has deleted them.
    QCoro::Task<void> clearStorage();

    // Other subsystems' keys ("saved_thermal_printer", "pos_skip_table_selection", …): JSON null when absent.
    Json read(const QString &key) const;
    std::optional<QString> readText(const QString &key) const;
    void write(const QString &key, Json value);
    void remove(const QString &key);

private:
    static KeyValueContainer &container();
    std::int64_t nextCounter(const char *key);
    std::int64_t counter(const char *key) const;
    void writeText(const char *key, const QString &value);
};
