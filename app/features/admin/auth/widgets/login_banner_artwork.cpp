/*
 * Paints an animated banner in layers and caches those that stand still. Motion ticks, thinned to
 * at least 33 ms apart, move the cooking animation and ask for a repaint. paintEvent() then draws
 * the cached background, the moving glows, rings and pills, the cached waves and text column, and
 * last the scene; the animation is a child widget and so appears above all of it. layout() gives
 * the positions to painting and child placement alike, which keeps the two together. A resize or a
 * change of pixel ratio makes the next paint rebuild the cached layers.
 */
#include "features/admin/auth/widgets/login_banner_artwork.h"

#include "features/admin/auth/widgets/auth_style.h"
#include "features/admin/auth/widgets/banner_motion.h"
#include "features/admin/auth/widgets/bottom_wave_clipper.h"
#include "gui/kit/lottie_view.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/app_theme_accents.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace
{

// Heights in logical pixels, used by layout() as well as by the painting. The text column's rows
// end at 34 + 102 + 44 = 180, inside the 190 reserved for them.
constexpr double kWaveHeight = 140;
constexpr double kColumnHeight = 190;

// Alpha runs from 0 to 255, so 235 covers about 92 % of what lies behind.
QColor frostedWhite(int alpha)
{
    QColor colour = AppTheme::white;
    colour.setAlpha(alpha);
    return colour;
}

// The scene's frosted whites (a pill, the logo plate, the faint moon) and the faint shadows and outlines of
// its pills, plate, circle and cards.
const QColor kArtPillFill = frostedWhite(235);
const QColor kArtPlateFill = frostedWhite(230);
const QColor kArtMoonFill = frostedWhite(90);
const QColor kArtPillOutline = AppTheme::shadow(20);
const QColor kArtPlateOutline = AppTheme::shadow(18);
const QColor kArtCardShade = AppTheme::shadow(16);

struct SceneCard {
    const char *title;
    const char *subtitle;
    AppIcon icon;
};

// The order matters: paintScene() pairs these by index with its four places, top left, top right,
// bottom left and bottom right. A card added here needs a place there and a higher loop limit.
const SceneCard kCards[] = {
    {"POS & Billing", "Thermal Print & KDS", AppIcon::print},
    {"Waiter & Staff", "Fast Order Taking", AppIcon::person},
    {"WhatsApp Bills", "Instant Digital PDF", AppIcon::chat},
    {"Table & QR Pay", "UPI & Live Tables", AppIcon::pointOfSale},
};

// `colour` is a copy, so its alpha can be changed for the outer stop. Both stops share one hue and
// only the opacity falls towards the edge. The painter's pen and brush are left changed, and
// callers set their own afterwards.
void paintGlow(QPainter &p, QPointF centre, double radius, QColor colour)
{
    QRadialGradient glow(centre, radius);
    glow.setColorAt(0, colour);
    colour.setAlpha(0);
    glow.setColorAt(1, colour);
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(centre, radius, radius);
}

// A pill with a coloured dot and a text. It is at least `box` wide and grows to hold its text whole, keeping
// the side `anchor` names in place (the text's width depends on the fonts the machine has).
void paintPill(QPainter &p, QRectF box, const QString &text, const QColor &dot, Qt::Alignment anchor)
{
    const QFont font = AppTheme::font(AppTheme::textSmall, QFont::DemiBold);
    // As wide as its dot and words, held at the side `anchor` names: a wider pill on the left reached under
    // the product badge of the centred column.
    const qreal needed = 24 + QFontMetricsF(font).horizontalAdvance(text) + 10;
    // Can be negative: a text 100 wide needs 134, so a box of 150 narrows by 16. With a text of
    // 130 it needs 164 and grows by 14, to the left when held at the right, or by 7 on both sides
    // when centred.
    const qreal extra = needed - box.width();
    if (anchor & Qt::AlignRight)
        box.setLeft(box.left() - extra);
    else if (anchor & Qt::AlignHCenter)
        box.adjust(-extra / 2, 0, extra / 2, 0);
    else
        box.setWidth(needed);
    p.setPen(QPen(kArtPillOutline, 1));
    p.setBrush(kArtPillFill);
    p.drawRoundedRect(box, box.height() / 2, box.height() / 2);
    p.setPen(Qt::NoPen);
    p.setBrush(dot);
    // The dot covers 10 to 18 pixels from the left edge, which leaves 6 before the text at 24. The
    // insets of 24 and 10 below are those counted in `needed`; change them together or the text no
    // longer fits.
    p.drawEllipse(QPointF(box.left() + 14, box.center().y()), 4, 4);
    p.setPen(AppTheme::nearBlack);
    p.setFont(font);
    p.drawText(box.adjusted(24, 0, -10, 0), Qt::AlignVCenter | Qt::AlignLeft, text);
}

} // namespace

