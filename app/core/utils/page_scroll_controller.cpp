/*
 * Forwards position reads and jumps to the attached view's callbacks while its owner lives;
 * without an owner, offset gives 0 and jumpTo does nothing.
 */
#include "core/utils/page_scroll_controller.h"

void PageScrollController::attach(QObject *owner, std::function<int()> offset,
                                  std::function<void(int)> jumpTo)
{
    _owner = owner;
    _offset = std::move(offset);
    _jumpTo = std::move(jumpTo);
}

void PageScrollController::detach()
{
    _owner = nullptr;
    _offset = {};
    _jumpTo = {};
}

bool PageScrollController::hasClients() const
{
    return !_owner.isNull();
}

int PageScrollController::offset() const
{
    return hasClients() ? _offset() : 0;
}

void PageScrollController::jumpTo(int offset)
{
    if (hasClients())
        _jumpTo(offset);
}
