/*
 * Builds the wide menu page and slides a filter panel over its card grid. The open state lives in
 * the controller's isFilterPanelOpen: the Filter button, the scrim and the panel's close callback
 * only write that property, and a notifier answers by calling showFilterPanel. Scrim and panel are
 * children of the card stage but not in its layout, so their geometry is set by hand, on opening
 * or closing and whenever the stage is resized.
 */
#include "features/admin/menu/view/desktop/admin_menu_desktop.h"

#include "features/admin/menu/controller/app_menu_controller.h"
#include "features/admin/menu/view/menu_page_setup.h"
#include "features/admin/menu/widgets/menu_card_area.h"
#include "features/admin/menu/widgets/menu_chip_row.h"
#include "features/admin/menu/widgets/menu_filter_drawer.h"
#include "gui/frame/admin_header_widget.h"
#include "gui/frame/sub_header_bar.h"
#include "gui/helpers/helpers.h"
#include "gui/kit/app_text_field.h"
#include "gui/kit/paged_list_pager.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/translator.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QPropertyAnimation>

namespace
{

constexpr int kPanelWidth = 260;
// Further left than the panel is wide: its right edge rests at -300 + 260 = -40, which leaves room
// for the shadow to stay out of sight too.
constexpr int kPanelHiddenX = -300;

} // namespace

AdminMenuDesktop::AdminMenuDesktop(QWidget *parent) : QWidget(parent), _controller(menuControllerForPage())
{
    setObjectName(QStringLiteral("adminMenuDesktop"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new AdminHeaderWidget);

    auto *strip = new QWidget;
    auto *row = new QHBoxLayout(strip);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(Spacing::s3);
    // The callbacks below hold this guarded pointer, since the controller is not owned by the
    // page.
    QPointer<AppMenuController> controller = _controller;
    row->addWidget(new MenuChipRow(_controller, [controller] {
        if (controller)
            controller->isFilterPanelOpen = !controller->isFilterPanelOpen.value();
    }));
    _search = new AppTextField({.prefixIcon = AppIcon::search});
    _search->setObjectName(QStringLiteral("menuSearchField"));
    _search->setFixedWidth(320);
    // The notifier must be kept: dropping it would end the updates from the controller to the
    // field.
    _watchers.push_back(bindMenuSearch(_controller, _search->lineEdit()));
    row->addWidget(_search);
    row->addStretch(1);
    row->addWidget(menuCategoriesButton(true));
    row->addWidget(addMenuButton(_controller));
    column->addWidget(new SubHeaderBar(strip));

    auto *stage = new QWidget;
    stage->setObjectName(QStringLiteral("menuCardStage"));
    auto *stageLayout = new QVBoxLayout(stage);
    stageLayout->setContentsMargins(0, 0, 0, 0);
    _cards = new MenuCardArea(_controller, MenuCardGrid::Kind::desktop);
    stageLayout->addWidget(_cards);
    // Parented to the stage without being added to stageLayout, so it lies over the cards instead
    // of taking space beside them.
    _scrim = new QWidget(stage);
    _scrim->setObjectName(QStringLiteral("menuFilterScrim"));
    _scrim->setAttribute(Qt::WA_StyledBackground);
    StyleRole::set(_scrim, Style::Role::scrim);
    _scrim->installEventFilter(this);
    _scrim->hide();
    _panel = new MenuFilterDrawer(
        _controller,
        [controller] {
            if (controller)
                controller->isFilterPanelOpen = false;
        },
        stage);
    auto *shadow = new QGraphicsDropShadowEffect(_panel);
    shadow->setBlurRadius(16);
    shadow->setOffset(2, 0);
    _panel->setGraphicsEffect(shadow);
    _panel->move(kPanelHiddenX, 0);
    _slide = new QPropertyAnimation(_panel, "pos", this);
    _slide->setDuration(300);
    _slide->setEasingCurve(QEasingCurve::InOutCubic);
    // Installed once the panel exists, so that both overlays follow the stage's size from its
    // first layout on.
    stage->installEventFilter(this);
    column->addWidget(stage, 1);
    column->addWidget(new PagedListPager(*_controller, _controller,
                                         {.name = QStringLiteral("menuPagination"),
                                          .itemLabel = QStringLiteral("menu items"),
                                          .beforePageChange = [] { Helpers::hideKeyboard(); }}));

    // The lambda captures this; the notifier is a member and goes before the child widgets do, so
    // it cannot fire into a page half torn down.
    _watchers.push_back(_controller->isFilterPanelOpen.addNotifier(
        [this] { showFilterPanel(_controller && _controller->isFilterPanelOpen.value()); }));
    // A notifier reports changes only, so the present state is applied by hand. Moving the
    // animation to its end puts the panel straight in place, without a slide as the page appears.
    showFilterPanel(_controller->isFilterPanelOpen.value());
    _slide->setCurrentTime(_slide->duration());
}

bool AdminMenuDesktop::isFilterPanelShown() const
{
    // Needs both signs: the scrim vanishes as soon as closing begins, while the panel is still
    // sliding, and on opening the panel counts only once it has left its hidden position.
    return _scrim->isVisible() && _panel->x() > kPanelHiddenX;
}

void AdminMenuDesktop::showFilterPanel(bool open)
{
    QWidget *stage = _panel->parentWidget();
    // Keeps the current x, so only the slide moves the panel sideways.
    _panel->setGeometry(_panel->x(), 0, kPanelWidth, stage->height());
    _scrim->setGeometry(stage->rect());
    _scrim->setVisible(open);
    // The order matters: the scrim goes over the cards, then the panel over the scrim, or the
    // panel would be covered.
    _scrim->raise();
    _panel->raise();
    _slide->stop();
    // Starts from where the panel is now, so a change of mind halfway turns it round without a
    // jump.
    _slide->setStartValue(_panel->pos());
    _slide->setEndValue(QPoint(open ? 0 : kPanelHiddenX, 0));
    _slide->start();
}

bool AdminMenuDesktop::eventFilter(QObject *watched, QEvent *event)
{
    // The scrim gets its event filter before the panel is created, so events can arrive here while
    // _panel is still null.
    if (!_panel)
        return QWidget::eventFilter(watched, event);
    // Only the property is written; the notifier then hides the scrim and slides the panel away.
    if (watched == _scrim && event->type() == QEvent::MouseButtonRelease && _controller)
        _controller->isFilterPanelOpen = false;
    if (watched == _panel->parentWidget() && event->type() == QEvent::Resize) {
        _scrim->setGeometry(_panel->parentWidget()->rect());
        // Resizes without moving, so a slide in progress carries on.
        _panel->resize(kPanelWidth, _panel->parentWidget()->height());
    }
    return QWidget::eventFilter(watched, event);
}