LoginBannerArtwork::LoginBannerArtwork(QWidget *parent)
    : QWidget(parent), _motion(new BannerMotion(this)),
      _cooking(new LottieView(AuthStyle::cookingAnimation.resourcePath(), this)),
      _appIcon(Assets::icons::appIcon.pixmap())
{
    setObjectName(QStringLiteral("loginBannerArtwork"));
    _cooking->setObjectName(QStringLiteral("cookingAnimation"));
    // The drift is slow: thirty frames a second look as smooth as sixty and cost half.
    constexpr qint64 frameMs = 33;
    // Has to run before the first tick, because elapsed() has no defined value on a timer that was
    // not started.
    _sinceFrame.start();
    connect(_motion, &BannerMotion::ticked, this, [this] {
        // A skipped tick loses nothing: the motion keeps its current values, and the next frame
        // reads the latest ones.
        if (_sinceFrame.elapsed() < frameMs)
            return;
        _sinceFrame.restart();
        // The child moves in the same step that requests the repaint, so it stays centred on the
        // circle painted around it.
        placeAnimation();
        update();
    });
}

// Stacks the text column and the scene, centred as a pair above the wave. The scene alone gives
// way when space is short; the column keeps its size.
LoginBannerArtwork::Layout LoginBannerArtwork::layout() const
{
    // Of the wave's 140 pixels only 56 count as taken, so the scene may reach into the upper part
    // of the strip. At a height of 900 this leaves 900 - 56 - 190 - 40 = 614 for the scene; at 250
    // it leaves 0 and the scene disappears.
    const double available = std::max(0.0, height() - kWaveHeight * 0.4 - kColumnHeight - 40);
    // Capped at 1, so the scene shrinks but is not enlarged. A widget narrower than 40 makes this
    // negative, which is why the lines below raise it to 0.
    const double scale = std::min({1.0, (width() - 40.0) / sceneWidth, available / sceneHeight});
    const double sceneW = sceneWidth * std::max(scale, 0.0);
    const double sceneH = sceneHeight * std::max(scale, 0.0);
    // Half of the space left over goes above the column, but at least 20. At a height of 250
    // without a scene the half is only 2, so 20 applies.
    const double top = std::max(20.0, (height() - kColumnHeight - sceneH - kWaveHeight * 0.4) / 2);
    const QRectF column((width() - 440.0) / 2, top, 440.0, kColumnHeight);
    const QRectF scene((width() - sceneW) / 2, column.bottom(), sceneW, sceneH);
    return {column, scene, std::max(scale, 0.0)};
}

// Repeats the geometry of the white circle in paintScene(): the diameter 170 is twice its radius
// of 85, and the drift uses the same 0.35 of the float. Change both places together, or the
// animation slides off its circle. At full scale the view is 170 * 0.78 = 132.6 wide and sits 8
// above the centre.
void LoginBannerArtwork::placeAnimation()
{
    const Layout l = layout();
    const double circle = 170 * l.scale;
    const QPointF centre = l.scene.center() + QPointF(0, 0.35 * _motion->floatValue() * l.scale);
    const double inner = circle * 0.78;
    _cooking->setGeometry(
        QRectF(centre.x() - inner / 2, centre.y() - inner / 2 - 8 * l.scale, inner, inner).toRect());
}

