#include "features/admin/auth/widgets/banner_image_panel.h"

#include "features/admin/auth/controller/auth_controller.h"
#include "features/admin/auth/widgets/remote_cover_image.h"

#include <QStackedLayout>

BannerImagePanel::BannerImagePanel(AddressOf addressOf, MakeFallback makeFallback, QWidget *parent)
    : QWidget(parent), _addressOf(std::move(addressOf)), _makeFallback(std::move(makeFallback)),
      _stack(new QStackedLayout(this))
{
    _stack->setContentsMargins(0, 0, 0, 0);
    if (auto *auth = AuthController::instance())
        _bannersNotifier = auth->bindableLoginBanners().addNotifier([this] { rebuild(); });
    rebuild();
}

void BannerImagePanel::setContent(QWidget *content)
{
    if (_content)
        _content->deleteLater();
    _content = content;
    _stack->addWidget(content);
    _stack->setCurrentWidget(content);
}

void BannerImagePanel::showFallback()
{
    if (showsFallback())
        return;
    QWidget *fallback = _makeFallback(this);
    fallback->setProperty("bannerFallback", true);
    setContent(fallback);
}

void BannerImagePanel::rebuild()
{
    std::optional<QString> address;
    if (auto *auth = AuthController::instance()) {
        if (const auto banners = auth->loginBanners())
            address = _addressOf(*banners);
    }
    const QString wanted = address ? address->trimmed() : QString();
    if (wanted.isEmpty()) {
        _address.clear();
        showFallback();
        return;
    }
    if (wanted == _address && _content)
        return;
    _address = wanted;
    auto *image = new RemoteCoverImage(QUrl(wanted), this);
    setContent(image);
    connect(image, &RemoteCoverImage::failed, this, [this, image] {
        if (_content == image)
            showFallback();
    });
}
