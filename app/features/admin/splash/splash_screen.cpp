/*
 * Draws the splash as a function of one progress value. The animation moves _t from 0 to 1 and
 * asks for a repaint; paintEvent turns _t into opacities and scales and paints backdrop,
 * decoration, centre block and bottom line, each over the one before. The logo and text heights
 * are made once, by a zero-delay timer started from the first paint, or on the spot when a part
 * needs them sooner.
 */
#include "features/admin/splash/splash_screen.h"

#include "gui/theme/app_theme.h"
#include "gui/theme/app_theme_accents.h"

#include <QEasingCurve>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTimer>
#include <QVariantAnimation>
#include <algorithm>

namespace
{

const QColor kPage = QColor::fromRgba(0xFF001E27);
const QColor kCyan = QColor::fromRgba(0xFF4DD0E1);
const QColor kNameColour = QColor::fromRgba(0xFFF1F8FA);

// The curve runs from (0, 0), where QEasingCurve starts, to (1, 1), so only the two control points
// are given.
QEasingCurve cubicBezier(QPointF c1, QPointF c2)
{
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(c1, c2, QPointF(1, 1));
    return curve;
}

// The standard "ease out" and "ease out cubic" curves.
const QEasingCurve &easeOut()
{
    static const QEasingCurve c = cubicBezier({0.0, 0.0}, {0.58, 1.0});
    return c;
}
const QEasingCurve &easeOutCubic()
{
    static const QEasingCurve c = cubicBezier({0.33, 1.0}, {0.68, 1.0});
    return c;
}

// A value running from `from` to 1.0 within [begin, end] of the run.
double interval(double t, double from, double begin, double end, const QEasingCurve &curve)
{
    // Clamping holds the value at `from` before the window and at 1.0 after it. For a window of 0
    // to 0.65, t = 0.325 gives 0.5, which the curve then eases.
    const double local = std::clamp((t - begin) / (end - begin), 0.0, 1.0);
    return from + (1.0 - from) * curve.valueForProgress(local);
}

} // namespace

SplashScreen::SplashScreen(QWidget *parent) : QWidget(parent), _controller(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("splashScreen"));
    // Tells Qt not to clear the widget before painting, so paintEvent must cover every pixel
    // itself; its first fillRect does that.
    setAttribute(Qt::WA_OpaquePaintEvent);
    _controller->setDuration(durationMs);
    _controller->setStartValue(0.0);
    _controller->setEndValue(1.0);
    connect(_controller, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        _t = value.toDouble();
        update();
    });
    _controller->start();
}

bool SplashScreen::isAnimating() const
{
    return _controller->state() == QAbstractAnimation::Running;
}

SplashScreen::Frame SplashScreen::frameAt(double t)
{
    // The order must follow the fields of Frame. The windows overlap: at 1200 ms the logo starts
    // at 0.1, or 120 ms, the texts at 420 ms and the bottom line at 600 ms, ending at 1140 ms.
    return {
        interval(t, 0.0, 0.0, 0.4, easeOut()),   interval(t, 0.7, 0.0, 0.65, easeOutCubic()),
        interval(t, 0.0, 0.1, 0.6, easeOut()),   interval(t, 0.94, 0.1, 0.7, easeOutCubic()),
        interval(t, 0.0, 0.35, 0.85, easeOut()), interval(t, 0.0, 0.5, 0.95, easeOut()),
    };
}

int SplashScreen::logoSizeFor(int windowWidth)
{
    // A 400 px window gives 272; 300 px would give 204 and is raised to 220, and 600 px would give
    // 408 and is held at 320.
    return std::clamp(int(windowWidth * 0.68), 220, 320);
}

int SplashScreen::logoSize() const
{
    return logoSizeFor(window()->width());
}

