/*
 * Serves screens with small stateless helpers for messages, date texts, image addresses and
 * breakpoints, and drives the navigator for dialogs and snackbars. The one state kept here is the
 * list of open loading dialogs: showing appends to it, and hiding or querying prunes or empties
 * it. Date formatting narrows step by step, from a variant to a date-time, then to local time,
 * then to a pattern scan that writes one field per run of letters. Everything that touches
 * windows, focus or the clipboard belongs on the GUI thread.
 */
#include "gui/helpers/helpers.h"

#include "app_services/system_status_controller.h"
#include "core/models/json_read.h"
#include "core/utils/api_base_url.h"
#include "core/utils/clock.h"
#include "gui/helpers/loading_view.h"
#include "gui/theme/app_theme_accents.h"
#include "platform/get.h"
#include "platform/translator.h"

#include <QApplication>
#include <QClipboard>
#include <QLocale>
#include <QPointer>
#include <QWidget>

namespace
{

// The key of "Something went wrong. Please try again." in both languages.
const QString kGenericFailureKey = QStringLiteral("someThingWentWrong");

// The loading dialogs this module opened and has not closed yet.
QList<QPointer<DialogHandle>> &openLoadingDialogs()
{
    // The guarded pointers turn null when a handle is destroyed elsewhere, so an entry can go
    // stale but never dangle.
    static QList<QPointer<DialogHandle>> handles;
    return handles;
}

void dropClosedLoadingDialogs()
{
    auto &handles = openLoadingDialogs();
    handles.removeIf([](const QPointer<DialogHandle> &h) { return !h || !h->isOpen(); });
}

QString padded(int value, qsizetype width)
{
    // Pads but never cuts: 7 at width 2 gives "07", while 2024 at width 1 stays "2024".
    return QString::number(value).rightJustified(width, u'0');
}

// One run of a pattern letter ("MMM", "yyyy", "a") written for `value`.
QString writeField(QChar letter, qsizetype count, const QDateTime &value)
{
    // Month and day names are fixed to English, whatever language the application or system uses.
    static const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QDate date = value.date();
    const QTime time = value.time();
    switch (letter.unicode()) {
    case 'y':
        return count == 2 ? padded(date.year() % 100, 2) : padded(date.year(), count);
    case 'M':
    case 'L':
        if (count >= 4)
            return english.monthName(date.month(), QLocale::LongFormat);
        if (count == 3)
            return english.monthName(date.month(), QLocale::ShortFormat);
        return padded(date.month(), count);
    case 'd':
        return padded(date.day(), count);
    case 'E':
        return english.dayName(date.dayOfWeek(), count >= 4 ? QLocale::LongFormat : QLocale::ShortFormat);
    case 'h': {
        // Twelve-hour clock: 0 and 12 are both written as 12, and 13 becomes 1.
        const int hour = time.hour() % 12;
        return padded(hour == 0 ? 12 : hour, count);
    }
    case 'H':
        return padded(time.hour(), count);
    case 'm':
        return padded(time.minute(), count);
    case 's':
        return padded(time.second(), count);
    case 'S':
        // Keeps the leading digits of the three-digit milliseconds, so 45 ms is "045" and a run of
        // two gives "04".
        return padded(time.msec(), 3).left(count);
    case 'a':
        return time.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM");
    // A letter with no meaning here is written back as it stood in the pattern.
    default:
        return QString(count, letter);
    }
}

QString plural(qint64 count, const char *unit)
{
    // The plural "s" starts at 2: "1 min ago", "3 mins ago".
    return QString::number(count) + u' ' + QLatin1String(unit) + (count >= 2 ? u"s ago" : u" ago");
}

} // namespace

void Helpers::showSnackBar(const QString &message, int duration, SnackPosition snackPosition)
{
    const QString text = message.isEmpty() ? trKey(kGenericFailureKey) : message;
    Navigator::instance().showSnackbar(text, duration, snackPosition);
}

void Helpers::showLoading(const QString &text)
{
    DialogOptions options;
    options.barrierColor = AppTheme::modalVeil;
    options.dismissible = false;
    options.closesOnEscape = false; // it goes when the work it waits for ends
    options.name = QStringLiteral("loading");
    // Entries of dialogs closed by other means are removed here, so the list does not grow with
    // each use.
    dropClosedLoadingDialogs();
    openLoadingDialogs().append(Navigator::instance().openDialog(new LoadingView(text), options));
}

