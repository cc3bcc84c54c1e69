/*
 * Switches one stacked layout between a progress indicator, the card grid and an empty state.
 * refresh picks the page from the controller; it runs at construction, when isPageLoading changes
 * and when the list model is reset or gains rows. The grid listens to the same model itself, so
 * this class only chooses what is seen.
 */
#include "features/admin/menu/widgets/menu_card_area.h"

#include "features/admin/menu/controller/app_menu_controller.h"
#include "features/admin/menu/controller/menu_list_model.h"
#include "gui/helpers/scroll_area_attachment.h"
#include "gui/kit/circular_progress.h"
#include "gen/assets.h"
#include "gui/kit/empty_state_widget.h"
#include "gui/kit/paged_mobile_list.h"
#include "gui/theme/app_theme.h"
#include "platform/translator.h"

#include <QScrollArea>
#include <QStackedLayout>

namespace
{

// The values are indexes into _stack, so the constructor must add its pages in this order.
enum Page { loadingPage, cardsPage, emptyPage };

} // namespace

MenuCardArea::MenuCardArea(AppMenuController *controller, MenuCardGrid::Kind kind, QWidget *parent)
    : QWidget(parent), _controller(controller), _stack(new QStackedLayout(this)), _scroll(new QScrollArea),
      _grid(new MenuCardGrid(controller, kind))
{
    setObjectName(QStringLiteral("menuCardArea"));
    auto *loading = new QWidget;
    auto *centre = new QVBoxLayout(loading);
    centre->addWidget(new CircularProgress(AppTheme::primary, 36, 3), 0, Qt::AlignCenter);
    _stack->addWidget(loading);

    _scroll->setObjectName(QStringLiteral("menuCardScroll"));
    // The grid takes the viewport's width and, through the minimum height it sets, still scrolls
    // vertically.
    _scroll->setWidgetResizable(true);
    _scroll->setFrameShape(QFrame::NoFrame);
    _scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _scroll->setWidget(_grid);
    attachScrollArea(*controller->pageScrollController(), _scroll);
    if (kind == MenuCardGrid::Kind::mobile) {
        _stack->addWidget(new PagedMobileList(*controller, controller, _scroll));
    } else {
        _stack->addWidget(_scroll);
    }

    _stack->addWidget(new EmptyStateWidget({.imagePath = Assets::icons::emptyMenu.resourcePath(),
                                            .title = trKey(QStringLiteral("noMenuItemsFound")),
                                            .subtitle = trKey(QStringLiteral("startAddingMenuItem"))}));

    const auto changed = [this] { refresh(); };
    _watchers.push_back(controller->isPageLoading.addNotifier(changed));
    MenuListModel *model = controller->menuModel();
    // The grid connected to the model first, in the initialiser list, so its cards are already
    // rebuilt when the page is chosen here.
    connect(model, &QAbstractItemModel::modelReset, this, &MenuCardArea::refresh);
    connect(model, &QAbstractItemModel::rowsInserted, this, &MenuCardArea::refresh);
    refresh();
}

QString MenuCardArea::shownState() const
{
    switch (_stack->currentIndex()) {
    case loadingPage:
        return QStringLiteral("loading");
    case cardsPage:
        return QStringLiteral("cards");
    default:
        return QStringLiteral("empty");
    }
}

void MenuCardArea::refresh()
{
    if (!_controller)
        return;
    // Loading comes first, so dishes left from an earlier load stay hidden until it ends.
    if (_controller->isPageLoading.value())
        _stack->setCurrentIndex(loadingPage);
    else
        _stack->setCurrentIndex(_controller->visibleMenuList().isEmpty() ? emptyPage : cardsPage);
}
