/*
 * Gives Tab, Return and Esc their meaning within the navigator's window. Each of the key methods
 * first checks that the receiver belongs to that window, and returns true when the key has been
 * dealt with. Tab and Esc act on topLayer, so the keyboard stays with the uppermost dialog or
 * layer, while Return clicks the focused button.
 */
#include "platform/navigator.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>

namespace
{

constexpr const char *kCancelProperty = "dialogCancel";

// The visible, enabled button a content marked as its cancel; none when it marks none.
QWidget *cancelButtonOf(const QWidget *content)
{
    if (!content)
        return nullptr;
    // Visibility is judged relative to the content, so a button still counts while an ancestor of
    // the content is hidden.
    for (QWidget *child : content->findChildren<QWidget *>())
        if (child->property(kCancelProperty).toBool() && child->isVisibleTo(content) && child->isEnabled())
            return child;
    return nullptr;
}

// The controls of `top` that Tab reaches, in the window's focus order.
QList<QWidget *> tabStops(QWidget *top)
{
    QList<QWidget *> stops;
    // The focus chain is a ring through the whole window, so the walk ends on coming back to
    // `top`. Widgets with a focus proxy are left out, since they pass the focus on to another
    // widget.
    for (QWidget *w = top->nextInFocusChain(); w && w != top; w = w->nextInFocusChain())
        if (top->isAncestorOf(w) && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
            !w->focusProxy())
            stops << w;
    return stops;
}

} // namespace

void Navigator::markCancelButton(QWidget *button)
{
    button->setProperty(kCancelProperty, true);
}

bool Navigator::cancelTop()
{
    if (!_dialogs.isEmpty()) {
        DialogHandle *top = _dialogs.last();
        // Reported as handled although nothing closes, so Esc doesn't go on to the layers beneath.
        if (!top->_closesOnEscape)
            return true;
        // A marked button is clicked rather than the dialog closed directly, so that its own
        // handlers run. It is called by name because the mark can sit on any QWidget.
        if (QWidget *cancel = cancelButtonOf(top->_content))
            QMetaObject::invokeMethod(cancel, "click");
        else
            closeDialog(top);
        return true;
    }
    for (auto it = _layers.rbegin(); it != _layers.rend(); ++it) {
        if (it->widget && it->widget->isVisible()) {
            // Copied first: the callback may end in layerClosed, which erases this entry and with
            // it the function being run.
            const std::function<void()> cancel = it->cancel;
            if (cancel)
                cancel();
            return true;
        }
    }
    return false;
}

bool Navigator::tabStaysInTop(QObject *receiver, const QKeyEvent *key)
{
    const bool backwards =
        key->key() == Qt::Key_Backtab || (key->key() == Qt::Key_Tab && key->modifiers() & Qt::ShiftModifier);
    if ((key->key() != Qt::Key_Tab && !backwards) ||
        key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    if (!_root || !receiver->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(receiver);
    if (widget->window() != _root->window())
        return false;
    // A text box that takes Tab as text keeps it.
    const QVariant tabChangesFocus = widget->property("tabChangesFocus");
    if (tabChangesFocus.isValid() && !tabChangesFocus.toBool())
        return false;
    QWidget *top = topLayer();
    if (!top)
        return false;
    const QList<QWidget *> stops = tabStops(top);
    // With nowhere to go the key is still consumed, or the focus would move to a control beneath
    // the top layer.
    if (stops.isEmpty())
        return true;
    QWidget *focus = QApplication::focusWidget();
    while (focus && focus->focusProxy())
        focus = focus->focusProxy();
    const qsizetype at = stops.indexOf(focus);
    qsizetype next = 0;
    // Focus from outside enters at the first stop, or at the last one going backwards. Inside, the
    // step wraps: with three stops, back from 0 gives (0 + 2) % 3 = 2, and forward from 2 gives 3
    // % 3 = 0.
    if (at < 0)
        next = backwards ? stops.size() - 1 : 0;
    else
        next = (at + (backwards ? stops.size() - 1 : 1)) % stops.size();
    stops.at(next)->setFocus(backwards ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    return true;
}

bool Navigator::returnPressesButton(QObject *receiver, const QKeyEvent *key)
{
    // A held key clicks once, as repeats are turned away. The keypad modifier is let through
    // because the keypad's Enter carries it.
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) || key->isAutoRepeat() ||
        (key->modifiers() & ~Qt::KeypadModifier))
        return false;
    if (!_root || !receiver->isWidgetType() || static_cast<QWidget *>(receiver)->window() != _root->window())
        return false;
    if (!receiver->inherits("QPushButton") && !receiver->inherits("QToolButton"))
        return false;
    auto *button = static_cast<QAbstractButton *>(receiver);
    if (!button->hasFocus() || !button->isEnabled())
        return false;
    button->click();
    return true;
}

bool Navigator::escapeCancels(QObject *receiver)
{
    if (!_root || !receiver->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(receiver);
    if (widget->window() != _root->window())
        return false;
    QWidget *top = topLayer();
    if (!top)
        return false;
    // A control inside the top dialog or layer may use Esc itself (an open list); unused, Esc comes back
    // here from the dialog or layer itself.
    if (top != widget && top->isAncestorOf(widget))
        return false;
    cancelTop();
    return true;
}
