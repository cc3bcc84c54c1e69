/*
 * Wraps an image panel that takes its address from forgotPassword(). The fallback is a complete
 * LeftLoginBanner, built only when needed and with the same feed, so it is this fallback, once
 * shown, that asks for the banners to be loaded.
 */
#include "features/admin/auth/widgets/left_forgot_password_banner.h"

#include "core/models/response_model/auth/auth_banner_response.h"
#include "features/admin/auth/widgets/banner_image_panel.h"
#include "features/admin/auth/widgets/left_login_banner.h"

#include <QVBoxLayout>

// The feed is copied into both arguments rather than moved: their order of evaluation is not
// fixed, so a move could empty it before the other one reads it.
LeftForgotPasswordBanner::LeftForgotPasswordBanner(BannerFeed feed, QWidget *parent)
    : QWidget(parent), _panel(new BannerImagePanel(
                           feed.banners, [](const Banners &banners) { return banners.forgotPassword(); },
                           [feed](QWidget *owner) { return new LeftLoginBanner(feed, owner); }, this))
{
    setObjectName(QStringLiteral("leftForgotPasswordBanner"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_panel);
}
