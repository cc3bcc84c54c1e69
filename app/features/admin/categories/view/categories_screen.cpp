/*
 * Shows the category list in one of two layouts and swaps them as the window changes size. The
 * screen puts a permanent holder inside the scaffold, and choose() fills that holder with either
 * the table page or the card page, at construction and again on resize. Both pages take the same
 * kind of parts: a list widget, a body that wraps it with a function for showing categories, and a
 * frame that places search, add button and body. The controller comes from Get, so neither page
 * creates one of its own.
 */
#include "features/admin/categories/view/categories_screen.h"

#include "features/admin/categories/controller/categories_controller.h"
#include "features/admin/categories/view/categories_page_parts.h"
#include "features/admin/categories/widgets/category_grid.h"
#include "features/admin/categories/widgets/category_table.h"
#include "gui/frame/app_scaffold.h"
#include "gui/frame/list_page_frame.h"
#include "gui/helpers/helpers.h"
#include "gui/helpers/scroll_area_attachment.h"
#include "gui/kit/compact_text_field.h"
#include "gui/kit/paged_list_pager.h"
#include "gui/kit/paged_mobile_list.h"
#include "platform/get.h"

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
    // The first page is built here without waiting for a resize: _shown is still null, so choose()
    // cannot return early.
    choose();
}

void CategoriesScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    choose();
}

// Rebuilds the page when the layout kind differs from the one on show. Resize events arrive in
// quick succession while a window is dragged, so the early return keeps the current page, and
// whatever state its widgets hold, as long as the kind stays the same.
void CategoriesScreen::choose()
{
    const bool desktop = Helpers::isDesktop();
    if (_shown && desktop == _desktop)
        return;
    _desktop = desktop;
    // The old page goes before the new one is built, so the holder's layout has one page at a
    // time. _shown is a QPointer and reads null in between; it would also read null if the page
    // were destroyed elsewhere, and the next call would then build a fresh one.
    delete _shown;
    auto *controller = Get::find<CategoriesController>();
    _shown = desktop ? static_cast<QWidget *>(new CategoriesDesktop(controller, _holder))
                     : static_cast<QWidget *>(new CategoriesMobile(controller, _holder));
    _holder->layout()->addWidget(_shown);
}

CategoriesDesktop::CategoriesDesktop(CategoriesController *controller, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("categoriesDesktop"));
    auto *table = new CategoryTable(controller);
    // The table is handed over twice: as the widget to display, and captured in the function that
    // passes a category list on to setCategories().
    _body = new CategoriesBody(
        controller,
        {.list = table, .show = [table](const QList<Category> &list) { table->setCategories(list); }}, this);
    ListPageFrame::buildDesktop(this,
                                {.search = CategoriesPageParts::searchField(controller, this),
                                 .action = CategoriesPageParts::addButton(controller, this),
                                 .body = _body,
                                 .footer = new PagedListPager(*controller, controller,
                                                              {.name = QStringLiteral("categoriesPagination"),
                                                               .itemLabel = QStringLiteral("categories")}),
                                 .showBackButton = true});
}

CategoriesMobile::CategoriesMobile(CategoriesController *controller, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("categoriesMobile"));
    CompactTextField *search = CategoriesPageParts::compactSearchField(controller, this);

    auto *grid = new CategoryGrid(controller);
    auto *scroll = new QScrollArea;
    scroll->setWidget(grid);
    // The grid must follow the viewport's width, because its own resize event is what recomputes
    // the columns and card widths.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    attachScrollArea(*controller->pageScrollController(), scroll);
    // The paged list wraps the scroll area, not the grid, so the body gets _list as its widget
    // while the show function still addresses the grid directly.
    _list = new PagedMobileList(*controller, controller, scroll);
    _body = new CategoriesBody(controller,
                               {.list = _list,
                                .show = [grid](const QList<Category> &list) { grid->setCategories(list); },
                                .progressOnlyWhenEmpty = true},
                               this);
    ListPageFrame::buildMobile(
        this, {.search = search, .action = CategoriesPageParts::addButton(controller, this), .body = _body});
}
