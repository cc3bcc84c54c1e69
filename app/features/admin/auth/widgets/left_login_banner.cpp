#include "features/admin/auth/widgets/left_login_banner.h"

#include "features/admin/auth/controller/auth_controller.h"
#include "features/admin/auth/widgets/banner_image_panel.h"
#include "features/admin/auth/widgets/login_banner_artwork.h"
#include "platform/guarded_zone.h"

#include <QTimer>
#include <QVBoxLayout>

LeftLoginBanner::LeftLoginBanner(QWidget *parent)
    : QWidget(parent),
      _panel(new BannerImagePanel([](const Banners &banners) { return banners.login(); },
                                  [](QWidget *owner) { return new LoginBannerArtwork(owner); }, this))
{
    setObjectName(QStringLiteral("leftLoginBanner"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_panel);
}

void LeftLoginBanner::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (_requested)
        return;
    _requested = true;
    // After the first frame.
    QTimer::singleShot(0, this, [] {
        if (auto *auth = AuthController::instance())
            GuardedZone::spawn(auth->getBanners());
    });
}
