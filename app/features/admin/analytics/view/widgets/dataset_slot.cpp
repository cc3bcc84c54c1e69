/*
 * Fills one place on the page with a card, a loading placeholder or nothing, by asking the
 * callbacks of its spec again on each refresh and hiding itself when there is nothing to show.
 */
#include "features/admin/analytics/view/widgets/dataset_slot.h"

#include "core/common/widgets/skeleton_box.h"

#include <QVBoxLayout>

DatasetSlot::DatasetSlot(Spec spec, QWidget *parent) : QWidget(parent), _spec(std::move(spec))
{
    _layout = new QVBoxLayout(this);
    _layout->setContentsMargins(0, 0, 0, 0);
    refresh();
}

void DatasetSlot::refresh()
{
    // A layout item does not own its widget, so both are deleted here.
    while (QLayoutItem *item = _layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const bool empty = _spec.empty();
    if (!empty) {
        _shows = Shows::card;
        _layout->addWidget(_spec.card());
    } else if (_spec.loading() && (!_spec.placeholder || _spec.placeholder())) {
        _shows = Shows::placeholder;
        _layout->addWidget(new SkeletonBox(0, _spec.placeholderHeight, 16));
    } else {
        _shows = Shows::nothing;
    }
    setVisible(_shows != Shows::nothing);
}
