#pragma once
// A URL launcher that records every link; schemes listed in `unavailable` cannot be opened and those in
// `throwing` fail with an error.

#include "platform/url_launcher.h"

#include <QList>
#include <QSet>
#include <stdexcept>

class RecordingUrlLauncher : public UrlLauncher
{
public:
    QSet<QString> unavailable; // hosts or schemes ("whatsapp", "web.whatsapp.com")
    QSet<QString> throwing;
    QList<QUrl> asked;
    QList<QUrl> opened;
    QList<QString> windowNames;

    QCoro::Task<bool> canLaunchUrl(QUrl url) override
    {
        asked.append(url);
        if (throwing.contains(key(url)))
            throw std::runtime_error("no handler service");
        co_return !unavailable.contains(key(url));
    }
    QCoro::Task<bool> launchUrl(QUrl url, LaunchMode, QString windowName) override
    {
        opened.append(url);
        windowNames.append(windowName);
        co_return true;
    }

private:
    static QString key(const QUrl &url)
    {
        return url.scheme().startsWith(u"http") ? url.host() : url.scheme();
    }
};
