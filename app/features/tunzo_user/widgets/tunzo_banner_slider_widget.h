#pragma once
// The home's promotional carousel: three built-in banners (a tag, a title, a line and an icon on a
// gradient), swiped by hand or moved on every 4 seconds while on screen, with position dots under them.

#include <QWidget>

class SlidingPages;
class PageDots;

class TunzoBannerSliderWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int bannerHeight = 130;

    explicit TunzoBannerSliderWidget(QWidget *parent = nullptr);

    SlidingPages *pages() const { return _pages; }

private:
    SlidingPages *_pages;
    PageDots *_dots;
};
