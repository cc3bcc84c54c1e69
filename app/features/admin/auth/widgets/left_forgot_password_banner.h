#pragma once
// The left panel of the password-recovery pages: the backend's recovery banner image, or the sign-in
// page's banner when there is none or it cannot be loaded.

#include "features/admin/auth/widgets/banner_image_panel.h"

#include <QWidget>

class LeftForgotPasswordBanner : public QWidget
{
    Q_OBJECT
public:
    explicit LeftForgotPasswordBanner(BannerFeed feed, QWidget *parent = nullptr);

    BannerImagePanel *panel() const { return _panel; }

private:
    BannerImagePanel *_panel;
};
