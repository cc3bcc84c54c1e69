/*
 * Builds the pieces both tables layouts use and keeps the body on the right one of two stacked
 * pages. Typing and taps go from the widgets to the controller; the answer comes back through
 * isPageLoading and filteredTables, whose changes make TablesBody choose its page again.
 * TablesBody holds a plain controller pointer, so the controller must outlive it.
 */
#include "features/admin/tables/view/tables_page_parts.h"

#include "features/admin/tables/controller/tables_controller.h"
#include "gui/helpers/scroll_area_attachment.h"
#include "gui/kit/action_button_widget.h"
#include "gui/kit/app_text_field.h"
#include "gui/kit/circular_progress.h"
#include "gui/theme/app_theme.h"
#include "platform/translator.h"

#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

namespace TablesPageParts
{

AppTextField *searchField(TablesController *controller, QWidget *parent)
{
    // The callback may run after the controller is gone, so it holds a guarded pointer, which is
    // null by then.
    QPointer<TablesController> c = controller;
    auto *field = new AppTextField({.hint = trKey(QStringLiteral("searchTable")),
                                    .prefixIcon = AppIcon::search,
                                    .onChanged =
                                        [c](const QString &text) {
                                            if (c)
                                                c->onSearch(text);
                                        }},
                                   parent);
    field->setObjectName(QStringLiteral("tablesSearch"));
    field->lineEdit()->setAccessibleName(trKey(QStringLiteral("searchTable")));
    controller->searchController.bind(field->lineEdit());
    return field;
}

QWidget *addTableButton(TablesController *controller, QWidget *parent)
{
    QPointer<TablesController> c = controller;
    auto *button = new ActionButtonWidget({.onTap =
                                               [c] {
                                                   if (c)
                                                       c->onAddTableTap();
                                               },
                                           .text = trKey(QStringLiteral("addTable")),
                                           .icon = AppIcon::add,
                                           .showIcon = true},
                                          parent);
    button->setObjectName(QStringLiteral("addTableButton"));
    button->setAccessibleName(trKey(QStringLiteral("addTable")));
    return button;
}

} // namespace TablesPageParts

TablesBody::TablesBody(TablesController *controller, TableCard::Variant variant, Wrap wrap, QWidget *parent)
    : QStackedWidget(parent), _controller(controller), _grid(new TablesGrid(controller, variant)),
      _scroll(new QScrollArea)
{
    setObjectName(QStringLiteral("tablesBody"));
    auto *progressPage = new QWidget;
    auto *centre = new QVBoxLayout(progressPage);
    centre->addWidget(new CircularProgress(AppTheme::primary, 36, 3, progressPage), 0, Qt::AlignCenter);
    progressPage->setObjectName(QStringLiteral("tablesProgress"));
    // The grid was created without a parent; the scroll area takes ownership of it here.
    _scroll->setWidget(_grid);
    _scroll->setWidgetResizable(true);
    _scroll->setFrameShape(QFrame::NoFrame);
    _scroll->setObjectName(QStringLiteral("tablesScroll"));
    attachScrollArea(*controller->pageScrollController(), _scroll);
    // The order fixes the page numbers that update() and isShowingProgress() rely on: 0 is the
    // progress page, 1 the list.
    addWidget(progressPage);
    addWidget(wrap ? wrap(_scroll) : _scroll);
    // A notifier runs only on later changes, hence the direct update() call once both are set.
    _loadingWatch = controller->isPageLoading.addNotifier([this] { update(); });
    _listWatch = controller->filteredTables.addNotifier([this] { update(); });
    update();
}

bool TablesBody::isShowingProgress() const
{
    return currentIndex() == 0;
}

// Picks the progress page only while loading with nothing to show. Loading more with 20 tables
// listed keeps index 1, so the cards stay; a list still empty after loading is index 1 too.
void TablesBody::update()
{
    const bool firstLoad =
        _controller->isPageLoading.value() && _controller->filteredTables.value().isEmpty();
    setCurrentIndex(firstLoad ? 0 : 1);
}
