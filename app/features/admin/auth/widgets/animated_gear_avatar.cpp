/*
 * Draws a round avatar whose gears turn without end. An animation running from 0 to 1 stores its
 * value and asks for a repaint; painting derives both gear angles from that value and stacks
 * shadow, tinted disc, gears, white disc and icon from back to front. The sizes are fractions of
 * the diameter, so the picture scales with it.
 */
#include "features/admin/auth/widgets/animated_gear_avatar.h"

#include "features/admin/auth/widgets/auth_style.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme_accents.h"

#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

AnimatedGearAvatar::AnimatedGearAvatar(int diameter, QWidget *parent)
    : QWidget(parent), _diameter(diameter), _icon(Assets::icons::appIcon.pixmap()),
      _animation(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("animatedGearAvatar"));
    setFixedSize(diameter, diameter);
    _animation->setStartValue(0.0);
    _animation->setEndValue(1.0);
    _animation->setDuration(turnMs);
    // A loop count of -1 repeats until the widget, which owns the animation, is destroyed.
    _animation->setLoopCount(-1);
    connect(_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        _turn = value.toDouble();
        update();
    });
    _animation->start();
}

void AnimatedGearAvatar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double d = _diameter;
    const QPointF centre(d / 2, d / 2);

    // Soft shadow, then the faintly tinted disc.
    QColor shadow(0, 0, 0, 18);
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawEllipse(QRectF(1, 3, d - 2, d - 2));
    QColor tint = AppTheme::primary;
    tint.setAlpha(26);
    p.setBrush(tint);
    p.drawEllipse(QRectF(0, 0, d - 2, d - 2));

    // Moves the origin to the centre first, so the gear turns about its own middle; save and
    // restore keep that from shifting what is drawn next.
    auto gear = [&](double size, double degrees, int alpha) {
        p.save();
        p.translate(centre);
        p.rotate(degrees);
        QColor colour = AppTheme::primary;
        colour.setAlpha(alpha);
        AppIcons::paint(p, AppIcon::settings, QRectF(-size / 2, -size / 2, size, size), colour);
        p.restore();
    };
    // At a quarter of the turn the outer gear stands at 90 degrees and the inner one at -90. At 1
    // both have made a full circle, which looks the same as 0, so the loop restarts without a
    // jump.
    gear(0.98 * d, 360.0 * _turn, 70);
    gear(0.68 * d, -360.0 * _turn, 110);

    // With a diameter of 100 the gears measure 98 and 68 and this disc 58, so the disc covers the
    // middle of both and leaves their rims showing.
    const double inner = 0.58 * d;
    const QRectF disc(centre.x() - inner / 2, centre.y() - inner / 2, inner, inner);
    p.setBrush(AppTheme::white);
    p.setPen(QPen(AppTheme::primary, 1.2));
    p.drawEllipse(disc);

    // The inset is 16 % on each side: a disc of 58 loses about 9.3 twice and leaves an icon box of
    // about 39.4.
    const QRectF iconBox = disc.adjusted(inner * 0.16, inner * 0.16, -inner * 0.16, -inner * 0.16);
    QPainterPath rounded;
    rounded.addRoundedRect(iconBox, 4, 4);
    // Set after the disc is drawn, because it cuts everything that follows to the rounded box.
    p.setClipPath(rounded);
    if (!_icon.isNull()) {
        // Scaled to device pixels to stay sharp on dense screens: a box of 39 at a ratio of 2 asks
        // for 78.
        const QPixmap fitted = _icon.scaled(iconBox.size().toSize() * devicePixelRatioF(),
                                            Qt::KeepAspectRatio, Qt::SmoothTransformation);
        // Back to logical pixels for placing: an icon fitted to 78 by 39 is drawn 39 by 19.5,
        // centred in the box.
        QSizeF shown = QSizeF(fitted.size()) / devicePixelRatioF();
        p.drawPixmap(QRectF(iconBox.center() - QPointF(shown.width() / 2, shown.height() / 2), shown), fitted,
                     QRectF(fitted.rect()));
    } else {
        p.fillRect(iconBox, AppTheme::orange);
        p.setPen(AppTheme::white);
        // The size follows the box and is cut to a whole number: 39.4 times 0.6 gives 23.
        p.setFont(AppTheme::font(static_cast<int>(iconBox.height() * 0.6), QFont::Bold));
        p.drawText(iconBox, Qt::AlignCenter, QStringLiteral("T"));
    }
}
