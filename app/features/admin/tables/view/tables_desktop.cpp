/*
 * Assembles the wide-window tables page in its constructor: one controller feeds the search field,
 * the button, the card body and the pager, and ListPageFrame lays them out on this widget.
 */
#include "features/admin/tables/view/tables_desktop.h"

#include "features/admin/tables/controller/tables_controller.h"
#include "features/admin/tables/view/tables_page_parts.h"
#include "gui/frame/list_page_frame.h"
#include "gui/kit/paged_list_pager.h"
#include "platform/get.h"

// The body gets an empty wrap, so its scroll area goes straight into the stack; moving between
// pages is left to the pager in the footer.
TablesDesktop::TablesDesktop(QWidget *parent)
    : QWidget(parent), _controller(Get::find<TablesController>()),
      _body(new TablesBody(_controller, TableCard::Variant::desktop, {}, this))
{
    setObjectName(QStringLiteral("tablesDesktop"));
    ListPageFrame::buildDesktop(this,
                                {.search = TablesPageParts::searchField(_controller, this),
                                 .action = TablesPageParts::addTableButton(_controller, this),
                                 .body = _body,
                                 .footer = new PagedListPager(*_controller, _controller,
                                                              {.name = QStringLiteral("tablesPagination"),
                                                               .itemLabel = QStringLiteral("tables")})});
}
