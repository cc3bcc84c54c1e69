/*
 * Builds the add and edit form of a stock item and turns its input into one saveItem call on the
 * controller. Whether the form holds an item decides its mode: without one there is an opening
 * quantity and a free choice of unit, with one the unit is locked and an active switch appears.
 * The quantity fields live in a host widget that setUnit refills when the unit changes, and the
 * category chips in another that follows the typed text. save() reads and checks the numbers, then
 * runSave awaits the controller and closes the sheet only when the save succeeded.
 */
#include "features/admin/inventory/widgets/inventory_forms/inventory_item_form.h"

#include "features/admin/inventory/controller/inventory_controller.h"
#include "features/admin/inventory/controller/inventory_service.h"
#include "features/admin/inventory/widgets/inventory_forms/inventory_qty_field.h"
#include "features/admin/inventory/widgets/inventory_forms/inventory_qty_input.h"
#include "features/admin/inventory/widgets/inventory_forms/inventory_sheet.h"
#include "gui/helpers/helpers.h"
#include "gui/kit/app_dropdown.h"
#include "gui/kit/app_text_field.h"
#include "gui/kit/dropdown_list_panel.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "platform/get.h"
#include "platform/guarded_zone.h"
#include "platform/translator.h"
#include "platform/user_feedback.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace InventoryFormParts;

namespace
{

// Cap on the suggestion chips: of 12 known categories the first 8 in the service's order are
// shown, and the others can still be typed.
constexpr int kShownCategories = 8;

QString numberOr(std::optional<double> value)
{
    return value ? InventoryUnit::number(*value) : QString();
}

// Blank is 0; anything else must read as a quantity.
std::optional<double> zeroWhenBlank(const QString &text)
{
    return text.trimmed().isEmpty() ? std::optional(0.0) : parseInventoryQty(text);
}

} // namespace

// The controller may be null: the form still opens, but without category chips, and a save then
// ends without closing it. A new item starts in kg; an edited one starts from the key
// InventoryUnit::of finds for its stored unit.
InventoryItemForm::InventoryItemForm(std::optional<InventoryItem> item, QWidget *parent)
    : QWidget(parent), _item(std::move(item)), _controller(Get::maybeFind<InventoryController>()),
      _unit(_item ? InventoryUnit::of(_item->unit).key : QStringLiteral("kg"))
{
    setObjectName(QStringLiteral("inventoryItemForm"));
    const bool editing = _item.has_value();
    auto *column = new QVBoxLayout(this);
    column->setSpacing(Spacing::s3);
    column->addWidget(
        sheetHeader(this, trKey(editing ? QStringLiteral("invEditItem") : QStringLiteral("invAddItem"))));

    AppTextField::Options name;
    name.label = trKey(QStringLiteral("invItemName"));
    name.isRequired = true;
    name.hint = QStringLiteral("Paneer");
    name.maxLength = 80;
    name.capitalizeFirstLetter = true;
    name.initialText = editing ? _item->name : QString();
    _name = new AppTextField(name);
    _name->setObjectName(QStringLiteral("itemNameField"));
    column->addWidget(_name);

    AppTextField::Options category;
    category.label = trKey(QStringLiteral("invCategory"));
    category.hint = trKey(QStringLiteral("invGeneral"));
    category.maxLength = 40;
    category.capitalizeFirstLetter = true;
    category.initialText = editing ? _item->category : QString();
    category.onChanged = [this](const QString &) { refreshCategoryChips(); };
    _category = new AppTextField(category);
    _category->setObjectName(QStringLiteral("itemCategoryField"));
    column->addWidget(_category);
    // The chips' host must exist before the first refresh, which fills it and reads the text of
    // _category.
    _categoryChips = new QWidget;
    column->addWidget(_categoryChips);
    refreshCategoryChips();

    QList<QString> unitKeys;
    for (const InventoryUnit &u : InventoryUnit::all())
        unitKeys << u.key;
    _unitPicker = new AppDropdown<QString>({
        .label = trKey(QStringLiteral("invUnit")),
        .hint = trKey(QStringLiteral("invSelectUnit")),
        .value = _unit,
        .items = unitKeys,
        .itemLabel = [](const QString &key) { return InventoryUnit::of(key).label; },
        .onChanged =
            [this](const QString &key) {
                setUnit(key);
                _unitPicker->setValue(key);
            },
        .isDisabled = editing,
    });
    _unitPicker->setObjectName(QStringLiteral("itemUnitPicker"));
    column->addWidget(_unitPicker);
    _quantities = new QWidget;
    column->addWidget(_quantities);
    // Creates the quantity fields for the first time; save() reads _minimum without a null check,
    // so this has to run in the constructor.
    setUnit(_unit);

    AppTextField::Options cost;
    cost.label = trKey(QStringLiteral("invCostPriceOptional"));
    cost.hint = QStringLiteral("0");
    cost.prefixIcon = AppIcon::rupee;
    cost.keyboardType = KeyboardType::number;
    cost.inputFormatters = {inventoryQtyFormatter()};
    cost.initialText = editing ? numberOr(_item->costPrice) : QString();
    _cost = new AppTextField(cost);
    _cost->setObjectName(QStringLiteral("itemCostField"));
    column->addWidget(_cost);

    if (editing) {
        _active = new QCheckBox(trKey(QStringLiteral("invActive")));
        _active->setObjectName(QStringLiteral("itemActive"));
        _active->setChecked(_item->isActive);
        column->addWidget(_active);
        column->addWidget(fieldTitle(trKey(QStringLiteral("invInactiveHint"))));
    }
    column->addWidget(
        fullWidthButton(trKey(editing ? QStringLiteral("invSave") : QStringLiteral("invAddItem")),
                        AppTheme::primary, [this] { save(); }));
}

