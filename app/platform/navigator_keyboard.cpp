#include "platform/navigator.h"

namespace
{

constexpr const char *kCancelProperty = "dialogCancel";

// The visible, enabled button a content marked as its cancel; none when it marks none.
QWidget *cancelButtonOf(const QWidget *content)
{
    if (!content)
        return nullptr;
    for (QWidget *child : content->findChildren<QWidget *>())
        if (child->property(kCancelProperty).toBool() && child->isVisibleTo(content) && child->isEnabled())
            return child;
    return nullptr;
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
        if (!top->_closesOnEscape)
            return true;
        if (QWidget *cancel = cancelButtonOf(top->_content))
            QMetaObject::invokeMethod(cancel, "click");
        else
            closeDialog(top);
        return true;
    }
    for (auto it = _layers.rbegin(); it != _layers.rend(); ++it) {
        if (it->widget && it->widget->isVisible()) {
            const std::function<void()> cancel = it->cancel;
            if (cancel)
                cancel();
            return true;
        }
    }
    return false;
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
