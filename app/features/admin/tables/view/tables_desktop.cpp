#include "features/admin/tables/view/tables_desktop.h"

#include "core/common/widgets/app_desktop_pagination.h"
#include "core/common/widgets/app_text_field.h"
#include "core/widgets/admin_header_widget.h"
#include "core/widgets/sub_header_bar.h"
#include "features/admin/settings/controller/admin_profile_controller.h"
#include "features/admin/tables/controller/tables_controller.h"
#include "features/admin/tables/view/tables_page_parts.h"
#include "platform/get.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

TablesDesktop::TablesDesktop(QWidget *parent)
    : QWidget(parent), _controller(Get::find<TablesController>()),
      _body(new TablesBody(_controller, TableCard::Variant::desktop, {}, this)), _pagerSlot(new QWidget(this))
{
    setObjectName(QStringLiteral("tablesDesktop"));
    Get::findOrPut<AdminProfileController>([] { return new AdminProfileController; });
    auto *row = new QWidget;
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    auto *search = TablesPageParts::searchField(_controller, row);
    search->setFixedWidth(320);
    rowLayout->addWidget(search);
    rowLayout->addStretch();
    rowLayout->addWidget(TablesPageParts::addTableButton(_controller, row));

    new QVBoxLayout(_pagerSlot);
    _pagerSlot->layout()->setContentsMargins(0, 0, 0, 0);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new AdminHeaderWidget(AdminHeaderWidget::Options{.showBackButton = false}, this));
    column->addWidget(new SubHeaderBar(row, QMargins(20, 8, 20, 8), this));
    column->addWidget(_body, 1);
    column->addWidget(_pagerSlot);

    for (QProperty<int> *value : {&_controller->totalPageCount, &_controller->currentPage,
                                  &_controller->totalItemCount, &_controller->pageSize})
        _notifiers.push_back(value->addNotifier([this] { rebuildPager(); }));
    rebuildPager();
}

void TablesDesktop::rebuildPager()
{
    QLayout *slot = _pagerSlot->layout();
    while (QLayoutItem *item = slot->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    QPointer<TablesController> c = _controller;
    auto *pager = new CommonPaginationWidget({.totalPageCount = _controller->totalPageCount.value(),
                                              .currentPage = _controller->currentPage.value(),
                                              .totalItemCount = _controller->totalItemCount.value(),
                                              .pageSize = _controller->pageSize.value(),
                                              .onPageChanged =
                                                  [c](int page) {
                                                      if (c)
                                                          c->goToPage(page);
                                                  },
                                              .onPageSizeChanged =
                                                  [c](int size) {
                                                      if (c)
                                                          c->changePageSize(size);
                                                  }},
                                             _pagerSlot);
    pager->setObjectName(QStringLiteral("tablesPagination"));
    slot->addWidget(pager);
}
