/*
 * Builds the narrow menu page: a search row, the filter chips and the cards, with a filter drawer
 * laid over them. Unlike the wide page it does not use the controller's isFilterPanelOpen; whether
 * the drawer is open is simply whether it is visible. The Filter chip opens it, and its own close
 * callback or a click on the scrim closes it. Scrim and drawer are children of the page itself, so
 * they cover the search row as well as the cards.
 */
#include "features/admin/menu/view/mobile/admin_menu_mobile.h"

#include "features/admin/menu/controller/app_menu_controller.h"
#include "features/admin/menu/view/menu_page_setup.h"
#include "features/admin/menu/widgets/menu_card_area.h"
#include "features/admin/menu/widgets/menu_chip_row.h"
#include "features/admin/menu/widgets/menu_filter_drawer.h"
#include "gui/helpers/helpers.h"
#include "gui/kit/compact_text_field.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/translator.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

AdminMenuMobile::AdminMenuMobile(QWidget *parent)
    : QWidget(parent), _controller(menuControllerForPage()),
      _search(new CompactTextField({.hintText = trKey(QStringLiteral("searchMenu")),
                                    .prefixIcon = CompactTextField::searchIcon(),
                                    .height = 35,
                                    .showClearButton = true}))
{
    setObjectName(QStringLiteral("adminMenuMobile"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(Spacing::s3, Spacing::s2, Spacing::s3, 0);
    column->setSpacing(Spacing::s2);

    auto *top = new QHBoxLayout;
    top->setSpacing(Spacing::s2);
    // Kept in _watchers, because the field stops following the controller once the notifier is
    // destroyed.
    _watchers.push_back(bindMenuSearch(_controller, _search->lineEdit()));
    top->addWidget(_search, 1);
    top->addWidget(menuCategoriesButton(false));
    top->addWidget(addMenuButton(_controller));
    column->addLayout(top);

    column->addWidget(new MenuChipRow(_controller, [this] { openDrawer(); }));
    _cards = new MenuCardArea(_controller, MenuCardGrid::Kind::mobile);
    column->addWidget(_cards, 1);

    _scrim = new QWidget(this);
    _scrim->setObjectName(QStringLiteral("menuDrawerScrim"));
    _scrim->setAttribute(Qt::WA_StyledBackground);
    StyleRole::set(_scrim, Style::Role::scrim);
    _scrim->installEventFilter(this);
    _scrim->hide();
    _drawer = new MenuFilterDrawer(
        _controller, [this] { closeDrawer(); }, this);
    // An explicit hide is needed, since Qt shows a child along with its parent otherwise.
    _drawer->hide();
}

bool AdminMenuMobile::isDrawerOpen() const
{
    return _drawer->isVisible();
}

void AdminMenuMobile::openDrawer()
{
    // Placed before it is shown, so the drawer appears at the present size. The scrim is raised
    // first and the drawer after it, which keeps the drawer on top and clickable.
    placeDrawer();
    _scrim->show();
    _scrim->raise();
    _drawer->show();
    _drawer->raise();
}

void AdminMenuMobile::closeDrawer()
{
    _drawer->hide();
    _scrim->hide();
}

void AdminMenuMobile::placeDrawer()
{
    // A resize can come when there is no drawer to place.
    if (!_drawer)
        return;
    _scrim->setGeometry(rect());
    // The width is worked out from the window's, the height from this page; neither overlay is in
    // the column layout, which would otherwise size them.
    _drawer->setGeometry(0, 0, MenuFilterDrawer::widthFor(Helpers::width()), height());
}

void AdminMenuMobile::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Done whether the drawer is open or not, so an open one follows the window.
    placeDrawer();
}

bool AdminMenuMobile::eventFilter(QObject *watched, QEvent *event)
{
    // Only the scrim is watched, so clicks inside the drawer do not close it. The event is still
    // passed on to the base class.
    if (_drawer && watched == _scrim && event->type() == QEvent::MouseButtonRelease)
        closeDrawer();
    return QWidget::eventFilter(watched, event);
}
