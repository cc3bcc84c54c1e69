#pragma once
// The first page of every start: the logo, the product name and the tagline fade and grow in over 1.2 s on
// a dark teal page, then the page stays still until the sign-in controller replaces it.

#include "features/admin/splash/splash_assets.h"

#include <QWidget>
#include <optional>

class QVariantAnimation;

class SplashScreen : public QWidget
{
    Q_OBJECT
public:
    static constexpr int durationMs = 1200;

    explicit SplashScreen(QWidget *parent = nullptr);

    // The values the page is drawn with at the current point of the animation.
    struct Frame {
        double bgFade;    // opacity of the whole page
        double glowScale; // size of the glow disc behind the logo
        double logoFade;
        double logoScale;
        double taglineFade; // the name, the divider and the tagline
        double bottomTextFade;
    };
    // The frame at `t` (0..1) of the run.
    static Frame frameAt(double t);
    Frame frame() const { return frameAt(_t); }
    double progress() const { return _t; }
    bool isAnimating() const;

    // The logo's side: 0.68 of the window width, never below 220 or above 320.
    static int logoSizeFor(int windowWidth);
    int logoSize() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void paintBackdrop(QPainter &p, const Frame &f) const;
    void paintDecoration(QPainter &p) const;
    void paintCentre(QPainter &p, const Frame &f);
    void paintBottomLine(QPainter &p, const Frame &f);
    // The logo and the text heights, made on first use.
    const SplashAssets &assets();
    void requestAssets();

    QVariantAnimation *_controller;
    std::optional<SplashAssets> _assets;
    bool _assetsRequested = false;
    double _t = 0.0;
};
