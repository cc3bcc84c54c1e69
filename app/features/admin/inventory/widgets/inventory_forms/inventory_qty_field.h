#pragma once
// The stock forms' quantity field: a label (with a red star when required), hint "0", the unit's symbol at
// the end, and the quantity input rule.

#include "gui/kit/app_text_field.h"

struct InventoryQtyFieldOptions {
    QString label;
    QString unitLabel;
    bool autofocus = false;
    bool required = false;
    std::function<void(const QString &)> onChanged;
    std::function<void()> onSubmitted;
    QString initialText;
};

AppTextField *inventoryQtyField(const InventoryQtyFieldOptions &options);
