#pragma once
// Opening links in other applications (browser, WhatsApp, mail, phone). The host registers the desktop
// implementation with Get::put<UrlLauncher>; tests register a recorder.

#include <QString>
#include <QUrl>
#include <qcorotask.h>

enum class LaunchMode { platformDefault, externalApplication };

class UrlLauncher
{
public:
    virtual ~UrlLauncher() = default;
    // Whether some application on this machine handles the link's scheme.
    virtual QCoro::Task<bool> canLaunchUrl(QUrl url) = 0;
    // Opens the link; false when it could not be handed over. `windowName` names a browser window where
    // that means something. May throw on a platform failure.
    virtual QCoro::Task<bool> launchUrl(QUrl url, LaunchMode mode = LaunchMode::externalApplication,
                                        QString windowName = {}) = 0;
};

// Hands links to the desktop's registered handlers (QDesktopServices).
class DesktopUrlLauncher : public UrlLauncher
{
public:
    QCoro::Task<bool> canLaunchUrl(QUrl url) override;
    QCoro::Task<bool> launchUrl(QUrl url, LaunchMode mode = LaunchMode::externalApplication,
                                QString windowName = {}) override;
};

namespace UrlSchemes
{
// Whether an application is registered for links of `scheme` ("whatsapp").
QCoro::Task<bool> handlerRegistered(QString scheme);
} // namespace UrlSchemes