void LoginBannerArtwork::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeAnimation();
    // Clearing this one pixmap is enough: paintEvent() tests it alone, and paintStillLayers()
    // renews both layers together.
    _behind = QPixmap();
}

// Renders what does not move into two pixmaps, because the glows, rings and pills have to be
// painted between them.
void LoginBannerArtwork::paintStillLayers()
{
    const qreal ratio = devicePixelRatioF();
    // The pixmap has the size in device pixels and carries the ratio, so painting still uses
    // logical coordinates: 400 by 300 at a ratio of 2 gives 800 by 600 pixels and a sharp result.
    const auto layer = [&](const QColor &fill) {
        QPixmap pixmap(size() * ratio);
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(fill);
        return pixmap;
    };
    _behind = layer(AppTheme::white);
    QPainter behind(&_behind);
    behind.setRenderHint(QPainter::Antialiasing);
    paintStillBackground(behind);
    // Transparent, so the moving parts show through wherever no wave or text covers them.
    _inFront = layer(Qt::transparent);
    QPainter inFront(&_inFront);
    inFront.setRenderHint(QPainter::Antialiasing);
    paintWaves(inFront);
    paintColumn(inFront, layout().column);
}

void LoginBannerArtwork::paintEvent(QPaintEvent *)
{
    // The ratio is compared as well because a window moved to another screen can change it without
    // being resized.
    if (_behind.isNull() || _behind.devicePixelRatio() != devicePixelRatioF())
        paintStillLayers();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.drawPixmap(0, 0, _behind);
    paintMovingBackground(p);
    paintBadges(p);
    p.drawPixmap(0, 0, _inFront);
    // The scene comes after the front layer so that its cards stay above the waves where the two
    // overlap.
    const Layout l = layout();
    paintScene(p, l.scene, l.scale);
}

void LoginBannerArtwork::paintStillBackground(QPainter &p) const
{
    // Runs from corner to corner, so its angle follows the shape of the widget.
    QLinearGradient background(0, 0, width(), height());
    background.setColorAt(0, AppTheme::welcomePanelTop);
    background.setColorAt(1, AppTheme::welcomePanelBottom);
    p.fillRect(rect(), background);
    p.setPen(Qt::NoPen);
    p.setBrush(kArtMoonFill);
    p.drawEllipse(QPointF(width() * 0.9, height() * 0.12), 60, 60);
}

// The glows keep their centres and breathe with the pulse: the first one's radius goes from 160 *
// 0.92 = 147.2 to 172.8.
void LoginBannerArtwork::paintMovingBackground(QPainter &p) const
{
    const double pulse = _motion->pulseValue();
    QColor teal = AppTheme::primary;
    teal.setAlpha(40);
    paintGlow(p, QPointF(width() * 0.15, height() * 0.2), 160 * pulse, teal);
    QColor orange = AppTheme::brandOrange;
    orange.setAlpha(36);
    paintGlow(p, QPointF(width() * 0.85, height() * 0.7), 180 * pulse, orange);

    // Two thin concentric rings at 15 % opacity, turning once every 20 s.
    p.save();
    p.setOpacity(0.15);
    // The origin moves to the rings' centre before the rotation, so they turn in place and not
    // about the widget's corner.
    p.translate(width() * 0.78, height() * 0.28);
    p.rotate(360.0 * _motion->rotationTurns());
    // The dashes make the turning visible; a solid circle would look the same at any angle.
    QPen ring(AppTheme::primary, 1.5, Qt::DashLine);
    p.setPen(ring);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(0, 0), 90, 90);
    p.drawEllipse(QPointF(0, 0), 120, 120);
    p.restore();
}

