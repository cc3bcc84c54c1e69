#pragma once
// Whether the sign-in banners are still loading. The settings pages show a spinner until they are; the
// composition root mirrors the sign-in controller's flag here, so those pages read it without the sign-in
// feature.

#include <QObject>

class SignInBanners : public QObject
{
    Q_OBJECT
public:
    static SignInBanners &instance();

    bool isLoading() const { return _loading; }
    // Tells the listeners when the flag changes.
    void setLoading(bool loading);

Q_SIGNALS:
    void loadingChanged();

private:
    bool _loading = false;
};
