#pragma once
// How far the backend's clock is from the device's, as the `Date` header of the backend's last dated answer
// tells it. The header counts whole seconds and is stamped before the answer travels, so the backend time
// it yields for a device time is never later than the backend's own: a device whose clock is off compares
// the backend's record times with it, not with its own clock.
//
//   clock.noteAnswer(response.header("Date"), AppClock::now());
//   const auto began = clock.backendTimeAt(sentAt); // none before a dated answer

#include <QByteArray>
#include <QDateTime>
#include <optional>

class BackendClock
{
public:
    // Notes the `Date` header of an answer received at `receivedAt` (device time); an answer without a
    // readable one changes nothing.
    void noteAnswer(const QByteArray &dateHeader, const QDateTime &receivedAt);
    // The backend's time at the device time `deviceTime`; none before an answer gave its date.
    std::optional<QDateTime> backendTimeAt(const QDateTime &deviceTime) const;

    // An HTTP date ("Sun, 06 Nov 1994 08:49:37 GMT") in UTC; none for any other text.
    static std::optional<QDateTime> parseHttpDate(const QByteArray &text);

private:
    std::optional<qint64> _offsetMs; // the backend's time less the device's
};
