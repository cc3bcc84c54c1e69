/*
 * Keeps one card widget per row of the menu model and places them by hand, without a layout. Model
 * signals drive it: a reset rebuilds everything, inserted rows add cards, and changed data
 * refreshes existing ones. _cards must stay in the model's row order, since rows index straight
 * into it. Adding cards and resizing both end in placeCards, which also sets the minimum height a
 * scroll area needs.
 */
#include "features/admin/menu/widgets/menu_card_grid.h"

#include "features/admin/menu/controller/app_menu_controller.h"
#include "features/admin/menu/controller/menu_list_model.h"
#include "features/admin/menu/widgets/menu_item_card.h"

MenuCardGrid::MenuCardGrid(AppMenuController *controller, Kind kind, QWidget *parent)
    : QWidget(parent), _controller(controller), _kind(kind)
{
    setObjectName(QStringLiteral("menuCardGrid"));
    MenuListModel *model = controller->menuModel();
    connect(model, &QAbstractItemModel::modelReset, this, &MenuCardGrid::rebuild);
    connect(model, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &, int first, int last) { addCards(first, last); });
    connect(model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &from, const QModelIndex &to) {
                for (int row = from.row(); row <= to.row() && row < _cards.size(); ++row)
                    _cards.at(row)->refreshAvailability();
            });
    rebuild();
}

// Spacing and margin must agree with the gap and margins in desktopCardGrid and mobileCardGrid, or
// the cards would not fit the width computed for them.
int MenuCardGrid::spacing() const
{
    return _kind == Kind::desktop ? 12 : 8;
}

int MenuCardGrid::margin() const
{
    return _kind == Kind::desktop ? 18 : 0;
}

CardGrid MenuCardGrid::grid() const
{
    return _kind == Kind::desktop ? desktopCardGrid(width()) : mobileCardGrid(width());
}

void MenuCardGrid::rebuild()
{
    qDeleteAll(_cards);
    _cards.clear();
    // An empty model or a gone controller gives a last row of -1, so addCards creates nothing and
    // only resets the height.
    addCards(0, _controller ? _controller->menuModel()->rowCount() - 1 : -1);
}

void MenuCardGrid::addCards(int first, int last)
{
    for (int row = first; row <= last; ++row) {
        const MenuItem &item = _controller->menuList().at(row);
        MenuItemCard *card =
            _kind == Kind::desktop
                ? static_cast<MenuItemCard *>(new MenuItemCardDesktop(_controller, item, this))
                : new MenuItemCardMobile(_controller, item, this);
        _cards.insert(row, card);
        // A child added to a parent that is already visible stays hidden until shown.
        card->show();
    }
    placeCards();
    updateGeometry();
}

int MenuCardGrid::heightForWidth(int width) const
{
    if (_cards.isEmpty())
        return 0;
    const CardGrid layout = _kind == Kind::desktop ? desktopCardGrid(width) : mobileCardGrid(width);
    // Rounds up: 5 cards in 2 columns give (5 + 2 - 1) / 2 = 3 rows. The cards are taken to share
    // the first one's height.
    const int rows = (static_cast<int>(_cards.size()) + layout.columns - 1) / layout.columns;
    const int cardHeight = _cards.first()->height();
    return 2 * margin() + rows * cardHeight + (rows - 1) * spacing() + (_kind == Kind::mobile ? 80 : 0);
}

QSize MenuCardGrid::sizeHint() const
{
    return {width() > 0 ? width() : 800, heightForWidth(width() > 0 ? width() : 800)};
}

void MenuCardGrid::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeCards();
}

void MenuCardGrid::placeCards()
{
    const CardGrid layout = grid();
    for (int i = 0; i < _cards.size(); ++i) {
        MenuItemCard *card = _cards.at(i);
        const int column = i % layout.columns;
        const int row = i / layout.columns;
        card->setGeometry(margin() + column * (layout.cardWidth + spacing()),
                          margin() + row * (card->height() + spacing()), layout.cardWidth, card->height());
    }
    const int wanted = heightForWidth(width());
    if (minimumHeight() != wanted)
        setMinimumHeight(wanted);
}