// Rebuilds the quantity fields because inventoryQtyField sets the unit symbol when it makes them.
// The numbers are carried over as typed, with no conversion: 5 under kg stays 5 under another
// unit.
void InventoryItemForm::setUnit(const QString &key)
{
    _unit = key;
    const QString symbol = InventoryUnit::of(key).symbol;
    // Both texts are read before the old fields are replaced. On the first call there are no
    // fields yet, so the opening starts blank and the minimum comes from the edited item, if there
    // is one.
    const QString opening = _opening ? _opening->text() : QString();
    const QString minimum =
        _minimum ? _minimum->text() : (_item ? numberOr(_item->minimumQuantity) : QString());
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    _opening = nullptr;
    if (!_item) {
        _opening = inventoryQtyField(
            {.label = trKey(QStringLiteral("invOpeningQty")), .unitLabel = symbol, .initialText = opening});
        _opening->setObjectName(QStringLiteral("itemOpeningField"));
        layout->addWidget(_opening);
    }
    _minimum = inventoryQtyField(
        {.label = trKey(QStringLiteral("invMinimumStock")), .unitLabel = symbol, .initialText = minimum});
    _minimum->setObjectName(QStringLiteral("itemMinimumField"));
    layout->addWidget(_minimum);
    replaceContent(_quantities, row);
}

void InventoryItemForm::refreshCategoryChips()
{
    const InventoryService *service = _controller ? _controller->service() : nullptr;
    const QStringList categories = service ? service->categories().mid(0, kShownCategories) : QStringList();
    if (categories.isEmpty()) {
        replaceContent(_categoryChips, new QWidget);
        return;
    }
    replaceContent(_categoryChips, choiceChips(categories, _category->text().trimmed(),
                                               [this](std::optional<QString> chosen) {
                                                   if (chosen)
                                                       _category->setText(*chosen);
                                                   refreshCategoryChips();
                                               },
                                               {.toggleable = false, .translate = false}));
}

void InventoryItemForm::save()
{
    if (_saving)
        return;
    // A missing opening field counts as blank, so an edit passes 0 as the opening quantity.
    const std::optional<double> opening = zeroWhenBlank(_opening ? _opening->text() : QString());
    const std::optional<double> minimum = zeroWhenBlank(_minimum->text());
    // Blank is kept apart from unreadable: an empty cost is passed on as none, while a lone ".",
    // which the formatter lets through, does not parse and stops the save with the message.
    const bool costBlank = _cost->text().trimmed().isEmpty();
    const std::optional<double> cost = costBlank ? std::nullopt : parseInventoryQty(_cost->text());
    if (!opening || !minimum || (!costBlank && !cost)) {
        UserFeedback::instance().showMessage(trKey(QStringLiteral("invInvalidQuantity")));
        return;
    }
    _saving = true;
    GuardedZone::spawn(runSave(*minimum, *opening, cost));
}

QCoro::Task<void> InventoryItemForm::runSave(double minimum, double opening, std::optional<double> cost)
{
    // The sheet can be closed while the save is awaited, which may destroy the form; self turns
    // null then, and no member may be touched after the await until it has been checked.
    QPointer<InventoryItemForm> self(this);
    const bool editing = _item.has_value();
    bool saved = false;
    if (_controller)
        saved = co_await _controller->saveItem(_item, _name->text(), _category->text(), _unit, minimum,
                                               opening, cost, _active ? _active->isChecked() : true);
    if (!self)
        co_return;
    // Cleared on failure as well, so the user can correct the input and save again from the open
    // form.
    _saving = false;
    if (!saved)
        co_return;
    // From here on only the local editing is used, because closing the sheet may end the form's
    // life.
    closeInventorySheet(this);
    Helpers::showSnackBar(trKey(editing ? QStringLiteral("invItemUpdated") : QStringLiteral("invItemAdded")),
                          1);
}
