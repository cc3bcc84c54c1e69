/*
 * Keeps one signed offset between backend and device clocks, replaced by each answer with a
 * readable date and added to a device time on request.
 */
#include "services/network/backend_clock.h"

#include <QLocale>
#include <QTimeZone>

void BackendClock::noteAnswer(const QByteArray &dateHeader, const QDateTime &receivedAt)
{
    const std::optional<QDateTime> backendTime = parseHttpDate(dateHeader);
    if (backendTime && receivedAt.isValid())
        _offsetMs = receivedAt.msecsTo(*backendTime);
}

std::optional<QDateTime> BackendClock::backendTimeAt(const QDateTime &deviceTime) const
{
    if (!_offsetMs || !deviceTime.isValid())
        return std::nullopt;
    return deviceTime.toUTC().addMSecs(*_offsetMs);
}

std::optional<QDateTime> BackendClock::parseHttpDate(const QByteArray &text)
{
    QDateTime parsed = QLocale::c().toDateTime(QString::fromLatin1(text.trimmed()),
                                               QStringLiteral("ddd, dd MMM yyyy HH:mm:ss 'GMT'"));
    if (!parsed.isValid())
        return std::nullopt;
    // The pattern's GMT is quoted text, so the parse yields local time; setting the zone keeps the
    // clock digits and makes them UTC.
    parsed.setTimeZone(QTimeZone::utc());
    return parsed;
}
