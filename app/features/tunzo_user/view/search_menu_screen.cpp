/*
 * Lays out the guest's search page and keeps it in step with the properties of the visit. Control
 * runs in a circle: the search box, the drawer's tiles and the clear button call the visit, and
 * notifiers on its properties then call the follow methods and the tile rebuild, which read the
 * values back and refresh the widgets. The click handlers therefore don't touch the category
 * button or the cards themselves. The widgets must be built before the first refresh, since the
 * follow methods use pointers that topRow, results and buildCategoryDrawerPanel store.
 */
#include "features/tunzo_user/view/search_menu_screen.h"

#include "features/tunzo_user/controller/user_order_controller.h"
#include "features/tunzo_user/view/guest_page_links.h"
#include "features/tunzo_user/widgets/active_category_bar.h"
#include "features/tunzo_user/widgets/food_card_list.h"
#include "features/tunzo_user/widgets/guest_menu_texts.h"
#include "features/tunzo_user/widgets/guest_view_parts.h"
#include "features/tunzo_user/widgets/slide_in_drawer.h"
#include "features/tunzo_user/widgets/user_app_bar_with_drawer.h"
#include "gen/assets.h"
#include "gui/kit/circular_progress.h"
#include "gui/kit/empty_state_widget.h"
#include "gui/kit/menu_item_picture.h"
#include "gui/kit/plain_scroll_area.h"
#include "gui/kit/pressable_accessible.h"
#include "gui/kit/widget_retiring.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme_accents.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "platform/guarded_zone.h"
#include "platform/translator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{

constexpr int categoryButtonHeight = 40;
constexpr int categoryLabelWidth = 60;

// The category button: tinted in the brand colour while a category is chosen, light grey otherwise.
class CategoryButton : public QPushButton
{
public:
    explicit CategoryButton(QWidget *parent) : QPushButton(parent)
    {
        setObjectName(QStringLiteral("searchCategoryButton"));
        setCursor(Qt::PointingHandCursor);
        setFixedHeight(categoryButtonHeight);
    }
    // A plain field that causes no repaint: whoever sets it must call update(), as followCategory
    // does.
    bool chosen = false;

    // The 62 beside the label is 32 for the menu icon on its left and 30 for the chevron on its
    // right, so the button is 122 wide. The width doesn't depend on the text, which paintEvent
    // cuts to fit.
    QSize sizeHint() const override { return {categoryLabelWidth + 62, categoryButtonHeight}; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor ink = chosen ? AppTheme::primary : AppTheme::greyText;
        p.setPen(QPen(chosen ? AppTheme::primary : AppTheme::lightGrey, chosen ? 1.2 : 1));
        p.setBrush(chosen ? AppTheme::withOpacity(AppTheme::primary, 0.12) : AppTheme::slate100);
        // The 0.6 inset is half of the thicker 1.2 pen, whose stroke would otherwise be cut off at
        // the widget's edge.
        p.drawRoundedRect(QRectF(rect()).adjusted(0.6, 0.6, -0.6, -0.6), 10, 10);
        AppIcons::paint(p, AppIcon::menu, QRectF(10, (height() - 18) / 2.0, 18, 18), ink);
        p.setPen(ink);
        p.setFont(AppTheme::font(AppTheme::textLabel, QFont::DemiBold));
        const QRect label(32, 0, categoryLabelWidth, height());
        p.drawText(label, Qt::AlignVCenter | Qt::AlignLeft,
                   p.fontMetrics().elidedText(text(), Qt::ElideRight, label.width()));
        AppIcons::paint(p, AppIcon::chevronRight, QRectF(width() - 24, (height() - 16) / 2.0, 16, 16), ink);
    }
};

