#pragma once
// The left panel of the sign-in page: the backend's login banner image, or the drawn banner when there is
// none or it cannot be loaded. It asks for the banners once, after its first frame.

#include "features/admin/auth/widgets/banner_image_panel.h"

#include <QWidget>

class LeftLoginBanner : public QWidget
{
    Q_OBJECT
public:
    explicit LeftLoginBanner(BannerFeed feed, QWidget *parent = nullptr);

    BannerImagePanel *panel() const { return _panel; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::function<void()> _load;
    BannerImagePanel *_panel;
    bool _requested = false;
};