// The two pills drift against each other: with the float at 10 the left one lies at 116 and the
// right one at 233, with -10 at 104 and 247. The front layer is painted later, so the waves and
// the column cover them where they meet.
void LoginBannerArtwork::paintBadges(QPainter &p) const
{
    const double f = _motion->floatValue();
    paintPill(p, QRectF(24, 110 + 0.6 * f, 150, 30), QStringLiteral("Waiter App Active"), AppTheme::liveGreen,
              Qt::AlignLeft);
    paintPill(p, QRectF(width() - 174, 240 - 0.7 * f, 150, 30), QStringLiteral("Thermal POS Print"),
              AppTheme::brandOrange, Qt::AlignRight);
}

void LoginBannerArtwork::paintWaves(QPainter &p) const
{
    const QRectF strip(0, height() - kWaveHeight, width(), kWaveHeight);
    p.save();
    // The clipper's outline starts at the origin, so the painter is moved to the strip first; the
    // gradients are given in the same local coordinates.
    p.translate(strip.topLeft());
    QLinearGradient back(0, 0, strip.width(), 0);
    QColor a = AppTheme::primary;
    a.setAlpha(60);
    QColor b = AppTheme::brandOrange;
    b.setAlpha(50);
    back.setColorAt(0, a);
    back.setColorAt(1, b);
    p.setPen(Qt::NoPen);
    p.setBrush(back);
    p.drawPath(BottomWaveClipper(0.08).getClip(strip.size()));
    QLinearGradient front(0, 0, strip.width(), 0);
    front.setColorAt(0, AppTheme::primary);
    front.setColorAt(1, AppTheme::primary.lighter(130));
    p.setBrush(front);
    p.drawPath(BottomWaveClipper(0.0).getClip(strip.size()));
    p.restore();
}

// Drawn into the cached front layer, so a change to anything read here shows only after the layers
// are rebuilt.
void LoginBannerArtwork::paintColumn(QPainter &p, const QRectF &column) const
{
    // The product badge.
    const QRectF badge(column.center().x() - 150, column.top(), 300, 34);
    p.setPen(QPen(kArtPlateOutline, 1));
    p.setBrush(kArtPlateFill);
    p.drawRoundedRect(badge, 17, 17);
    const QRectF icon(badge.left() + 8, badge.top() + 5, 24, 24);
    // Without an application icon the badge shows a glyph in the same 24-pixel square, so the
    // texts beside it keep their places.
    if (!_appIcon.isNull())
        p.drawPixmap(icon.toRect(), _appIcon);
    else
        AppIcons::paint(p, AppIcon::restaurantMenu, icon, AppTheme::primary);
    p.setPen(AppTheme::primary);
    p.setFont(AppTheme::font(AppTheme::textLabel, QFont::Bold));
    p.drawText(QRectF(icon.right() + 8, badge.top(), 60, badge.height()), Qt::AlignVCenter,
               QStringLiteral("TUNZO"));
    p.setPen(Qt::NoPen);
    p.setBrush(AppTheme::brandOrange);
    // Measured from the icon's right edge, the name ends at 68, the dot covers 69 to 75 and the
    // next text starts at 82.
    p.drawEllipse(QPointF(icon.right() + 72, badge.center().y()), 3, 3);
    p.setPen(AppTheme::greyText);
    p.setFont(AppTheme::font(AppTheme::textSmall, QFont::Medium));
    p.drawText(QRectF(icon.right() + 82, badge.top(), 190, badge.height()), Qt::AlignVCenter,
               QStringLiteral("Smart Restaurant Management"));

    // Headline in two lines and the tagline.
    p.setPen(AppTheme::nearBlack);
    p.setFont(AppTheme::font(AppTheme::textLarge, QFont::Bold));
    // The two headline rows are 40 high and start 14 and 54 below the badge, so they touch without
    // overlapping; the tagline follows 8 below them.
    p.drawText(QRectF(column.left(), badge.bottom() + 14, column.width(), 40), Qt::AlignCenter,
               QStringLiteral("Simplify Orders."));
    p.setPen(AppTheme::brandOrange);
    p.setFont(AppTheme::font(AppTheme::textLarge, QFont::ExtraBold));
    p.drawText(QRectF(column.left(), badge.bottom() + 54, column.width(), 40), Qt::AlignCenter,
               QStringLiteral("Elevate Service."));
    p.setPen(AppTheme::greyText);
    p.setFont(AppTheme::font(AppTheme::textBody));
    p.drawText(
        QRectF(column.left(), badge.bottom() + 102, column.width(), 44), Qt::AlignHCenter | Qt::TextWordWrap,
        QStringLiteral("All-in-one solution for POS billing, waiter order-taking & staff operations."));
}

