#include "core/utils/page_scroll_controller.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

void PageScrollController::attach(QAbstractScrollArea *area)
{
    _area = area;
}

void PageScrollController::detach()
{
    _area = nullptr;
}

bool PageScrollController::hasClients() const
{
    return !_area.isNull();
}

int PageScrollController::offset() const
{
    return _area ? _area->verticalScrollBar()->value() : 0;
}

void PageScrollController::jumpTo(int offset)
{
    if (_area)
        _area->verticalScrollBar()->setValue(offset);
}