// One tile of the category drawer: avatar, name, count badge and check mark; tinted when chosen.
class CategoryTile : public QWidget
{
    Q_OBJECT

public:
    // The tile takes over the avatar, which arrives without a parent. Count and chosen state are
    // fixed here, so a change is shown by building new tiles. choose is called untested on a click
    // and must not be empty.
    CategoryTile(QWidget *avatar, const QString &name, int count, bool chosen, std::function<void()> choose,
                 QWidget *parent)
        : QWidget(parent), _chosen(chosen), _choose(std::move(choose))
    {
        PressableAccessible::mark(this);
        setObjectName(QStringLiteral("categoryTile"));
        setAccessibleName(name);
        setCursor(Qt::PointingHandCursor);
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(Spacing::s3, Spacing::s2, Spacing::s3, Spacing::s2);
        row->setSpacing(Spacing::s2);
        avatar->setParent(this);
        row->addWidget(avatar);
        auto *label = GuestViewParts::label(
            name, AppTheme::font(AppTheme::textLabel, chosen ? QFont::Bold : QFont::Normal),
            chosen ? AppTheme::primary : AppTheme::nearBlack, this);
        label->setWordWrap(true);
        label->setMaximumHeight(QFontMetrics(label->font()).lineSpacing() * 2 + 2);
        row->addWidget(label, 1);
        // An empty category shows no badge rather than a 0.
        if (count > 0) {
            auto *badge = GuestViewParts::label(QString::number(count),
                                                AppTheme::font(AppTheme::textCaption, QFont::Bold),
                                                AppTheme::primary, this);
            badge->setObjectName(QStringLiteral("categoryCount"));
            StyleRole::set(badge, Style::Role::tag);
            row->addWidget(badge);
        }
        if (chosen) {
            auto *check = new QLabel(this);
            check->setPixmap(AppIcons::pixmap(AppIcon::checkCircle, AppTheme::primary, 18, 2.0));
            row->addWidget(check);
        }
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (!_chosen)
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(AppTheme::withOpacity(AppTheme::primary, 0.1));
        p.drawRoundedRect(QRectF(rect()).adjusted(6, 2, -6, -2), 10, 10);
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // Acting on release means that sliding off the tile before letting go does nothing. The
        // call comes last because it may lead to a rebuild that retires this very tile.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            _choose();
    }

private:
    bool _chosen;
    std::function<void()> _choose;
};

QWidget *allCategoriesAvatar()
{
    auto *avatar = new QLabel;
    avatar->setFixedSize(26, 26);
    avatar->setAlignment(Qt::AlignCenter);
    avatar->setPixmap(AppIcons::pixmap(AppIcon::restaurantMenu, AppTheme::primary, 16, 2.0));
    return avatar;
}

// A missing image address is passed on as an empty string. The corner radius of 13 is half of the
// 26 pixel side, which makes the picture a circle.
QWidget *categoryTileAvatar(const FoodCategory &category)
{
    auto *picture = MenuItemPicture::forGuest(category.imageUrl.value_or(QString()), 26);
    picture->setFixedSize(26, 26);
    picture->setCornerRadius(13);
    return picture;
}

// Goes through the whole menu for one category, so a rebuild of the tiles costs categories times
// dishes. A dish without a category is skipped: of 10 dishes with 2 such, 8 are left for the
// category tiles while the "All" tile shows 10.
int dishesInCategory(const QList<MenuItem> &menu, const QString &categoryId)
{
    int count = 0;
    for (const MenuItem &item : menu)
        if (item.categoryId && item.categoryId->id == categoryId)
            ++count;
    return count;
}

} // namespace

