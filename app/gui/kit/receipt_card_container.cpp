/*
 * Paints a paper-like card behind one child and masks the child to the card's outline. A resize
 * rebuilds the outline for the new size and renews the mask; an event filter on the child renews
 * it as well when the layout moves or resizes the child. Both steps compare with the values they
 * last used and return early, so painting can ask for the outline again at little cost.
 */
#include "gui/kit/receipt_card_container.h"

#include "gui/theme/app_theme.h"

#include <QEvent>
#include <QPainter>
#include <QRegion>
#include <QVBoxLayout>
#include <algorithm>

namespace
{

constexpr qreal kCornerRadius = 12;
constexpr qreal kToothDepth = 6;
constexpr qreal kToothPitch = 10;
constexpr qreal kEdgeWidth = 1.5;
constexpr qreal kShadowOpacity = 0.08;
constexpr int kShadowLayers = 4;

} // namespace

QPainterPath getReceiptPath(const QSizeF &size)
{
    QPainterPath path;
    const qreal w = size.width();
    const qreal h = size.height();
    if (w <= 0 || h <= 0)
        return path;
    path.moveTo(0, kCornerRadius);
    path.quadTo(0, 0, kCornerRadius, 0);
    path.lineTo(w - kCornerRadius, 0);
    path.quadTo(w, 0, w, kCornerRadius);
    path.lineTo(w, h - kToothDepth);
    // A width of 95 gives int(9.5) = 9 teeth of about 10.56 pixels, so whole teeth fill the edge
    // exactly; a width under 10 still gets one tooth.
    const int teeth = std::max(1, int(w / kToothPitch));
    const qreal tooth = w / teeth;
    for (int k = teeth; k >= 1; --k) {
        path.lineTo(k * tooth - tooth / 2, h);
        path.lineTo((k - 1) * tooth, h - kToothDepth);
    }
    path.lineTo(0, kCornerRadius);
    path.closeSubpath();
    return path;
}

ReceiptCardContainer::ReceiptCardContainer(QWidget *child, QWidget *parent) : QWidget(parent), _child(child)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(kSideRoom, kSideRoom, kSideRoom, kShadowRoom + kBelowChild);
    column->setSpacing(0);
    // The child must not fill its own background, or it would cover the paper painted by the card.
    child->setAutoFillBackground(false);
    column->addWidget(child);
    child->installEventFilter(this);
}

bool ReceiptCardContainer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _child && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        clipChild();
    return QWidget::eventFilter(watched, event);
}

void ReceiptCardContainer::clipChild()
{
    if (_outline.isEmpty())
        return;
    const QRect placed = _child->geometry();
    if (placed == _clippedGeometry && _clippedOutlineSize == _outlineSize)
        return;
    _clippedGeometry = placed;
    _clippedOutlineSize = _outlineSize;
    // A mask is in the child's own coordinates: for a child at (6, 6) the outline, whose box
    // starts at (4, 4), is shifted to start at (-2, -2).
    _child->setMask(QRegion(_outline.translated(-placed.topLeft()).toFillPolygon().toPolygon()));
}

QRect ReceiptCardContainer::outlineRect() const
{
    return rect().adjusted(kShadowRoom, kShadowRoom, -kShadowRoom, -kShadowRoom);
}

void ReceiptCardContainer::updateOutline()
{
    const QRect box = outlineRect();
    // The box's top-left corner is the same for every size, so comparing sizes is enough.
    if (box.size() == _outlineSize)
        return;
    _outlineSize = box.size();
    _outline = getReceiptPath(QSizeF(box.size())).translated(box.topLeft());
    clipChild();
}

void ReceiptCardContainer::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateOutline();
}

void ReceiptCardContainer::paintEvent(QPaintEvent *)
{
    updateOutline();
    if (_outline.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The shadow: a few widening strokes of the outline, moved down, that fade outwards.
    QColor layer = AppTheme::withOpacity(Qt::black, kShadowOpacity / kShadowLayers);
    const QPainterPath lowered = _outline.translated(0, 2);
    // The widths run 6, 4.5, 3 and 1.5 at opacity 0.02 each; they overlap near the outline, which
    // makes the shadow darkest there.
    for (int i = kShadowLayers; i >= 1; --i)
        painter.strokePath(lowered, QPen(layer, i * 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.fillPath(lowered, layer);
    // The paper goes on after the shadow and hides the part that falls inside the outline.
    painter.fillPath(_outline, AppTheme::white);
    painter.strokePath(_outline, QPen(AppTheme::primary, kEdgeWidth));
}
