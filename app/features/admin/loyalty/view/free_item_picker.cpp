#include "features/admin/loyalty/view/free_item_picker.h"

#include "features/admin/loyalty/view/loyalty_menu_search_dialog.h"
#include "features/admin/loyalty/view/loyalty_view_parts.h"
#include "gui/kit/loyalty_progress_bar.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/style_role.h"
#include "platform/guarded_zone.h"
#include "platform/translator.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>

namespace
{

QComboBox *freeItemDropdown(const QString &hint, const QString &label, const QString &objectName)
{
    auto *box = new QComboBox;
    box->setObjectName(objectName);
    box->setAccessibleName(label);
    box->setPlaceholderText(hint);
    StyleRole::set(box, Style::Role::field);
    return box;
}

} // namespace

FreeItemPicker::FreeItemPicker(LoyaltyController &controller, MilestoneRef milestone, QWidget *parent)
    : QWidget(parent), _controller(controller), _milestone(std::move(milestone)), _itemField(new QPushButton),
      _size(freeItemDropdown(QStringLiteral("—"), trKey(QStringLiteral("lySize")),
                             QStringLiteral("freeItemSize"))),
      _quantity(freeItemDropdown(QStringLiteral("1"), trKey(QStringLiteral("lyQuantity")),
                                 QStringLiteral("freeItemQuantity")))
{
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    const QString itemLabel = trKey(QStringLiteral("lyMenuItem"));
    grid->addWidget(LoyaltyViewParts::label(itemLabel, AppTheme::textSmall, false, AppTheme::greyText), 0, 0,
                    1, 2);
    _itemField->setObjectName(QStringLiteral("freeItemField"));
    _itemField->setAccessibleName(itemLabel);
    _itemField->setIcon(AppIcons::icon(AppIcon::search, AppTheme::grey));
    _itemField->setCursor(Qt::PointingHandCursor);
    StyleRole::set(_itemField, Style::Role::field);
    grid->addWidget(_itemField, 1, 0, 1, 2);
    grid->addWidget(LoyaltyViewParts::label(trKey(QStringLiteral("lySize")), AppTheme::textSmall, false,
                                            AppTheme::greyText),
                    2, 0);
    grid->addWidget(LoyaltyViewParts::label(trKey(QStringLiteral("lyQuantity")), AppTheme::textSmall, false,
                                            AppTheme::greyText),
                    2, 1);
    grid->addWidget(_size, 3, 0);
    grid->addWidget(_quantity, 3, 1);
    for (int quantity = 1; quantity <= 5; ++quantity)
        _quantity->addItem(QString::number(quantity), quantity);

    connect(_itemField, &QPushButton::clicked, this, [this] { GuardedZone::spawn(pickItem()); });
    connect(_size, &QComboBox::activated, this, [this](int index) {
        const QString label = _size->itemData(index).toString();
        change([label](LoyaltyMilestone &m) { m.variantLabel = label; });
    });
    connect(_quantity, &QComboBox::activated, this, [this](int index) {
        const int quantity = _quantity->itemData(index).toInt();
        change([quantity](LoyaltyMilestone &m) { m.quantity = quantity; });
    });
    connect(&_controller, &LoyaltyController::menuItemsChanged, this, &FreeItemPicker::refresh);
    connect(&_controller, &LoyaltyController::milestonesChanged, this, &FreeItemPicker::refresh);
    refresh();
}

void FreeItemPicker::change(const std::function<void(LoyaltyMilestone &)> &edit)
{
    _controller.updateMilestone(_controller.milestoneRefs().indexOf(_milestone), edit);
}

void FreeItemPicker::refresh()
{
    const std::optional<MenuItem> item = _controller.menuItemById(_milestone->menuItemId);
    _itemField->setText(item ? item->name.value_or(QString()) : trKey(QStringLiteral("lySelectItem")));
    StyleRole::setState(_itemField, Style::State::empty, !item);

    const QSignalBlocker sizeQuiet(_size);
    _size->clear();
    if (item)
        for (const MenuVariants &variant : item->variants)
            if (variant.label)
                _size->addItem(*variant.label + QStringLiteral(" · ₹") + loyaltyNum(variant.price),
                               *variant.label);
    _size->setCurrentIndex(_milestone->variantLabel ? _size->findData(*_milestone->variantLabel) : -1);

    const QSignalBlocker quantityQuiet(_quantity);
    _quantity->setCurrentIndex(_quantity->findData(_milestone->quantity));
}

QCoro::Task<void> FreeItemPicker::pickItem()
{
    QPointer<FreeItemPicker> self(this);
    const std::optional<QString> chosen =
        co_await LoyaltyMenuSearchDialog::choose(_controller.menuItems(), _milestone->menuItemId);
    if (!self || !chosen)
        co_return;
    const std::optional<MenuItem> item = _controller.menuItemById(*chosen);
    std::optional<QString> variant;
    if (item && !item->variants.isEmpty())
        variant = item->variants.first().label;
    const std::optional<QString> name = item ? item->name : std::nullopt;
    change([&](LoyaltyMilestone &m) {
        m.menuItemId = *chosen;
        m.itemName = name;
        m.variantLabel = variant;
    });
}