// Widgets come first, then the notifiers, then one call of each follow step, because a notifier
// reports only later changes and the visit may already hold a category and results.
SearchMenuScreen::SearchMenuScreen(UserOrderController &visit, const GuestReach &reach, QWidget *parent)
    : QWidget(parent), _visit(visit)
{
    setObjectName(QStringLiteral("searchMenuScreen"));
    QVBoxLayout *column = GuestViewParts::pageColumn(
        this, new UserAppBarWithDrawer(reach, {.title = QStringLiteral("Search Menu")}, this));
    column->addWidget(topRow());
    column->addWidget(new ActiveCategoryBar(&_visit.menu(), this));
    column->addWidget(results(), 1);
    new CartBottomButton(GuestPageLinks::bottomBar(this, _visit), this);
    // Building the panel sets _tiles and _clearFilter, so the drawer has to exist before the first
    // rebuildCategoryTiles. Its width is taken from the window, not from this page.
    _drawer = new SlideInDrawer(this, buildCategoryDrawerPanel(),
                                [this](int) { return categoryDrawerWidth(window()->width()); });
    // The drawer's tiles follow the categories and the menu, not each search keystroke.
    const auto followCategories = [this] {
        followCategory();
        rebuildCategoryTiles();
    };
    // A notifier unregisters when it is destroyed, so each is kept in _notifiers. As members they
    // go before the base class deletes the child widgets, and no change of the visit can reach a
    // deleted one.
    _notifiers.push_back(_visit.selectedCategoryId.addNotifier(followCategories));
    _notifiers.push_back(_visit.categoryList.addNotifier(followCategories));
    _notifiers.push_back(_visit.menuList.addNotifier(followCategories));
    _notifiers.push_back(_visit.isLoading.addNotifier([this] { followResults(); }));
    _notifiers.push_back(_visit.displayedMenuList.addNotifier([this] {
        followResults();
        followCategory();
    }));
    followCategory();
    rebuildCategoryTiles();
    followResults();
}

// Integer arithmetic drops the fraction: 375 gives 168, not 168.75. The width steps down at the
// limit, from 270 at 600 to 250 at 601.
int SearchMenuScreen::categoryDrawerWidth(int windowWidth)
{
    return windowWidth > 600 ? 250 : windowWidth * 45 / 100;
}

void SearchMenuScreen::toggleCategoryDrawer()
{
    _drawer->toggle();
}

void SearchMenuScreen::closeCategoryDrawer()
{
    _drawer->close();
}

bool SearchMenuScreen::isCategoryDrawerOpen() const
{
    return _drawer->isOpen();
}

QWidget *SearchMenuScreen::topRow()
{
    auto *box = new QWidget(this);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(Spacing::s2, Spacing::s2, Spacing::s2, Spacing::s1);
    row->setSpacing(Spacing::s2);
    _categoryButton = new CategoryButton(box);
    connect(_categoryButton, &QPushButton::clicked, this, &SearchMenuScreen::toggleCategoryDrawer);
    row->addWidget(_categoryButton);
    auto *search = new QLineEdit(box);
    search->setObjectName(QStringLiteral("searchMenuField"));
    search->setAccessibleName(QStringLiteral("Search Menu"));
    search->setPlaceholderText(QStringLiteral("Search Menu"));
    // The magnifier is a button of the field's own: a screen reader names it as the field.
    search->addAction(AppIcons::icon(AppIcon::search, AppTheme::primary), QLineEdit::LeadingPosition)
        ->setText(search->accessibleName());
    search->setMinimumHeight(categoryButtonHeight);
    StyleRole::set(search, Style::Role::field);
    // The kept search text goes in before textChanged is connected, so restoring it doesn't start
    // a new search.
    search->setText(_visit.searchQuery.value());
    // Every change filters, typed or set from outside the keyboard (a screen reader's edit, a paste).
    connect(search, &QLineEdit::textChanged, this, [this](const QString &text) { _visit.onSearch(text); });
    row->addWidget(search, 1);
    _searchField = search;
    return box;
}

void SearchMenuScreen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    _searchField->setFocus(Qt::OtherFocusReason);
}

