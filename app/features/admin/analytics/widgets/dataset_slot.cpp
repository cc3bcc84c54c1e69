#include "features/admin/analytics/widgets/dataset_slot.h"

#include "features/admin/analytics/widgets/bar_plot.h"
#include "features/admin/analytics/widgets/chart_parts.h"
#include "gui/kit/skeleton_box.h"

#include <QVBoxLayout>
#include <memory>

namespace
{

// The bars of a card built anew start where the same bars of the card it replaces stood, so a change of the
// figures animates. Both cards are built by the same code, so their bars come in the same order.
template <class Bar> void continueBars(const QWidget *before, const QWidget *after)
{
    const QList<Bar *> old = before->findChildren<Bar *>();
    const QList<Bar *> made = after->findChildren<Bar *>();
    for (qsizetype i = 0; i < std::min(old.size(), made.size()); ++i)
        made[i]->continueFrom(*old[i]);
}

} // namespace

DatasetSlot::DatasetSlot(Spec spec, QWidget *parent)
    : QWidget(parent), _spec(std::move(spec)), _held(_spec.held)
{
    _layout = new QVBoxLayout(this);
    _layout->setContentsMargins(0, 0, 0, 0);
    refresh();
}

void DatasetSlot::refresh()
{
    std::unique_ptr<QWidget> before;
    while (QLayoutItem *item = _layout->takeAt(0)) {
        std::unique_ptr<QWidget> widget(item->widget());
        if (_cardBuilt && widget)
            before = std::move(widget);
        delete item;
    }
    _cardBuilt = false;
    const bool empty = _spec.empty();
    if (!empty && _held) {
        _shows = Shows::card;
        _layout->addWidget(new SkeletonBox(0, _spec.placeholderHeight, 16));
    } else if (!empty) {
        _shows = Shows::card;
        _cardBuilt = true;
        QWidget *card = _spec.card();
        if (before) {
            continueBars<BarPlot>(before.get(), card);
            continueBars<ShareBar>(before.get(), card);
        }
        _layout->addWidget(card);
    } else if (_spec.loading() && (!_spec.placeholder || _spec.placeholder())) {
        _shows = Shows::placeholder;
        _layout->addWidget(new SkeletonBox(0, _spec.placeholderHeight, 16));
    } else {
        _shows = Shows::nothing;
    }
    setVisible(_shows != Shows::nothing);
    // Shown at once, so the frame that follows the change paints it (a layout would show it a turn later).
    if (QLayoutItem *item = _layout->itemAt(0); item && item->widget() && isVisible())
        item->widget()->show();
}

void DatasetSlot::release()
{
    if (!_held)
        return;
    _held = false;
    if (_shows == Shows::card)
        refresh();
}
