#pragma once
// Pointer gestures sent as the window system would deliver them: a left-button drag (press, moves 10 pixels
// apart, release) and a wheel turn. The events pass through the application, so its event filters see them
// and a receiver that ignores one hands it on to its parents.

#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

// Drags on `on` from `from` by `down` pixels (negative: upwards).
inline void dragVertically(QWidget *on, QPoint from, int down)
{
    const auto send = [on](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, QPointF(at), QPointF(on->mapToGlobal(at)), button, held, Qt::NoModifier);
        QApplication::sendEvent(on, &event);
    };
    send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    const int step = down < 0 ? -10 : 10;
    for (int moved = step; std::abs(moved) <= std::abs(down); moved += step)
        send(QEvent::MouseMove, from + QPoint(0, moved), Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, from + QPoint(0, down), Qt::LeftButton, Qt::NoButton);
}

// One wheel step of `notches` (positive: scrolling up) over `on` at its centre.
inline void turnWheel(QWidget *on, int notches)
{
    const QPoint at = on->rect().center();
    QWheelEvent event(QPointF(at), QPointF(on->mapToGlobal(at)), QPoint(), QPoint(0, 120 * notches),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(on, &event);
}