// Stacks the spinner, the empty state and the dishes in one column. followResults shows exactly
// one of them, and as a hidden widget takes no space in a layout, the visible one has the area to
// itself.
QWidget *SearchMenuScreen::results()
{
    auto *area = new QWidget(this);
    auto *column = new QVBoxLayout(area);
    column->setContentsMargins(0, 0, 0, 0);
    _spinner = new CircularProgress(AppTheme::primary, 36, 3, area);
    column->addWidget(_spinner, 0, Qt::AlignCenter);
    _empty = new EmptyStateWidget({.imagePath = Assets::icons::emptyMenu.resourcePath(),
                                   .title = trKey(QStringLiteral("noMenuItemsFound")),
                                   .subtitle = trKey(QStringLiteral("tryChangingCategory"))},
                                  area);
    _empty->setObjectName(QStringLiteral("searchMenuEmpty"));
    column->addWidget(_empty, 1);
    auto *list = new QWidget;
    auto *listColumn = new QVBoxLayout(list);
    // The 80 pixels at the bottom leave blank space after the last card, so that it can be
    // scrolled out from under the floating bottom bar.
    listColumn->setContentsMargins(10, Spacing::s2, 10, 80);
    _cards = new FoodCardList(&_visit.menu(), &_visit.cart(), list);
    listColumn->addWidget(_cards);
    listColumn->addStretch(1);
    QScrollArea *scroll = plainScrollArea(list);
    scroll->setObjectName(QStringLiteral("searchResults"));
    StyleRole::set(scroll, Style::Role::bare);
    _cards->watch(scroll);
    _dishes = scroll;
    column->addWidget(_dishes, 1);
    return area;
}

QString SearchMenuScreen::selectedCategoryName() const
{
    return GuestMenuTexts::categoryName(_visit.categoryList.value(), _visit.selectedCategoryId.value());
}

// Shows the chosen category on the button, or the general caption when none is chosen. A chosen id
// for which selectedCategoryName gives an empty name is treated like no choice, so the button is
// never tinted without a name to show.
void SearchMenuScreen::followCategory()
{
    const bool chosen = !_visit.selectedCategoryId.value().isEmpty();
    const QString name = selectedCategoryName();
    // The header knows the button only as a QPushButton, since its class is local to this source
    // file. The cast holds because topRow is the only place that sets the pointer.
    auto *button = static_cast<CategoryButton *>(_categoryButton);
    button->chosen = chosen && !name.isEmpty();
    button->setText(button->chosen ? name : trKey(QStringLiteral("category")));
    button->setAccessibleName(button->text());
    // The tint depends on chosen, which Qt knows nothing of, so the repaint is asked for
    // explicitly.
    button->update();
}

// Loading wins over the list: with 5 dishes listed and loading on, only the spinner shows; once
// loading ends, 5 dishes show the cards and 0 the empty state. The cards get new items only when
// they are to be seen and are left as they were otherwise.
void SearchMenuScreen::followResults()
{
    const bool loading = _visit.isLoading.value();
    const bool empty = _visit.displayedMenuList.value().isEmpty();
    _spinner->setVisible(loading);
    _empty->setVisible(!loading && empty);
    _dishes->setVisible(!loading && !empty);
    if (!loading && !empty)
        _cards->setItems(_visit.displayedMenuList.value());
}