void Helpers::dismissLoadingWidget()
{
    // Only the loading dialogs opened here: a confirmation or form dialog opened meanwhile stays open.
    const auto handles = std::exchange(openLoadingDialogs(), {});
    // The shared list was emptied before this loop, so code that runs while a dialog closes can
    // open a new loading dialog without disturbing the iteration or having it closed here.
    for (const auto &handle : handles)
        if (handle && handle->isOpen())
            Navigator::instance().closeDialog(handle.data());
}

bool Helpers::isLoadingShown()
{
    dropClosedLoadingDialogs();
    return !openLoadingDialogs().isEmpty();
}

void Helpers::hideKeyboard()
{
    Navigator::instance().closeSnackbar();
    if (QWidget *focused = QApplication::focusWidget())
        focused->clearFocus();
}

int Helpers::width()
{
    // Measures the whole top-level window around the navigator's root, so the root has to exist
    // before any breakpoint is asked for.
    return Navigator::instance().root()->window()->width();
}

QString Helpers::format(const QVariant &value, const QString &pattern)
{
    if (!value.isValid() || value.isNull())
        return QStringLiteral("-");
    // Only an exact QDateTime or QString is treated as a date; a QDate, for instance, falls
    // through to its plain text form at the end.
    if (value.metaType() == QMetaType::fromType<QDateTime>())
        return format(value.toDateTime(), pattern);
    if (value.metaType() == QMetaType::fromType<QString>()) {
        const QString text = value.toString();
        const auto parsed = json_rules::parseIsoDateTime(text.toStdString());
        return parsed ? format(*parsed, pattern) : text;
    }
    return value.toString();
}

QString Helpers::format(const QDateTime &value, const QString &pattern)
{
    if (!value.isValid())
        return QStringLiteral("-");
    // The conversion to local time happens here and not in writeDate, which prints the fields of
    // the value exactly as given.
    return writeDate(value.toLocalTime(), pattern);
}

QString Helpers::writeDate(const QDateTime &value, const QString &pattern)
{
    // Each pass consumes a quoted literal, one plain character or a run of the same letter. The
    // default pattern "d MMM yyyy, h:mm a" turns 5 March 2024 14:07 into "5 Mar 2024, 2:07 PM".
    QString out;
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern.at(i);
        if (c == u'\'') {
            // Quoted literal; two quotes stand for one.
            qsizetype j = i + 1;
            if (j < pattern.size() && pattern.at(j) == u'\'') {
                out += u'\'';
                i = j + 1;
                continue;
            }
            while (j < pattern.size()) {
                if (pattern.at(j) == u'\'') {
                    // A doubled quote inside a literal is a quote character, not the end: at
                    // 14:00, "h 'o''clock'" gives "2 o'clock".
                    if (j + 1 < pattern.size() && pattern.at(j + 1) == u'\'') {
                        out += u'\'';
                        j += 2;
                        continue;
                    }
                    break;
                }
                out += pattern.at(j++);
            }
            // Skips the closing quote. If the literal was never closed, j is at the end, so i
            // moves past it and the outer loop stops.
            i = j + 1;
            continue;
        }
        if (!c.isLetter() || c.unicode() > 0x7f) {
            out += c;
            ++i;
            continue;
        }
        qsizetype j = i;
        while (j < pattern.size() && pattern.at(j) == c)
            ++j;
        out += writeField(c, j - i, value);
        i = j;
    }
    return out;
}

QString Helpers::timeAgo(const std::optional<QDateTime> &time)
{
    if (!time || !time->isValid())
        return QStringLiteral("-");
    // All steps below use whole elapsed units, rounded down, not calendar days: 26 hours ago is
    // "Yesterday", but 23 hours ago stays in hours even when the date has changed.
    const qint64 s = time->msecsTo(AppClock::now()) / 1000;
    if (s < 60)
        return QString::number(s) + QStringLiteral(" sec ago");
    const qint64 m = s / 60;
    if (m < 60)
        return plural(m, "min");
    const qint64 h = m / 60;
    if (h < 24)
        return plural(h, "hour");
    const qint64 d = h / 24;
    if (d == 1)
        return QStringLiteral("Yesterday");
    if (d < 7)
        return QString::number(d) + QStringLiteral(" days ago");
    if (d < 14)
        return QStringLiteral("Last week");
    // The named spans before each division keep its result at 2 or more: 14 to 29 days give 2 to 4
    // weeks, 60 to 364 days give 2 to 12 months.
    if (d < 30)
        return plural(d / 7, "week");
    if (d < 60)
        return QStringLiteral("Last month");
    if (d < 365)
        return plural(d / 30, "month");
    if (d < 730)
        return QStringLiteral("Last year");
    return plural(d / 365, "year");
}

