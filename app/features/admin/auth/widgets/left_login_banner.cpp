/*
 * Wraps an image panel that takes its address from login() and falls back to the drawn artwork,
 * and starts the loading of the banners when first shown. The load function returns nothing: the
 * panel learns of new banners from the bindable it watches.
 */
#include "features/admin/auth/widgets/left_login_banner.h"

#include "features/admin/auth/widgets/banner_image_panel.h"
#include "features/admin/auth/widgets/login_banner_artwork.h"

#include <QTimer>
#include <QVBoxLayout>

LeftLoginBanner::LeftLoginBanner(BannerFeed feed, QWidget *parent)
    : QWidget(parent), _load(std::move(feed.load)),
      _panel(new BannerImagePanel(
          std::move(feed.banners), [](const Banners &banners) { return banners.login(); },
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
    // Set before the timer fires, so hiding and showing the banner again cannot queue a second
    // request. With `this` as its context, the timer's call is dropped if the banner is destroyed
    // first.
    _requested = true;
    // After the first frame.
    QTimer::singleShot(0, this, [this] {
        if (_load)
            _load();
    });
}
