/*
 * Keeps the open layers that are not dialogs, newest last, and names the surface on top. Dialogs
 * come before layers whatever the order of opening, and hidden layers are passed over.
 */
#include "platform/navigator.h"

#include <algorithm>

void Navigator::layerOpened(QWidget *layer, std::function<void()> cancel, QWidget *veil)
{
    watchApplication();
    // A layer opened again moves to the top instead of being listed twice.
    _layers.removeIf([layer](const Layer &each) { return !each.widget || each.widget == layer; });
    _layers.push_back(Layer{layer, veil, std::move(cancel)});
}

void Navigator::layerClosed(QWidget *layer)
{
    const auto open = std::find_if(_layers.begin(), _layers.end(),
                                   [layer](const Layer &each) { return each.widget == layer; });
    if (open == _layers.end())
        return;
    // Taken out before the erase, which invalidates `open`.
    const QPointer<QWidget> veil = open->veil;
    _layers.erase(open);
    _layers.removeIf([](const Layer &each) { return !each.widget; });
    if (!swallowRestOfClick(layer) && veil)
        swallowRestOfClick(veil);
}

QWidget *Navigator::topLayer() const
{
    if (!_dialogs.isEmpty())
        return _dialogs.last()->_overlay;
    for (auto it = _layers.rbegin(); it != _layers.rend(); ++it)
        if (it->widget && it->widget->isVisible())
            return it->widget;
    return nullptr;
}
