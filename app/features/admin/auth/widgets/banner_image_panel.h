#pragma once
// A banner panel that shows the image at the address the sign-in banners give, and a fallback widget when
// there are no banners, no address (none or blanks) or the image cannot be loaded. It follows every change
// of the banners.

#include "core/models/response_model/auth/auth_banner_response.h"

#include <QProperty>
#include <QPropertyNotifier>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

class QStackedLayout;

// What the banner panels of the sign-in pages show and ask for: the sign-in banners, and their load.
struct BannerFeed {
    QBindable<std::optional<Banners>> banners;
    std::function<void()> load;
};

class BannerImagePanel : public QWidget
{
    Q_OBJECT
public:
    using AddressOf = std::function<std::optional<QString>(const Banners &)>;
    using MakeFallback = std::function<QWidget *(QWidget *parent)>;

    BannerImagePanel(QBindable<std::optional<Banners>> banners, AddressOf addressOf,
                     MakeFallback makeFallback, QWidget *parent = nullptr);

    // The image address in force, or empty while the fallback shows for want of one.
    QString imageAddress() const { return _address; }
    QWidget *content() const { return _content; }
    bool showsFallback() const { return _content && _content->property("bannerFallback").toBool(); }

private:
    void rebuild();
    void showFallback();
    void setContent(QWidget *content);

    QBindable<std::optional<Banners>> _banners;
    AddressOf _addressOf;
    MakeFallback _makeFallback;
    QStackedLayout *_stack;
    QWidget *_content = nullptr;
    QString _address;
    QPropertyNotifier _bannersNotifier;
};