void SplashScreen::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.fillRect(rect(), kPage);
    const Frame f = frame();
    // Parts still wholly transparent are not drawn: the first frame is the plain page colour, and needs
    // neither the gradients (whose large fills start painting threads) nor the logo nor a font.
    if (f.bgFade <= 0) {
        requestAssets();
        return;
    }
    p.setOpacity(f.bgFade);
    paintBackdrop(p, f);
    paintDecoration(p);
    if (f.logoFade > 0 || f.taglineFade > 0)
        paintCentre(p, f);
    if (f.bottomTextFade > 0)
        paintBottomLine(p, f);
    // Serves a first paint that comes when the page is already partly visible and so did not take
    // the early return above.
    requestAssets();
}

// The fonts and the logo are made just after the first frame: made before it, loading the fonts held up
// the start.
void SplashScreen::requestAssets()
{
    // Both ways through paintEvent end here, so the flag keeps it to one timer. The timer is tied
    // to this widget and does not fire after its destruction.
    if (!_assetsRequested) {
        _assetsRequested = true;
        QTimer::singleShot(0, this, [this] { assets(); });
    }
}

const SplashAssets &SplashScreen::assets()
{
    if (!_assets)
        _assets = makeSplashAssets();
    return *_assets;
}

void SplashScreen::paintBackdrop(QPainter &p, const Frame &f) const
{
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, AppTheme::tealNight);
    gradient.setColorAt(1, kPage);
    p.fillRect(rect(), gradient);

    // At full scale the glow is 0.88 of the window width across: a 1000 px window gives a radius
    // of 440, growing from 308 at scale 0.7.
    const double radius = window()->width() * 0.88 / 2 * f.glowScale;
    const QPointF centre = rect().center();
    QRadialGradient glow(centre, radius);
    glow.setColorAt(0, AppTheme::withOpacity(AppTheme::primary, 0.38));
    glow.setColorAt(0.55, AppTheme::withOpacity(kCyan, 0.14));
    glow.setColorAt(1, Qt::transparent);
    // paintDecoration() relies on the pen staying off, as it sets a brush but no pen for its
    // circles.
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(centre, radius, radius);
}

void SplashScreen::paintDecoration(QPainter &p) const
{
    const double w = width();
    const double h = height();
    struct Circle {
        double x, y, r, opacity;
    };
    // Centres are fractions of the page and radii are pixels: on an 800 by 600 page the first
    // circle lies at (120, 120) with radius 40.
    for (const Circle &c : {Circle{0.15, 0.20, 40, 0.05}, Circle{0.85, 0.25, 55, 0.06},
                            Circle{0.20, 0.75, 45, 0.04}, Circle{0.80, 0.80, 40, 0.05}}) {
        p.setBrush(AppTheme::withOpacity(AppTheme::primary, c.opacity));
        p.drawEllipse(QPointF(w * c.x, h * c.y), c.r, c.r);
    }

    // Without this the circles' last brush would fill the area under the open curve.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(AppTheme::withOpacity(AppTheme::primary, 0.15), 1.5));
    QPainterPath curve(QPointF(0, h * 0.87));
    // A quadratic curve whose middle lies at 84 % of the height.
    curve.quadTo(QPointF(w / 2, h * 0.81), QPointF(w, h * 0.87));
    p.drawPath(curve);

    // Fork and knife, very faint, near both edges at half the height.
    p.setPen(QPen(AppTheme::withOpacity(AppTheme::white, 0.04), 2, Qt::SolidLine, Qt::RoundCap));
    const double top = h * 0.44;
    const double fx = 28;
    for (double dx : {-6.0, 0.0, 6.0})
        p.drawLine(QPointF(fx + dx, top), QPointF(fx + dx, top + 22));
    // Angles are in sixteenths of a degree, anticlockwise from three o'clock, so this is the lower
    // half of the circle. Its lowest point, top + 26, is where the handle starts.
    p.drawArc(QRectF(fx - 6, top + 14, 12, 12), 180 * 16, 180 * 16);
    p.drawLine(QPointF(fx, top + 26), QPointF(fx, top + 70));
    const double kx = w - 28;
    QPainterPath blade(QPointF(kx, top));
    blade.cubicTo(QPointF(kx + 10, top + 10), QPointF(kx + 10, top + 30), QPointF(kx, top + 36));
    p.drawPath(blade);
    p.drawLine(QPointF(kx, top), QPointF(kx, top + 70));
}