// Builds the fixed parts of the drawer. The list between header and clear button stays empty until
// rebuildCategoryTiles fills _tiles.
QWidget *SearchMenuScreen::buildCategoryDrawerPanel()
{
    auto *panel = new QWidget;
    panel->setObjectName(QStringLiteral("categoryDrawer"));
    GuestViewParts::paintWhite(panel);
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, Spacing::s2);
    column->setSpacing(Spacing::s1);

    auto *header = new QWidget(panel);
    StyleRole::set(header, Style::Role::tile);
    header->setAttribute(Qt::WA_StyledBackground);
    auto *headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(Spacing::s3, Spacing::s3, Spacing::s1, Spacing::s3);
    auto *icon = new QLabel(header);
    icon->setPixmap(AppIcons::pixmap(AppIcon::restaurantMenu, AppTheme::white, 20, 2.0));
    headerRow->addWidget(icon);
    auto *title =
        GuestViewParts::label(trKey(QStringLiteral("categories")),
                              AppTheme::font(AppTheme::textTitle, QFont::Bold), AppTheme::white, header);
    headerRow->addWidget(title, 1);
    auto *close = new QToolButton(header);
    close->setObjectName(QStringLiteral("categoryDrawerClose"));
    close->setAccessibleName(trKey(QStringLiteral("close")));
    close->setIcon(AppIcons::icon(AppIcon::close, AppTheme::white));
    close->setAutoRaise(true);
    connect(close, &QToolButton::clicked, this, &SearchMenuScreen::closeCategoryDrawer);
    headerRow->addWidget(close);
    column->addWidget(header);

    auto *list = new QWidget;
    _tiles = new QVBoxLayout(list);
    _tiles->setContentsMargins(0, Spacing::s1, 0, Spacing::s1);
    _tiles->setSpacing(Spacing::hair);
    QScrollArea *scroll = plainScrollArea(list);
    StyleRole::set(scroll, Style::Role::bare);
    column->addWidget(scroll, 1);

    _clearFilter = new QPushButton(trKey(QStringLiteral("clearFilter")), panel);
    _clearFilter->setObjectName(QStringLiteral("categoryClearFilter"));
    _clearFilter->setAccessibleName(_clearFilter->text());
    _clearFilter->setIcon(AppIcons::icon(AppIcon::sync, AppTheme::errorRed));
    StyleRole::set(_clearFilter, Style::Role::secondary);
    QPalette red = _clearFilter->palette();
    red.setColor(QPalette::ButtonText, AppTheme::errorRed);
    _clearFilter->setPalette(red);
    connect(_clearFilter, &QPushButton::clicked, this, [this] {
        _visit.clearFilter();
        closeCategoryDrawer();
    });
    auto *clearRow = new QHBoxLayout;
    clearRow->setContentsMargins(Spacing::s3, 0, Spacing::s3, 0);
    clearRow->addWidget(_clearFilter);
    column->addLayout(clearRow);
    return panel;
}

void SearchMenuScreen::rebuildCategoryTiles()
{
    if (!_tiles)
        return;
    // A tile may be the sender of the change: the old tiles go once its click returns.
    clearLayoutLater(_tiles);
    const QString chosen = _visit.selectedCategoryId.value();
    const QList<MenuItem> &menu = _visit.menuList.value();
    // The first tile stands for no filter: it is marked while no category id is set, and counts
    // the whole menu, dishes without a category included.
    _tiles->addWidget(new CategoryTile(
        allCategoriesAvatar(), trKey(QStringLiteral("all")), int(menu.size()), chosen.isEmpty(),
        [this] {
            _visit.clearFilter();
            closeCategoryDrawer();
        },
        _tiles->parentWidget()));
    for (const FoodCategory &category : _visit.categoryList.value()) {
        // A category without an id becomes an empty string, which equals an empty chosen id; the
        // test of chosen below keeps such a tile from being marked while nothing is chosen.
        const QString id = category.id.value_or(QString());
        _tiles->addWidget(new CategoryTile(
            categoryTileAvatar(category), GuestMenuTexts::capitalised(category.name.value_or(QString())),
            dishesInCategory(menu, id), !chosen.isEmpty() && id == chosen,
            [this, id] {
                // The filter runs as a task of its own, so the drawer closes without waiting for
                // its result.
                GuardedZone::spawn(_visit.filterByCategory(id));
                closeCategoryDrawer();
            },
            _tiles->parentWidget()));
    }
    // Takes up the spare height, so that a few tiles stay together at the top.
    _tiles->addStretch(1);
    _clearFilter->setVisible(!chosen.isEmpty());
}

#include "search_menu_screen.moc"
