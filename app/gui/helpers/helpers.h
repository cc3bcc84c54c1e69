#pragma once
// Shared helpers of every screen and controller: the snackbar, the blocking loading dialog, keyboard
// dismissal, window breakpoints, date and elapsed-time texts, the image-address normaliser and the two
// maintenance switches.

#include "platform/navigator.h"

#include <QDateTime>
#include <QString>
#include <QTime>
#include <QVariant>
#include <optional>
#include <stdexcept>

class Helpers
{
public:
    // Width breakpoints in logical pixels.
    static constexpr int kDesktopMinWidth = 1024;
    static constexpr int kTabletMinWidth = 700;
    static constexpr int kSnackBarSeconds = 3;
    static inline const QString kDefaultDatePattern = QStringLiteral("d MMM yyyy, h:mm a");

    // One floating snackbar with a close button. An empty message shows the translated
    // "Something went wrong. Please try again.".
    static void showSnackBar(const QString &message, int duration = kSnackBarSeconds,
                             SnackPosition snackPosition = SnackPosition::Top);

    // Opens the blocking loading dialog (not closed by a tap outside) and returns at once.
    static void showLoading(const QString &text = {});
    // Closes the loading dialogs opened by showLoading that are still open; other dialogs stay.
    static void dismissLoadingWidget();
    static bool isLoadingShown();

    // Closes the snackbar and takes the keyboard focus from whatever holds it.
    static void hideKeyboard();

    // The window's width and the breakpoints read from it.
    static int width();
    static bool isDesktop() { return width() >= kDesktopMinWidth; }
    static bool isMobile() { return width() < kDesktopMinWidth; }
    static bool isTablet()
    {
        const int w = width();
        return w >= kTabletMinWidth && w < kDesktopMinWidth;
    }

    // Date-time text in local time with a date-format pattern (d, dd, MMM, MMMM, yyyy, E, EEEE, h, hh, H,
    // HH, m, mm, s, ss, a, quoted literals). A null value gives "-", a text that is no ISO-8601 date-time is
    // returned unchanged, a value of another kind gives its text form.
    static QString format(const QVariant &value, const QString &pattern = kDefaultDatePattern);
    static QString format(const QDateTime &value, const QString &pattern = kDefaultDatePattern);
    // Writes a date-time (already converted as wanted) with a date-format pattern.
    static QString writeDate(const QDateTime &value, const QString &pattern);

    // Elapsed time from `time` to now: "12 sec ago", "3 mins ago", "Yesterday", "Last week", ...
    // No time (or an invalid one) gives "-".
    static QString timeAgo(const std::optional<QDateTime> &time);
    static QString timeAgo(const QDateTime &time);

    // "HH:mm" and back. parseTime throws std::invalid_argument on a text without two whole numbers split by
    // ":".
    static QString formatTime(const QTime &time);
    static QTime parseTime(const QString &text);

    static void copyToClipboard(const QString &text);

    // Moves upload addresses onto the API host, repairs doubled or plain-http schemes, strips quotes.
    static QString formatImageUrl(const QString &url);

    // The maintenance lock's two switches; both do nothing without a registered SystemStatusController.
    static void showMaintenanceDialog(const QString &message);
    static void dismissMaintenanceDialog();
};

// The view-relative breakpoints: the same widths as Helpers, read from the size the given widget sees.
class QWidget;
class Responsive
{
public:
    static bool isMobile(const QWidget *context);
    static bool isTablet(const QWidget *context);
    static bool isDesktop(const QWidget *context);
};
