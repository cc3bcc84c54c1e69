/*
 * Paints its own box, icon and text and animates its size under the pointer. Entering and leaving
 * switch _hovered, which changes colours and pen width at once, and give HoverLift a new target.
 * Its callback asks for repaints, and paintEvent reads the progress to scale the drawing.
 */
#include "gui/kit/outlined_action_button.h"

#include "gui/kit/hover_lift.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"

#include <QPainter>

OutlinedActionButton::OutlinedActionButton(std::function<void()> onPressed, QWidget *parent)
    : QAbstractButton(parent), _onPressed(std::move(onPressed)), _hover(new HoverLift(
                                                                     150, [this](qreal) { update(); }, this))
{
    setObjectName(QStringLiteral("outlinedActionButton"));
    setText(QStringLiteral("Add Note"));
    setFont(AppTheme::font(AppTheme::textBody));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (_onPressed)
            _onPressed();
    });
}

QSize OutlinedActionButton::sizeHint() const
{
    // Icon 15, gap 5 and side room 28 around the text: a text 60 wide asks for 108 by 36.
    return {QFontMetrics(font()).horizontalAdvance(text()) + 15 + 5 + 28, 36};
}

void OutlinedActionButton::enterEvent(QEnterEvent *event)
{
    _hovered = true;
    _hover->setTarget(true);
    QAbstractButton::enterEvent(event);
}

void OutlinedActionButton::leaveEvent(QEvent *event)
{
    _hovered = false;
    _hover->setTarget(false);
    QAbstractButton::leaveEvent(event);
}

void OutlinedActionButton::paintEvent(QPaintEvent *)
{
    const qreal h = _hover->progress();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The inset leaves room to grow: a box 100 wide gains 1.5 on each side at full progress.
    const QRectF box = QRectF(rect()).adjusted(2, 2, -2, -2);
    const qreal scale = 1.0 + 0.03 * h;
    // Moving the centre to the origin and back makes the box grow evenly around its middle instead
    // of away from the top left corner.
    p.translate(box.center());
    p.scale(scale, scale);
    p.translate(-box.center());
    const QColor tone = _hovered ? AppTheme::primary : AppTheme::greyText;
    if (_hovered)
        p.setBrush(AppTheme::withOpacity(AppTheme::primary, 0.05));
    p.setPen(QPen(tone, _hovered ? 1.5 : 0.5));
    p.drawRoundedRect(box, 8, 8);
    const QFontMetrics fm(font());
    const qreal contentWidth = 15 + 5 + fm.horizontalAdvance(text());
    qreal x = box.center().x() - contentWidth / 2;
    AppIcons::paint(p, AppIcon::noteAdd, QRectF(x, box.center().y() - 7.5, 15, 15), tone);
    x += 20;
    p.setPen(tone);
    p.drawText(QRectF(x, box.top(), box.right() - x - 4, box.height()), Qt::AlignVCenter | Qt::AlignLeft,
               fm.elidedText(text(), Qt::ElideRight, int(box.right() - x - 4)));
}