void SplashScreen::paintCentre(QPainter &p, const Frame &f)
{
    const SplashAssets &made = assets();
    // setOpacity() replaces the opacity instead of multiplying it, so the page's own fade is kept
    // here, applied to each part and put back at the end for the bottom line.
    const double base = p.opacity();
    const int logo = logoSize();
    const int nameHeight = made.nameHeight;
    const int taglineHeight = made.taglineHeight;
    // This sum must match the steps y takes below. With a 300 px logo and text heights of 50 and
    // 20 it is 434, so on a 600 px page the block starts at 83.
    const int total = logo + 28 + nameHeight + 12 + 12 + 12 + taglineHeight;
    double y = (height() - total) / 2.0;
    const double cx = width() / 2.0;

    // The logo in its circle with a soft brand-coloured glow.
    const double side = logo * f.logoScale;
    // The logo grows around the centre of its full-size place, so the text below stays still: at
    // scale 0.94 a 300 px logo is 282 px wide, 9 px in on each side.
    const QRectF logoRect(cx - side / 2, y + (logo - side) / 2, side, side);
    p.setOpacity(base * f.logoFade);
    // The logo's edge, half a side from the centre, falls at about 0.81 of this radius, so the
    // glow shows as a ring from there to 1, where it has faded out.
    QRadialGradient halo(logoRect.center(), side * 0.62);
    halo.setColorAt(0.75, AppTheme::withOpacity(AppTheme::primary, 0.45));
    halo.setColorAt(1, Qt::transparent);
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(logoRect.center(), side * 0.62, side * 0.62);
    QPainterPath clip;
    clip.addEllipse(logoRect);
    // Confines the circular clip to the logo; left on, it would cut away the text below.
    p.save();
    p.setClipPath(clip);
    p.drawImage(logoRect, made.logo, QRectF(made.logo.rect()));
    p.restore();
    y += logo + 28;

    // Name, divider and tagline.
    p.setOpacity(base * f.taglineFade);
    p.setPen(kNameColour);
    p.setFont(SplashFonts::name());
    p.drawText(QRectF(0, y, width(), nameHeight), Qt::AlignCenter, QStringLiteral("TUNZO"));
    y += nameHeight + 12;
    const double half = 70;
    p.setPen(QPen(AppTheme::withOpacity(kCyan, 0.7), 1));
    p.drawLine(QPointF(cx - half, y + 6), QPointF(cx - 10, y + 6));
    p.drawLine(QPointF(cx + 10, y + 6), QPointF(cx + half, y + 6));
    p.setPen(Qt::NoPen);
    p.setBrush(kCyan);
    p.drawPolygon(QPolygonF{{cx, y + 2}, {cx + 4, y + 6}, {cx, y + 10}, {cx - 4, y + 6}});
    y += 12 + 12;
    p.setPen(kCyan);
    p.setFont(SplashFonts::tagline());
    p.drawText(QRectF(0, y, width(), taglineHeight), Qt::AlignCenter, QStringLiteral("Food • Order • Enjoy"));
    p.setOpacity(base);
}

// The bottom line, 24 above the bottom edge.
void SplashScreen::paintBottomLine(QPainter &p, const Frame &f)
{
    // Starts from the page opacity that paintCentre() put back. The 0.65 keeps the line dimmer
    // than the rest even when fully faded in.
    p.setOpacity(p.opacity() * f.bottomTextFade * 0.65);
    p.setFont(SplashFonts::bottomLine());
    p.setPen(AppTheme::white);
    const int bottomHeight = assets().bottomHeight;
    p.drawText(QRectF(0, height() - 24 - bottomHeight, width(), bottomHeight), Qt::AlignCenter,
               QStringLiteral("Your Table. Your Experience."));
}
