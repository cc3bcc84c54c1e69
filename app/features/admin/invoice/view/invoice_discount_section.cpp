/*
 * Builds one row that edits the form's discount value and its type. The text goes through the
 * form's discountController and the type through setDiscountType(), so the row keeps no state of
 * its own and starts from what the form holds.
 */
#include "features/admin/invoice/view/invoice_discount_section.h"

#include "features/admin/invoice/controller/invoice_form_state.h"
#include "gui/theme/app_theme.h"
#include "platform/translator.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <algorithm>

namespace
{

// The icon of each choice in the brand colour when chosen, grey otherwise.
void paintChoices(QComboBox *type)
{
    // Both choices are repainted on each call, so the one just left loses its colour: picking %
    // turns row 0 grey and row 1 to the brand colour.
    for (int i = 0; i < type->count(); ++i)
        type->setItemData(i, i == type->currentIndex() ? AppTheme::primary : AppTheme::grey,
                          Qt::ForegroundRole);
}

} // namespace

InvoiceDiscountSection::InvoiceDiscountSection(InvoiceFormState &invoiceForm, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("invoiceDiscountSection"));
    // The lambdas below copy this pointer; copying the reference instead would mean copying the
    // form itself.
    InvoiceFormState *form = &invoiceForm;
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    auto *label = new QLabel(trKey(QStringLiteral("Discount")), this);
    row->addWidget(label, 1);

    auto *field = new QLineEdit(this);
    field->setObjectName(QStringLiteral("discountField"));
    field->setAccessibleName(trKey(QStringLiteral("Discount")));
    label->setBuddy(field);
    field->setFixedSize(100, 30);
    field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Accepts digits with at most one point: "12", "12.5" and ".5" pass, "-5" and "1.2.3" are
    // refused. Empty text and a lone "." pass too, so the text is not always a number.
    field->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^\\d*\\.?\\d*$")), field));
    form->discountController.bind(field);
    connect(&form->discountController, &TextFieldController::textChanged, field,
            [form] { form->updateCharges(); });
    row->addWidget(field);

    auto *type = new QComboBox(this);
    type->setObjectName(QStringLiteral("discountType"));
    type->setAccessibleName(QStringLiteral("Discount type"));
    type->setFixedHeight(30);
    type->addItem(QStringLiteral("₹"), QStringLiteral("amount"));
    type->addItem(QStringLiteral("%"), QStringLiteral("percentage"));
    // findData() gives -1 for a type that is not in the list, and max() turns that into row 0, the
    // rupee. The index is set before the connection below, so showing the stored type does not
    // write it back to the form.
    type->setCurrentIndex(std::max(0, type->findData(form->discountType())));
    paintChoices(type);
    connect(type, &QComboBox::currentIndexChanged, form, [form, type] {
        paintChoices(type);
        form->setDiscountType(type->currentData().toString());
    });
    row->addWidget(type);
}
