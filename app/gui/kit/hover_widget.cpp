/*
 * Turns pointer and key events into a hovered flag and taps. Enter and leave both go through
 * setHovered, which drops repeats and then informs the builder, the virtual hook and the signal,
 * in that order. Mouse and keyboard taps meet in tap, which emits the signal before it runs the
 * action.
 */
#include "gui/kit/hover_widget.h"

#include "gui/kit/pressable_accessible.h"

#include <QKeyEvent>
#include <QMouseEvent>

HoverWidget::HoverWidget(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::ArrowCursor);
    PressableAccessible::mark(this, false);
}

HoverWidget::HoverWidget(Builder builder, std::function<void()> onTap, QWidget *parent) : HoverWidget(parent)
{
    setOnTap(std::move(onTap));
    setBuilder(std::move(builder));
}

void HoverWidget::setBuilder(Builder builder)
{
    _builder = std::move(builder);
    if (_builder)
        _builder(_hovered);
}

// An empty function takes the action away again: cursor, focus policy and accessible role all
// follow whether one is set.
void HoverWidget::setOnTap(std::function<void()> onTap)
{
    _onTap = std::move(onTap);
    setCursor(_onTap ? Qt::PointingHandCursor : Qt::ArrowCursor);
    setFocusPolicy(_onTap ? Qt::StrongFocus : Qt::NoFocus);
    // With a tap action it is a button to screen readers too.
    PressableAccessible::mark(this, bool(_onTap));
}

void HoverWidget::enterEvent(QEnterEvent *event)
{
    setHovered(true);
    QWidget::enterEvent(event);
}

void HoverWidget::leaveEvent(QEvent *event)
{
    setHovered(false);
    QWidget::leaveEvent(event);
}

void HoverWidget::mousePressEvent(QMouseEvent *event)
{
    _pressed = event->button() == Qt::LeftButton;
    event->accept();
}

// A tap needs a left press followed by a left release inside the bounds, so dragging out before
// letting go cancels it.
void HoverWidget::mouseReleaseEvent(QMouseEvent *event)
{
    const bool inside = rect().contains(event->position().toPoint());
    if (_pressed && inside && event->button() == Qt::LeftButton)
        tap();
    _pressed = false;
    event->accept();
}

void HoverWidget::keyPressEvent(QKeyEvent *event)
{
    if (_onTap &&
        (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space)) {
        tap();
        return;
    }
    QWidget::keyPressEvent(event);
}

void HoverWidget::onHoverChanged(bool) {}

void HoverWidget::setHovered(bool hovered)
{
    if (_hovered == hovered)
        return;
    _hovered = hovered;
    if (_builder)
        _builder(hovered);
    onHoverChanged(hovered);
    Q_EMIT hoveredChanged(hovered);
}

// The signal goes out even when no action is set, as after a mouse click on a plain wrapper.
void HoverWidget::tap()
{
    Q_EMIT tapped();
    if (_onTap)
        _onTap();
}
