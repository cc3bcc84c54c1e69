#include "features/admin/menu/widgets/menu_chip_row.h"

#include "features/admin/menu/controller/app_menu_controller.h"
#include "gui/kit/category_filter_chip.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/translator.h"

#include <QHBoxLayout>
#include <QPushButton>

MenuChipRow::MenuChipRow(AppMenuController *controller, std::function<void()> onFilter, QWidget *parent)
    : QWidget(parent), _controller(controller), _onFilter(std::move(onFilter)), _row(new QHBoxLayout(this))
{
    setObjectName(QStringLiteral("menuChipRow"));
    _row->setContentsMargins(0, 0, 0, 0);
    _row->setSpacing(Spacing::s2);
    // Rebuilt after the change's event: the tapped chip is among the widgets that go.
    const auto later = [this] {
        QMetaObject::invokeMethod(this, &MenuChipRow::rebuild, Qt::QueuedConnection);
    };
    _watchers.push_back(controller->allMenuCount.addNotifier(later));
    _watchers.push_back(controller->categoryList.addNotifier(later));
    _watchers.push_back(controller->selectedCategories.addNotifier(later));
    _watchers.push_back(controller->selectedAvailability.addNotifier(later));
    // The first build also waits for the event loop: the row shows or hides itself only once it has its
    // place in the page (showing a widget without a parent would open it as a window).
    later();
}

void MenuChipRow::rebuild()
{
    while (QLayoutItem *item = _row->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (!_controller)
        return;
    const bool empty = _controller->categoryList.value().isEmpty() && _controller->allMenuCount.value() == 0;
    setVisible(!empty);
    if (empty)
        return;

    QPointer<AppMenuController> controller = _controller;
    auto *all = new CategoryFilterChip(
        trKey(QStringLiteral("all")), _controller->selectedCategories.value().isEmpty(),
        _controller->allMenuCount.value(),
        [controller] {
            if (!controller)
                return;
            controller->selectedCategories = QList<Category>();
            controller->applyFilters();
            controller->scrollChipsToStart();
        },
        AppTheme::primary);
    all->setObjectName(QStringLiteral("menuAllChip"));
    all->setAccessibleName(trKey(QStringLiteral("all")));
    _row->addWidget(all);

    const bool active = _controller->hasActiveFilters();
    auto *filter = new QPushButton(QStringLiteral("Filter"));
    // The tune icon in the button's text colour: white on the fill while a filter is on (checked).
    QIcon tune = AppIcons::icon(AppIcon::tune, AppTheme::nearBlack);
    tune.addPixmap(AppIcons::pixmap(AppIcon::tune, AppTheme::white, kFilterIconSize, devicePixelRatioF()),
                   QIcon::Normal, QIcon::On);
    filter->setIcon(tune);
    filter->setIconSize(QSize(kFilterIconSize, kFilterIconSize));
    filter->setObjectName(QStringLiteral("menuFilterButton"));
    filter->setAccessibleName(trKey(QStringLiteral("filter")));
    filter->setCheckable(true);
    filter->setChecked(active);
    filter->setCursor(Qt::PointingHandCursor);
    StyleRole::set(filter, Style::Role::chip);
    StyleRole::setState(filter, Style::State::selected, active);
    connect(filter, &QPushButton::clicked, this, [this] {
        if (_onFilter)
            _onFilter();
    });
    _row->addWidget(filter);
    _row->addStretch();
}
