#include "features/admin/tables/view/tables_mobile.h"

#include "core/common/widgets/app_infinite_scroll_list.h"
#include "core/common/widgets/app_text_field.h"
#include "features/admin/settings/controller/admin_profile_controller.h"
#include "features/admin/tables/controller/tables_controller.h"
#include "features/admin/tables/view/tables_page_parts.h"
#include "platform/get.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

TablesMobile::TablesMobile(QWidget *parent) : QWidget(parent), _controller(Get::find<TablesController>())
{
    setObjectName(QStringLiteral("tablesMobile"));
    Get::findOrPut<AdminProfileController>([] { return new AdminProfileController; });
    auto *row = new QHBoxLayout;
    row->addWidget(TablesPageParts::searchField(_controller, this), 1);
    row->addSpacing(10);
    row->addWidget(TablesPageParts::addTableButton(_controller, this));

    QPointer<TablesController> c = _controller;
    auto wrap = [this, c](QScrollArea *scroll) {
        _infinite = new AppInfiniteScrollList({.child = scroll,
                                               .onLoadMore =
                                                   [c] {
                                                       if (c)
                                                           c->loadNextPage();
                                                   },
                                               .isLoadingMore = c->isNextPageLoading.value(),
                                               .hasMore = c->hasMore()});
        _infinite->setObjectName(QStringLiteral("tablesInfiniteList"));
        return _infinite;
    };
    _body = new TablesBody(_controller, TableCard::Variant::mobile, wrap, this);
    auto update = [this] {
        _infinite->setLoadingMore(_controller->isNextPageLoading.value());
        _infinite->setHasMore(_controller->hasMore());
    };
    _notifiers.push_back(_controller->isNextPageLoading.addNotifier(update));
    _notifiers.push_back(_controller->currentPage.addNotifier(update));
    _notifiers.push_back(_controller->totalPageCount.addNotifier(update));

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(12, 12, 12, 0);
    column->addLayout(row);
    column->addWidget(_body, 1);
}
