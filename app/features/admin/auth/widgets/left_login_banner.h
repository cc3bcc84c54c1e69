#pragma once
// The left panel of the sign-in page: the backend's login banner image, or the drawn banner when there is
// none or it cannot be loaded. It asks AuthController for the banners once, after its first frame.

#include <QWidget>

class BannerImagePanel;

class LeftLoginBanner : public QWidget
{
    Q_OBJECT
public:
    explicit LeftLoginBanner(QWidget *parent = nullptr);

    BannerImagePanel *panel() const { return _panel; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    BannerImagePanel *_panel;
    bool _requested = false;
};
