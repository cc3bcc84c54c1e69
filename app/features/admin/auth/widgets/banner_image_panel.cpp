/*
 * Keeps one content widget in a stacked layout and swaps it when the banners give another address.
 * rebuild() runs at construction and on every change of the banners, and ends in an image or in
 * showFallback(); both go through setContent(), which retires the previous widget.
 */
#include "features/admin/auth/widgets/banner_image_panel.h"

#include "features/admin/auth/widgets/remote_cover_image.h"

#include <QStackedLayout>

BannerImagePanel::BannerImagePanel(QBindable<std::optional<Banners>> banners, AddressOf addressOf,
                                   MakeFallback makeFallback, QWidget *parent)
    : QWidget(parent), _banners(std::move(banners)), _addressOf(std::move(addressOf)),
      _makeFallback(std::move(makeFallback)), _stack(new QStackedLayout(this))
{
    _stack->setContentsMargins(0, 0, 0, 0);
    if (_banners.isValid())
        _bannersNotifier = _banners.addNotifier([this] { rebuild(); });
    rebuild();
}

// The old widget is deleted later, not at once, because this can run inside that widget's own
// failed() signal.
void BannerImagePanel::setContent(QWidget *content)
{
    if (_content)
        _content->deleteLater();
    _content = content;
    _stack->addWidget(content);
    _stack->setCurrentWidget(content);
}

// A fallback already on show is kept, so repeated changes without an address do not build it anew.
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
    if (_banners.isValid()) {
        if (const std::optional<Banners> banners = _banners.value())
            address = _addressOf(*banners);
    }
    const QString wanted = address ? address->trimmed() : QString();
    if (wanted.isEmpty()) {
        _address.clear();
        showFallback();
        return;
    }
    // The address also stays recorded after a failed load: the same address arriving again leaves
    // the fallback in place, and only a different one, or a blank one in between, leads to a new
    // attempt.
    if (wanted == _address && _content)
        return;
    _address = wanted;
    auto *image = new RemoteCoverImage(QUrl(wanted), this);
    setContent(image);
    // A replaced image lives on until the event loop deletes it; the comparison keeps its late
    // failure from displacing newer content.
    connect(image, &RemoteCoverImage::failed, this, [this, image] {
        if (_content == image)
            showFallback();
    });
}
