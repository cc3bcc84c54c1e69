#include "features/admin/categories/view/categories_screen.h"

#include "core/common/widgets/app_desktop_pagination.h"
#include "core/common/widgets/app_infinite_scroll_list.h"
#include "core/common/widgets/app_text_field.h"
#include "core/helpers/helpers.h"
#include "core/helpers/scroll_area_attachment.h"
#include "core/widgets/admin_header_widget.h"
#include "core/widgets/app_scaffold.h"
#include "core/widgets/sub_header_bar.h"
#include "features/admin/categories/controller/categories_controller.h"
#include "features/admin/categories/view/categories_page_parts.h"
#include "features/admin/categories/widgets/category_grid.h"
#include "features/admin/categories/widgets/category_table.h"
#include "platform/get.h"
#include "platform/guarded_zone.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

CategoriesScreen::CategoriesScreen(QWidget *parent) : QWidget(parent), _holder(new QWidget)
{
    setObjectName(QStringLiteral("categoriesScreen"));
    new QVBoxLayout(_holder);
    _holder->layout()->setContentsMargins(0, 0, 0, 0);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new AppScaffold(_holder, AppScaffold::Options{.showBackButton = true}, this));
    choose();
}

void CategoriesScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    choose();
}

void CategoriesScreen::choose()
{
    const bool desktop = Helpers::isDesktop();
    if (_shown && desktop == _desktop)
        return;
    _desktop = desktop;
    delete _shown;
    auto *controller = Get::find<CategoriesController>();
    _shown = desktop ? static_cast<QWidget *>(new CategoriesDesktop(controller, _holder))
                     : static_cast<QWidget *>(new CategoriesMobile(controller, _holder));
    _holder->layout()->addWidget(_shown);
}

CategoriesDesktop::CategoriesDesktop(CategoriesController *controller, QWidget *parent)
    : QWidget(parent), _controller(controller), _pagerSlot(new QWidget(this))
{
    setObjectName(QStringLiteral("categoriesDesktop"));
    auto *table = new CategoryTable(controller);
    _body = new CategoriesBody(
        controller,
        {.list = table, .show = [table](const QList<Category> &list) { table->setCategories(list); }}, this);

    auto *row = new QWidget;
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    AppTextField *search = CategoriesPageParts::searchField(controller, row);
    search->setFixedWidth(320);
    rowLayout->addWidget(search);
    rowLayout->addStretch();
    rowLayout->addWidget(CategoriesPageParts::addButton(controller, row));

    new QVBoxLayout(_pagerSlot);
    _pagerSlot->layout()->setContentsMargins(0, 0, 0, 0);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new AdminHeaderWidget(AdminHeaderWidget::Options{.showBackButton = true}, this));
    column->addWidget(new SubHeaderBar(row, QMargins(20, 8, 20, 8), this));
    column->addWidget(_body, 1);
    column->addWidget(_pagerSlot);

    for (QProperty<int> *value : {&controller->totalPageCount, &controller->currentPage,
                                  &controller->totalItemCount, &controller->pageSize})
        _notifiers.push_back(value->addNotifier([this] { rebuildPager(); }));
    rebuildPager();
}

void CategoriesDesktop::rebuildPager()
{
    QLayout *slot = _pagerSlot->layout();
    while (QLayoutItem *item = slot->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    QPointer<CategoriesController> c = _controller;
    auto *pager = new CommonPaginationWidget({.totalPageCount = _controller->totalPageCount.value(),
                                              .currentPage = _controller->currentPage.value(),
                                              .totalItemCount = _controller->totalItemCount.value(),
                                              .pageSize = _controller->pageSize.value(),
                                              .onPageChanged =
                                                  [c](int page) {
                                                      if (c)
                                                          GuardedZone::spawn(c->goToPage(page));
                                                  },
                                              .onPageSizeChanged =
                                                  [c](int size) {
                                                      if (c)
                                                          GuardedZone::spawn(c->changePageSize(size));
                                                  }},
                                             _pagerSlot);
    pager->setObjectName(QStringLiteral("categoriesPagination"));
    slot->addWidget(pager);
}

CategoriesMobile::CategoriesMobile(CategoriesController *controller, QWidget *parent)
    : QWidget(parent), _controller(controller)
{
    setObjectName(QStringLiteral("categoriesMobile"));
    auto *row = new QHBoxLayout;
    AppTextField *search = CategoriesPageParts::searchField(controller, this);
    search->setFixedHeight(qMax(35, search->sizeHint().height()));
    row->addWidget(search, 1);
    row->addSpacing(10);
    row->addWidget(CategoriesPageParts::addButton(controller, this));

    auto *grid = new CategoryGrid(controller);
    auto *scroll = new QScrollArea;
    scroll->setWidget(grid);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    attachScrollArea(*controller->pageScrollController(), scroll);
    QPointer<CategoriesController> c = controller;
    _infinite = new AppInfiniteScrollList({.child = scroll,
                                           .onLoadMore =
                                               [c] {
                                                   if (c)
                                                       GuardedZone::spawn(c->loadNextPage());
                                               },
                                           .isLoadingMore = controller->isNextPageLoading.value(),
                                           .hasMore = controller->hasMore()});
    _body = new CategoriesBody(controller,
                               {.list = _infinite,
                                .show = [grid](const QList<Category> &list) { grid->setCategories(list); },
                                .progressOnlyWhenEmpty = true},
                               this);
    auto update = [this] {
        _infinite->setLoadingMore(_controller->isNextPageLoading.value());
        _infinite->setHasMore(_controller->hasMore());
    };
    _notifiers.push_back(controller->isNextPageLoading.addNotifier(update));
    _notifiers.push_back(controller->currentPage.addNotifier(update));
    _notifiers.push_back(controller->totalPageCount.addNotifier(update));

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(12, 12, 12, 0);
    column->addLayout(row);
    column->addWidget(_body, 1);
}
