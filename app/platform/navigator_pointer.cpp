#include "platform/navigator.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>

namespace
{

bool isPointerButtonEvent(QEvent::Type type)
{
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
           type == QEvent::MouseButtonRelease || type == QEvent::MouseMove;
}

} // namespace

bool Navigator::swallowsPointer(QObject *receiver, QEvent *event)
{
    const QEvent::Type type = event->type();
    // A move matters only while a swallowed press is held (the moves of a drag that follows it).
    if (type == QEvent::MouseMove && !_pointer.swallowRelease)
        return false;
    if (!_root || !receiver->isWidgetType() || !isPointerButtonEvent(type))
        return false;
    auto *widget = static_cast<QWidget *>(receiver);
    if (widget->window() != _root->window())
        return false;
    const auto *mouse = static_cast<const QMouseEvent *>(event);
    if (type == QEvent::MouseMove)
        return mouse->buttons() != Qt::NoButton;
    if (type == QEvent::MouseButtonRelease && _pointer.swallowRelease) {
        _pointer.swallowRelease = false;
        _pointer.buttonHeld = false;
        return true;
    }
    // A press that does not reach its first receiver goes on to the parents as the same press: only the
    // first receiver is its target.
    const bool sameEvent = type == _pointer.lastType && mouse->timestamp() == _pointer.lastTimestamp &&
                           mouse->globalPosition() == _pointer.lastGlobal;
    if (type != QEvent::MouseButtonRelease && !sameEvent) {
        // A press stamped within a double click of the click that closed a dialog is that click's second
        // half. Events made by the program itself carry no time and never count as one.
        const quint64 stamp = mouse->timestamp();
        if (_pointer.armed && stamp != 0 && stamp <= _pointer.secondClickUntil) {
            _pointer.swallowRelease = true;
            _pointer.buttonHeld = true;
            return true;
        }
        _pointer.armed = false;
        _pointer.swallowRelease = false;
        _pointer.pressTarget = widget;
    }
    if (!sameEvent) {
        _pointer.lastType = type;
        _pointer.lastTimestamp = mouse->timestamp();
        _pointer.lastGlobal = mouse->globalPosition();
        _pointer.buttonHeld = type != QEvent::MouseButtonRelease;
    }
    return false;
}

bool Navigator::swallowRestOfClick(QWidget *closing)
{
    QWidget *target = _pointer.pressTarget;
    if (!closing || !target || (target != closing && !closing->isAncestorOf(target)))
        return false;
    armSwallow();
    return true;
}

void Navigator::controlRetired(QWidget *control)
{
    swallowRestOfClick(control);
}

void Navigator::swallowClickInProgress()
{
    // Without a click so far there is nothing to finish (pages shown at start, by the keyboard before any
    // click).
    if (_pointer.lastTimestamp != 0)
        armSwallow();
}

void Navigator::armSwallow()
{
    _pointer.armed = true;
    _pointer.secondClickUntil =
        _pointer.lastTimestamp + quint64(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    _pointer.swallowRelease = _pointer.buttonHeld;
}
