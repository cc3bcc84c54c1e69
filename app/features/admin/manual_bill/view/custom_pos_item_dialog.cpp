/*
 * Builds the custom item dialog and checks what was typed before the bill is changed. The Add
 * button hands the four fields to addToCart, and only a true result closes the dialog; Cancel
 * closes it without reading them. The navigator opens the finished content widget and is given the
 * same widget to close. Bill and dialog are both held by QPointer in the handlers, since either
 * may be gone when a button is pressed.
 */
#include "features/admin/manual_bill/view/custom_pos_item_dialog.h"

#include "core/utils/custom_item_entry.h"
#include "features/admin/manual_bill/controller/counter_bill.h"
#include "features/admin/manual_bill/view/counter_bill_overlay_title_row.h"
#include "gui/helpers/helpers.h"
#include "gui/kit/dialog_parts.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/navigator.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace
{

// The fields belong to the dialog once its layout holds them. The Add handler copies these bare
// pointers, and its connection has the dialog as context, so it ends before they could dangle.
struct CustomItemFields {
    QLineEdit *name;
    QLineEdit *variant;
    QLineEdit *price;
    QLineEdit *quantity;
};

// A caption over its field; the caption is the field's buddy, so the field is known by it.
QWidget *captioned(const QString &caption, QLineEdit *field)
{
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(Spacing::s1);
    auto *label = new QLabel(caption);
    label->setFont(AppTheme::font(AppTheme::textLabel, QFont::DemiBold));
    label->setBuddy(field);
    field->setAccessibleName(caption);
    field->setMinimumHeight(38);
    StyleRole::set(field, Style::Role::field);
    column->addWidget(label);
    column->addWidget(field);
    return box;
}

// `hint` shows only while the field is empty, whereas `text` is a real starting value. The price
// starts empty behind its hint of 500, so it has to be typed; the quantity starts as a true 1 and
// counts if left alone.
QLineEdit *field(const QString &name, const QString &hint, const QString &text)
{
    auto *edit = new QLineEdit(text);
    edit->setObjectName(name);
    edit->setPlaceholderText(hint);
    return edit;
}

// Reads the fields and adds the line, or says what is missing. True when the line was added.
bool addToCart(CounterBill &bill, const CustomItemFields &fields)
{
    const QString name = fields.name->text().trimmed();
    // An empty optional means that the text was refused. Price and quantity are dereferenced only
    // after the checks below have passed.
    const std::optional<double> price = CustomItemEntry::price(fields.price->text());
    const std::optional<int> quantity = CustomItemEntry::quantity(fields.quantity->text());
    // The checks run in the order name, price, quantity and stop at the first failure, so one
    // press shows one message even when several fields are wrong.
    if (name.isEmpty()) {
        Helpers::showSnackBar(QStringLiteral("Please enter item name"));
        return false;
    }
    if (!price) {
        Helpers::showSnackBar(QStringLiteral("Please enter a valid price"));
        return false;
    }
    if (!quantity) {
        Helpers::showSnackBar(QStringLiteral("Please enter a valid quantity"));
        return false;
    }
    // The note may be left out: a field holding only spaces trims to nothing and the line is added
    // as "Custom". The call takes the quantity before the note and the price, unlike the order on
    // screen.
    const QString label = fields.variant->text().trimmed();
    bill.addCustomItem(name, *quantity, label.isEmpty() ? QStringLiteral("Custom") : label, *price);
    Helpers::showSnackBar(name + QStringLiteral(" added to POS cart"));
    return true;
}

} // namespace

QWidget *showCustomPOSItemDialog(CounterBill &bill, const QString &initialName)
{
    auto *dialog = new QWidget;
    dialog->setObjectName(QStringLiteral("customPosItemDialog"));
    dialog->setFixedWidth(420);
    dialog->setAttribute(Qt::WA_StyledBackground);
    StyleRole::set(dialog, Style::Role::modal);
    auto *column = new QVBoxLayout(dialog);
    column->setContentsMargins(Spacing::s5, Spacing::s4, Spacing::s5, Spacing::s5);
    column->setSpacing(Spacing::s3);

    column->addLayout(overlayTitleRow(QStringLiteral("Add Custom Item / Advance"), dialog,
                                      QStringLiteral("customItemClose")));

    // The initialisers are matched by position, so they must keep the order of the struct's
    // members.
    const CustomItemFields fields{
        field(QStringLiteral("customItemName"), QStringLiteral("e.g. Advance Booking / Special Catering"),
              initialName),
        field(QStringLiteral("customItemVariant"), QStringLiteral("e.g. Advance / Portion"),
              QStringLiteral("Custom")),
        field(QStringLiteral("customItemPrice"), QStringLiteral("500"), QString()),
        field(QStringLiteral("customItemQuantity"), QStringLiteral("1"), QStringLiteral("1"))};
    // Input method hints are no validators: a hardware keyboard can still enter letters, which is
    // why addToCart has to parse the text.
    fields.price->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    fields.quantity->setInputMethodHints(Qt::ImhDigitsOnly);
    column->addWidget(captioned(QStringLiteral("Item Name *"), fields.name));
    auto *pair = new QHBoxLayout;
    pair->setSpacing(Spacing::s3);
    pair->addWidget(captioned(QStringLiteral("Variant / Note"), fields.variant), 1);
    pair->addWidget(captioned(QStringLiteral("Price (₹) *"), fields.price), 1);
    column->addLayout(pair);
    column->addWidget(captioned(QStringLiteral("Quantity"), fields.quantity));

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto *cancel = DialogParts::outlinedButton(dialog, QStringLiteral("Cancel"), AppTheme::primary,
                                               AppTheme::primary, QStringLiteral("customItemCancel"));
    auto *add = DialogParts::filledButton(dialog, QStringLiteral("Add to Cart"), AppTheme::primary,
                                          QStringLiteral("customItemAdd"));
    buttons->addWidget(cancel);
    buttons->addWidget(add);
    column->addLayout(buttons);

    // Once the dialog has been deleted this pointer reads null, and a late call does not ask the
    // navigator to close it again.
    QPointer<QWidget> shown = dialog;
    auto closeDialog = [shown] {
        if (shown)
            Navigator::instance().closeDialog({}, shown);
    };
    QObject::connect(cancel, &QPushButton::clicked, dialog, closeDialog);
    QPointer<CounterBill> owner = &bill;
    QObject::connect(add, &QPushButton::clicked, dialog, [owner, fields, closeDialog] {
        // Without a bill Add does nothing and the dialog stays open; Cancel still closes it.
        if (owner && addToCart(*owner, fields))
            closeDialog();
    });
    Navigator::instance().openDialog(dialog);
    // The focus waits for the event loop's next turn, after openDialog has returned. The field is
    // the timer's context, so the call is dropped if the field is deleted first.
    QTimer::singleShot(0, fields.name, [name = fields.name] { name->setFocus(); });
    return dialog;
}
