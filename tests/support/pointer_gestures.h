#pragma once
// Pointer gestures sent as the window system would deliver them: a left-button drag (press, moves 10 pixels
// apart, release), a wheel turn, and a double click whose first click the program acts on before the second
// comes. The events pass through the application, so its event filters see them and a receiver that ignores
// one hands it on to its parents.

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>
#include <functional>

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

// A double click on the middle of `on` as the window system delivers one: press, release, press (with the
// double-click event) and release, each passing through the window.
inline void doubleClick(QWidget *on)
{
    QWidget *window = on->window();
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, on->mapTo(window, on->rect().center()));
}

// A double click at `at` in `window` with `between` run after its first click, as the program handles that
// click; the second click follows within the double-click interval, as a quick hand gives it.
inline void doubleClickAround(QWindow *window, QPoint at, const std::function<void()> &between)
{
    QTest::mouseClick(window, Qt::LeftButton, {}, at);
    between();
    // QTest spaces separate clicks a double-click interval apart; the second click comes 100 ms after the
    // first.
    QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval - 100;
    QTest::mouseClick(window, Qt::LeftButton, {}, at);
}