QString Helpers::timeAgo(const QDateTime &time)
{
    return timeAgo(std::optional<QDateTime>(time));
}

QString Helpers::formatTime(const QTime &time)
{
    return padded(time.hour(), 2) + u':' + padded(time.minute(), 2);
}

QTime Helpers::parseTime(const QString &text)
{
    const QStringList parts = text.split(u':');
    bool hourOk = false;
    bool minuteOk = false;
    // With fewer than two parts both flags stay false and the check below throws. Parts after the
    // second are ignored, so "08:30:15" reads as 08:30.
    const int hour = parts.size() >= 2 ? parts.at(0).trimmed().toInt(&hourOk) : 0;
    const int minute = parts.size() >= 2 ? parts.at(1).trimmed().toInt(&minuteOk) : 0;
    const QTime time(hour, minute);
    // QTime itself rejects values out of range, such as 24:00 or 10:75.
    if (!hourOk || !minuteOk || !time.isValid())
        throw std::invalid_argument("Invalid time: " + text.toStdString());
    return time;
}

void Helpers::copyToClipboard(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

QString Helpers::formatImageUrl(const QString &url)
{
    QString u = url.trimmed();
    if (u.isEmpty())
        return {};
    u.remove(u'"').remove(u'\'');
    const QString base = apiBaseUrl();
    if (const qsizetype at = u.indexOf(QLatin1String("/uploads/")); at >= 0)
        return base + u.mid(at);
    if (const qsizetype at = u.indexOf(QLatin1String("uploads/")); at >= 0)
        return base + u'/' + u.mid(at);
    // Both doubled schemes are 15 characters long, so mid(15) leaves the host and path. This has
    // to come before the plain-http step, which would otherwise strip only the first of the two.
    if (u.startsWith(QLatin1String("https://http://")))
        u = QStringLiteral("https://") + u.mid(15);
    else if (u.startsWith(QLatin1String("http://https://")))
        u = QStringLiteral("https://") + u.mid(15);
    if (u.startsWith(QLatin1String("http://")))
        u = QStringLiteral("https://") + u.mid(7);
    if (u.startsWith(u'/'))
        return base + u;
    return u;
}

void Helpers::showMaintenanceDialog(const QString &message)
{
    auto *status = Get::maybeFind<SystemStatusController>();
    if (!status)
        return;
    // The message is set before the lock is switched on, so it is in place when the lock takes
    // effect. An empty message leaves the earlier one.
    if (!message.isEmpty())
        status->setMaintenanceMessage(message);
    status->setIsMaintenance(true);
}

void Helpers::dismissMaintenanceDialog()
{
    auto *status = Get::maybeFind<SystemStatusController>();
    // Without an active lock nothing happens, so the "back online" message appears only after a
    // real change.
    if (!status || !status->isMaintenance())
        return;
    status->setIsMaintenance(false);
    showSnackBar(QStringLiteral("System is back online!"));
}

namespace
{
int contextWidth(const QWidget *context)
{
    // A null context falls back to the navigator's window.
    return context ? context->window()->width() : Helpers::width();
}
} // namespace

bool Responsive::isMobile(const QWidget *context)
{
    // Tablet widths count as mobile too: at 800 pixels both isMobile and isTablet are true, so
    // test for tablet first where the two differ.
    return contextWidth(context) < Helpers::kDesktopMinWidth;
}

bool Responsive::isTablet(const QWidget *context)
{
    const int w = contextWidth(context);
    return w >= Helpers::kTabletMinWidth && w < Helpers::kDesktopMinWidth;
}

bool Responsive::isDesktop(const QWidget *context)
{
    return contextWidth(context) >= Helpers::kDesktopMinWidth;
}
