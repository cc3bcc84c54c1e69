/*
 * Maps the stock forms' options onto an AppTextField, adding the number keyboard, the shared
 * quantity formatter and, when a unit is given, its caption at the end.
 */
#include "features/admin/inventory/widgets/inventory_forms/inventory_qty_field.h"

#include "features/admin/inventory/widgets/inventory_forms/inventory_qty_input.h"
#include "gui/theme/style_role.h"

#include <QLabel>
#include <QLineEdit>

AppTextField *inventoryQtyField(const InventoryQtyFieldOptions &options)
{
    AppTextField::Options field;
    field.label = options.label;
    field.isRequired = options.required;
    field.hint = QStringLiteral("0");
    field.keyboardType = KeyboardType::number;
    field.inputFormatters = {inventoryQtyFormatter()};
    field.autofocus = options.autofocus;
    field.onChanged = options.onChanged;
    field.onEditingComplete = options.onSubmitted;
    field.initialText = options.initialText;
    if (!options.unitLabel.isEmpty()) {
        auto *unit = new QLabel(options.unitLabel);
        StyleRole::set(unit, Style::Role::caption);
        field.suffixWidget = unit;
    }
    auto *widget = new AppTextField(field);
    // The label is also set on the inner line edit, so that a screen reader can name the input
    // that takes the focus.
    widget->lineEdit()->setAccessibleName(options.label);
    return widget;
}
