#include "features/tunzo_user/widgets/active_category_bar.h"

#include "features/tunzo_user/controller/guest_menu.h"
#include "features/tunzo_user/widgets/guest_menu_texts.h"
#include "features/tunzo_user/widgets/guest_view_parts.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "platform/translator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

ActiveCategoryBar::ActiveCategoryBar(GuestMenu *menu, QWidget *parent) : QWidget(parent), _menu(menu)
{
    setObjectName(QStringLiteral("activeCategoryBar"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(Spacing::s3, Spacing::hair, Spacing::s2, Spacing::s1);
    row->setSpacing(Spacing::s2);
    auto *icon = new QLabel(this);
    icon->setPixmap(AppIcons::pixmap(AppIcon::restaurantMenu, AppTheme::primary, 16, 2.0));
    row->addWidget(icon);
    _text = GuestViewParts::label(QString(), AppTheme::font(AppTheme::textLabel, QFont::DemiBold),
                                  AppTheme::primary, this);
    _text->setObjectName(QStringLiteral("activeCategoryText"));
    row->addWidget(_text, 1);
    auto *clear = new QToolButton(this);
    clear->setObjectName(QStringLiteral("activeCategoryClear"));
    clear->setAccessibleName(trKey(QStringLiteral("clearFilter")));
    clear->setToolTip(clear->accessibleName());
    clear->setIcon(AppIcons::icon(AppIcon::close, AppTheme::greyText));
    clear->setIconSize(QSize(16, 16));
    clear->setAutoRaise(true);
    connect(clear, &QToolButton::clicked, this, [this] {
        if (_menu)
            _menu->clearFilter();
    });
    row->addWidget(clear);
    if (_menu) {
        for (QUntypedBindable followed :
             {QUntypedBindable(&_menu->selectedCategoryId), QUntypedBindable(&_menu->categoryList),
              QUntypedBindable(&_menu->displayedMenuList)})
            _notifiers.push_back(followed.addNotifier([this] { follow(); }));
    }
    follow();
}

QString ActiveCategoryBar::categoryName() const
{
    return _menu
               ? GuestMenuTexts::categoryName(_menu->categoryList.value(), _menu->selectedCategoryId.value())
               : QString();
}

void ActiveCategoryBar::follow()
{
    const bool chosen = _menu && !_menu->selectedCategoryId.value().isEmpty();
    setVisible(chosen);
    if (!chosen)
        return;
    QString name = categoryName();
    if (name.isEmpty())
        name = trKey(QStringLiteral("category"));
    const int count = int(_menu->displayedMenuList.value().size());
    // The count reads naturally: "(1 item)", "(7 items)".
    _text->setText(name + QStringLiteral(" (") + QString::number(count) +
                   (count == 1 ? QStringLiteral(" item)") : QStringLiteral(" items)")));
    _text->setAccessibleName(_text->text());
}
