/*
 * Assembles the narrow-window tables page in its constructor, with the infinite list slipped in
 * between the shared body and its scroll area.
 */
#include "features/admin/tables/view/tables_mobile.h"

#include "features/admin/tables/controller/tables_controller.h"
#include "features/admin/tables/view/tables_page_parts.h"
#include "gui/frame/list_page_frame.h"
#include "gui/kit/paged_mobile_list.h"
#include "platform/get.h"

#include <QScrollArea>

TablesMobile::TablesMobile(QWidget *parent) : QWidget(parent), _controller(Get::find<TablesController>())
{
    setObjectName(QStringLiteral("tablesMobile"));
    // TablesBody calls this once, inside its own constructor, so _list is set before the frame is
    // built; _body is still null while it runs.
    auto wrap = [this](QScrollArea *scroll) {
        _list = new PagedMobileList(*_controller, _controller, scroll);
        _list->setObjectName(QStringLiteral("tablesInfiniteList"));
        return _list;
    };
    _body = new TablesBody(_controller, TableCard::Variant::mobile, wrap, this);
    ListPageFrame::buildMobile(this, {.search = TablesPageParts::searchField(_controller, this),
                                      .action = TablesPageParts::addTableButton(_controller, this),
                                      .body = _body});
}