// Paints in the scene's own units and lets the painter scale them, so the sizes below hold for
// full scale. save() and restore() keep that transformation from the caller.
void LoginBannerArtwork::paintScene(QPainter &p, const QRectF &scene, double scale) const
{
    if (scale <= 0)
        return;
    const double f = _motion->floatValue();
    p.save();
    // Translation comes before scaling: `scene` is already in widget coordinates, and its position
    // must not be scaled a second time.
    p.translate(scene.topLeft());
    p.scale(scale, scale);
    const QPointF centre(sceneWidth / 2.0, sceneHeight / 2.0);

    QColor glow = AppTheme::primary;
    glow.setAlpha(50);
    paintGlow(p, centre, 130 * _motion->pulseValue(), glow);

    // The white circle that holds the cooking animation (a child view) and the live tag.
    const QPointF circleCentre = centre + QPointF(0, 0.35 * f);
    p.setPen(Qt::NoPen);
    p.setBrush(kArtCardShade);
    // The shade is 1 larger than the circle and 4 lower, so it shows as a rim 5 pixels deep at the
    // bottom and fades out of sight towards the top.
    p.drawEllipse(circleCentre + QPointF(0, 4), 86, 86);
    p.setBrush(AppTheme::white);
    p.drawEllipse(circleCentre, 85, 85);
    paintPill(p, QRectF(circleCentre.x() - 62, circleCentre.y() + 52, 124, 24),
              QStringLiteral("Live Billing POS"), AppTheme::liveGreen, Qt::AlignHCenter);

    const QSizeF card(160, 56);
    // As the float rises, the left cards move down and the right ones up. The top pair starts at 0
    // and 40 for -10 and meets at 20 for 10.
    const QRectF places[] = {
        QRectF(QPointF(0, 10 + f), card),
        QRectF(QPointF(sceneWidth - card.width(), 30 - f), card),
        QRectF(QPointF(10, sceneHeight - (20 - f) - card.height()), card),
        QRectF(QPointF(sceneWidth - 10 - card.width(), sceneHeight - (10 + f) - card.height()), card),
    };
    for (int i = 0; i < 4; ++i) {
        const QRectF box = places[i];
        p.setPen(QPen(kArtCardShade, 1));
        p.setBrush(AppTheme::white);
        p.drawRoundedRect(box, 12, 12);
        const QRectF iconBox(box.left() + 10, box.top() + 12, 32, 32);
        QColor tint = AppTheme::primary;
        tint.setAlpha(30);
        p.setPen(Qt::NoPen);
        p.setBrush(tint);
        p.drawRoundedRect(iconBox, 8, 8);
        // The inset of 6 on all sides leaves a glyph of 20 pixels in the 32-pixel tile.
        AppIcons::paint(p, kCards[i].icon, iconBox.adjusted(6, 6, -6, -6), AppTheme::primary);
        p.setPen(AppTheme::nearBlack);
        p.setFont(AppTheme::font(AppTheme::textLabel, QFont::Bold));
        // The text starts at 10 + 32 + 8 = 50 and is 110 wide, so it ends exactly at the card's
        // width of 160; a wider card needs a wider text box here and in the subtitle below.
        p.drawText(QRectF(iconBox.right() + 8, box.top() + 9, 110, 20), Qt::AlignVCenter,
                   QString::fromUtf8(kCards[i].title));
        p.setPen(AppTheme::greyText);
        p.setFont(AppTheme::font(AppTheme::textCaption));
        p.drawText(QRectF(iconBox.right() + 8, box.top() + 28, 110, 18), Qt::AlignVCenter,
                   QString::fromUtf8(kCards[i].subtitle));
    }
    p.restore();
}
