#pragma once
// The push-messaging controller. The desktop build has no push service, so it holds no token unless one is
// given; registration does nothing and deleting a held token tells the backend to forget it.

#include <QObject>
#include <QString>
#include <qcorotask.h>

class FcmController : public QObject
{
    Q_OBJECT
public:
    explicit FcmController(QObject *parent = nullptr);
    static FcmController *instance();

    QString token() const { return _token; }
    void setToken(const QString &token) { _token = token; }

    // Nothing to register on the desktop: the backend has no registration endpoint.
    QCoro::Task<void> updateAndRegisterToken();
    // POST "/api/notifications/delete-token" {"token": …} when a token is held; every failure is swallowed.
    void deleteTokenFromApi();

private:
    QString _token;
};
