/*
 * Shows a small form for a free invoice line and adds that line to the invoice form it was opened
 * on. open() builds the widget and hands it to the Navigator, which also closes it again. The
 * constructor lays out four line edits, and addItem() reads them back, checks them and passes the
 * values on. Nothing reaches the form until the checks pass, so cancelling leaves it untouched.
 */
#include "features/admin/invoice/view/custom_item_dialog.h"

#include "core/utils/custom_item_entry.h"
#include "features/admin/invoice/controller/invoice_form_state.h"
#include "features/admin/invoice/view/invoice_view_parts.h"
#include "gui/helpers/helpers.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/navigator.h"
#include "platform/translator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace
{

// A labelled field: the label above the line edit, which is its buddy.
QWidget *field(const QString &label, const QString &hint, const QString &text, const QString &objectName,
               QLineEdit *&edit)
{
    // The box has no parent yet; the layout it is added to gives it one. The line edit is handed
    // back through `edit`, which is how the dialog's field pointers get their values, so none of
    // them may be used before its field() call has run.
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(Spacing::s1);
    auto *caption = new QLabel(label, box);
    edit = new QLineEdit(text, box);
    edit->setObjectName(objectName);
    edit->setAccessibleName(label);
    edit->setPlaceholderText(hint);
    caption->setBuddy(edit);
    column->addWidget(caption);
    column->addWidget(edit);
    return box;
}

} // namespace

void CustomItemDialog::open(InvoiceFormState &form, const QString &suggestedName)
{
    Navigator::instance().openDialog(new CustomItemDialog(form, suggestedName),
                                     {.name = QStringLiteral("customItemDialog")});
}

// The dialog keeps a reference to the form, so the form must outlive it.
CustomItemDialog::CustomItemDialog(InvoiceFormState &form, const QString &suggestedName, QWidget *parent)
    : QWidget(parent), _form(form)
{
    InvoiceViewParts::dialogFrame(this, QStringLiteral("customItemDialog"), 420);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(Spacing::s5, Spacing::s4, Spacing::s5, Spacing::s4);
    column->setSpacing(Spacing::s3);
    column->addWidget(InvoiceViewParts::dialogTitle(
        QStringLiteral("Add Custom Item"), [this] { close(); }, this));
    column->addWidget(field(QStringLiteral("Item Name *"), QStringLiteral("e.g. Special Tea / Custom Charge"),
                            suggestedName, QStringLiteral("customItemName"), _name));
    auto *pair = new QHBoxLayout;
    pair->addWidget(field(QStringLiteral("Variant / Portion"), QStringLiteral("e.g. Full / Half / 1 pc"),
                          QStringLiteral("1 portion"), QStringLiteral("customItemVariant"), _variant));
    // The 150 is only a placeholder: text() stays empty until a price is typed. The quantity below
    // differs, as it really starts with the text 1.
    pair->addWidget(field(QStringLiteral("Price (₹) *"), QStringLiteral("150"), QString(),
                          QStringLiteral("customItemPrice"), _price));
    column->addLayout(pair);
    column->addWidget(field(QStringLiteral("Quantity"), QStringLiteral("1"), QStringLiteral("1"),
                            QStringLiteral("customItemQty"), _quantity));
    // These hints only steer an on-screen keyboard. They don't stop other characters from being
    // typed or pasted, so addItem() still has to check both texts.
    _price->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    _quantity->setInputMethodHints(Qt::ImhDigitsOnly);
    connect(_name, &QLineEdit::returnPressed, this, &CustomItemDialog::addItem);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto *cancel = new QPushButton(trKey(QStringLiteral("cancel")), this);
    cancel->setObjectName(QStringLiteral("customItemCancel"));
    connect(cancel, &QPushButton::clicked, this, &CustomItemDialog::close);
    auto *add = new QPushButton(trKey(QStringLiteral("invAddItem")), this);
    add->setObjectName(QStringLiteral("customItemAdd"));
    StyleRole::set(add, Style::Role::primary);
    connect(add, &QPushButton::clicked, this, &CustomItemDialog::addItem);
    buttons->addWidget(cancel);
    buttons->addWidget(add);
    column->addLayout(buttons);
    // Focus is set on the next turn of the event loop, after the caller has handed the dialog to
    // the Navigator. With _name as the context object, the call is dropped if the field is gone by
    // then.
    QTimer::singleShot(0, _name, [name = _name] { name->setFocus(); });
}

// Hides QWidget::close(): inside this class the name means closing through the Navigator, with an
// empty result.
void CustomItemDialog::close()
{
    Navigator::instance().closeDialog(QVariant(), this);
}

void CustomItemDialog::addItem()
{
    // The checks run in the order name, price, quantity, and the first failure is the only one
    // reported. Each failure returns with the dialog still open and the typed texts kept. A name
    // of spaces alone is trimmed to nothing and counts as missing.
    const QString name = _name->text().trimmed();
    const std::optional<double> price = CustomItemEntry::price(_price->text());
    const std::optional<int> quantity = CustomItemEntry::quantity(_quantity->text());
    if (name.isEmpty()) {
        Helpers::showSnackBar(QStringLiteral("Please enter item name"));
        return;
    }
    if (!price) {
        Helpers::showSnackBar(QStringLiteral("Please enter a valid price"));
        return;
    }
    if (!quantity) {
        Helpers::showSnackBar(QStringLiteral("Please enter a valid quantity"));
        return;
    }
    const QString variant = _variant->text().trimmed();
    // A blank variant falls back to the text the field started with. For example, " Special Tea "
    // with an emptied variant and quantity 2 is added as "Special Tea", "1 portion", 2.
    _form.addItem(name, variant.isEmpty() ? QStringLiteral("1 portion") : variant, *price,
                  {.quantity = *quantity});
    close();
    Helpers::showSnackBar(name + QStringLiteral(" added to invoice"));
}
