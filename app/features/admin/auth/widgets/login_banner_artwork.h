#pragma once
// The drawn banner of the sign-in page, shown when the backend has no login banner: a light gradient with
// glows and turning rings, two drifting badges, waves at the foot, and in the centre the product badge,
// the headline, the tagline and an animated scene (the cooking animation with four floating cards).

#include <QElapsedTimer>
#include <QPixmap>
#include <QWidget>

class BannerMotion;
class LottieView;

class LoginBannerArtwork : public QWidget
{
    Q_OBJECT
public:
    // The scene is laid out on this area and scaled down (never up) to fit.
    static constexpr int sceneWidth = 500;
    static constexpr int sceneHeight = 350;

    explicit LoginBannerArtwork(QWidget *parent = nullptr);

    LottieView *cookingAnimation() const { return _cooking; }
    BannerMotion *motion() const { return _motion; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Layout {
        QRectF column; // badge, headline, tagline
        QRectF scene;  // the scaled scene area
        double scale;
    };
    Layout layout() const;
    void placeAnimation();
    // The parts that do not move, drawn once per size: the gradient with its faint circle behind, and the
    // waves with the centre column in front of the moving parts.
    void paintStillLayers();
    void paintStillBackground(QPainter &p) const;
    void paintMovingBackground(QPainter &p) const;
    void paintBadges(QPainter &p) const;
    void paintWaves(QPainter &p) const;
    void paintColumn(QPainter &p, const QRectF &column) const;
    void paintScene(QPainter &p, const QRectF &scene, double scale) const;

    BannerMotion *_motion;
    LottieView *_cooking;
    QPixmap _appIcon;
    QPixmap _behind;
    QPixmap _inFront;
    QElapsedTimer _sinceFrame;
};
