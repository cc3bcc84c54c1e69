/*
 * Decides whether a link can be opened and hands links to the desktop. canLaunchUrl settles
 * invalid and web links by itself and asks the platform's handlerRegistered about other schemes.
 */
#include "platform/url_launcher.h"

#include <QDesktopServices>
#include <QRegularExpression>

#ifdef Q_OS_WIN
#include "platform/url_schemes_win.h"

QCoro::Task<bool> UrlSchemes::handlerRegistered(QString scheme)
{
    // wchar_t has 16 bits on Windows, so the UTF-16 text passes unconverted; the pointer lives as
    // long as `scheme`.
    co_return WinUrlSchemes::handlerRegistered(reinterpret_cast<const wchar_t *>(scheme.utf16()));
}
#endif

QCoro::Task<bool> DesktopUrlLauncher::canLaunchUrl(QUrl url)
{
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || scheme.isEmpty())
        co_return false;
    // The desktop always has a browser for web links.
    if (scheme == u"http" || scheme == u"https")
        co_return true;
    // The scheme becomes part of a registry key name or a process argument, so "whatsapp" goes on
    // and "a/b" does not.
    static const QRegularExpression validScheme(QStringLiteral("^[a-z][a-z0-9+.-]*$"));
    if (!validScheme.match(scheme).hasMatch())
        co_return false;
    co_return co_await UrlSchemes::handlerRegistered(scheme);
}

QCoro::Task<bool> DesktopUrlLauncher::launchUrl(QUrl url, LaunchMode, QString)
{
    co_return url.isValid() && QDesktopServices::openUrl(url);
}
