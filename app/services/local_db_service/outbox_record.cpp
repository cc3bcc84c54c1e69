/*
 * Builds outbox records and decides which of them may be stored. makeOutboxRecord only assembles
 * the JSON and checks nothing. validateOutboxRecord refuses by throwing, and for http records it
 * passes method and path to isAllowedHttpTarget, which compares an absolute address with the API's
 * origin.
 */
#include "services/local_db_service/outbox_record.h"

#include "core/utils/api_base_url.h"
#include "services/storage_service/id_gen.h"

#include <QUrl>

namespace
{

// A missing field and one that is not a string both read as empty text, so a numeric clientId is
// refused like an absent one.
QString textField(const Json &map, const char *key)
{
    const auto it = map.find(key);
    return it != map.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString();
}

// "." and ".." segments (also percent-encoded) would move a request out of the API's paths.
bool hasDotSegment(const QString &path)
{
    // The query is cut off first: "/api/x?next=../y" passes, "/api/../y" does not.
    const QString pathOnly = path.section(u'?', 0, 0);
    for (const QString &segment : pathOnly.split(u'/')) {
        const QString decoded = QUrl::fromPercentEncoding(segment.toUtf8());
        if (decoded == QLatin1String(".") || decoded == QLatin1String(".."))
            return true;
    }
    return false;
}

} // namespace

Json makeOutboxRecord(const OutboxId &id, const QString &type, const QString &entity, Json payload,
                      const std::optional<QString> &dependsOn)
{
    Json record = {
        {"clientId", id.id.toStdString()},
        {"type", type.toStdString()},
        {"entity", entity.toStdString()},
        {"payload", std::move(payload)},
        {"status", OutboxStatus::pending},
        {"createdAt", id.createdAt},
        {"seq", id.seq},
        {"retryCount", 0},
        {"idempotencyKey", id.id.toStdString()},
    };
    // Without a dependency the key is absent, not null.
    if (dependsOn)
        record["dependsOn"] = dependsOn->toStdString();
    return record;
}

bool isAllowedHttpTarget(const QString &method, const QString &path)
{
    static const QStringList methods{"GET", "POST", "PUT", "PATCH", "DELETE"};
    if (!methods.contains(method.toUpper()) || hasDotSegment(path))
        return false;
    if (path.startsWith(QLatin1String("/api/")))
        return true;
    if (!path.startsWith(QLatin1String("http")))
        return false;
    const QUrl target(path);
    const QUrl api(apiBaseUrl());
    return target.isValid() && !target.host().isEmpty() &&
           target.scheme().compare(api.scheme(), Qt::CaseInsensitive) == 0 &&
           target.host().compare(api.host(), Qt::CaseInsensitive) == 0 &&
           target.port(target.scheme() == QLatin1String("https") ? 443 : 80) ==
               api.port(api.scheme() == QLatin1String("https") ? 443 : 80) &&
           target.userInfo().isEmpty();
}

void validateOutboxRecord(const Json &record)
{
    if (!record.is_object() || textField(record, "clientId").isEmpty())
        throw OutboxRecordError("an outbox record needs a clientId");
    // Other types need only the clientId; their payload is not looked at.
    if (textField(record, "type") != QLatin1String(OutboxType::http))
        return;
    const auto payload = record.find("payload");
    if (payload == record.end() || !payload->is_object())
        throw OutboxRecordError("an http outbox record needs a payload");
    // A missing method arrives as empty text, which is not in the list, so it is refused as well.
    if (!isAllowedHttpTarget(textField(*payload, "method"), textField(*payload, "path")))
        throw OutboxRecordError(
            "an http outbox record may only address the API with GET, POST, PUT, PATCH or "
            "DELETE");
}
