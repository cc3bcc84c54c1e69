/*
 * Shows who and what the invoice is for, as captions with values in a two-column grid.
 * buildValues() reads the form and its order afresh on every rebuild, which the form's
 * chargesVersionChanged signal sets off. For name, mobile and table number the text held by the
 * form comes before the order's own data, and a fixed text stands in when both are empty. The
 * order may be null; each value then still has something to show.
 */
#include "features/admin/invoice/view/create_invoice_header.h"

#include "features/admin/invoice/controller/invoice_form_state.h"
#include "features/admin/invoice/view/invoice_view_parts.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/translator.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace
{

// Tests for empty only and does not trim. The callers trim the form's texts first, so that a field
// holding just spaces falls through to the next candidate.
QString firstOf(std::initializer_list<QString> texts, const QString &fallback)
{
    for (const QString &text : texts)
        if (!text.isEmpty())
            return text;
    return fallback;
}

// `labelKey` is the translation key of the caption.
QWidget *labelled(const QString &labelKey, const QString &value, const QString &objectName)
{
    auto *pair = new QWidget;
    pair->setObjectName(objectName);
    auto *column = new QVBoxLayout(pair);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(Spacing::hair);
    auto *caption = new QLabel(trKey(labelKey), pair);
    StyleRole::set(caption, Style::Role::caption);
    caption->setFont(AppTheme::font(AppTheme::textSmall));
    auto *shown = new QLabel(pair);
    // The value label gets a name derived from its pair: the pair orderNo holds the label
    // orderNoValue.
    shown->setObjectName(objectName + QStringLiteral("Value"));
    shown->setFont(AppTheme::font(AppTheme::textBody, QFont::Bold));
    // The bold font has to be set before this line, because the text is measured with the label's
    // current font. Anything wider than 260 pixels ends in an ellipsis, and the tooltip keeps the
    // full value.
    shown->setText(shown->fontMetrics().elidedText(value, Qt::ElideRight, 260));
    shown->setToolTip(value);
    shown->setAccessibleName(trKey(labelKey));
    caption->setBuddy(shown);
    column->addWidget(caption);
    column->addWidget(shown);
    return pair;
}

} // namespace

// For example, the number 1042 gives #1042, and #1042 stays as it is. Without a number, the id
// 65fa3c9e gives #65fa3c; an id shorter than six characters is used whole.
QString CreateInvoiceHeader::orderNumberText(const AdminOrder *order)
{
    if (!order)
        return QStringLiteral("N/A");
    const QString number = order->orderNumber.value_or(QString());
    if (!number.isEmpty())
        return number.startsWith(u'#') ? number : QString(u'#' + number);
    const QString id = order->id.value_or(QString());
    return id.isEmpty() ? QStringLiteral("N/A") : QString(u'#' + id.left(6));
}

// A null order and an order without an id end alike in N/A. The id 65fa3c9e gives the translated
// prefix followed by 65FA3C.
QString CreateInvoiceHeader::invoiceIdText(const AdminOrder *order)
{
    const QString id = order ? order->id.value_or(QString()) : QString();
    return id.isEmpty() ? QStringLiteral("N/A")
                        : QString(trKey(QStringLiteral("invoicePrefix")) + id.left(6).toUpper());
}

CreateInvoiceHeader::CreateInvoiceHeader(InvoiceFormState &form, QWidget *parent)
    : QWidget(parent), _form(form)
{
    setObjectName(QStringLiteral("createInvoiceHeader"));
    QVBoxLayout *body = nullptr;
    auto *card = InvoiceViewParts::card(QStringLiteral("Order & Customer Details"), body,
                                        QStringLiteral("orderDetailsCard"), this);
    _values = new RebuildingHost([this] { return buildValues(); });
    body->addWidget(_values);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(card);
    // The card listens to this signal alone, so a new customer name or table number in the form
    // appears here only once the signal is emitted.
    connect(&_form, &InvoiceFormState::chargesVersionChanged, _values, &RebuildingHost::rebuild);
}

QWidget *CreateInvoiceHeader::buildValues()
{
    // A borrowed pointer, used only during this build. It is fetched again each time because the
    // form may hold another order by then.
    const AdminOrder *order = _form.order.get();
    const auto user = order ? order->user : std::nullopt;
    const QString table =
        order && order->tableId ? order->tableId->tableNumber.value_or(QString()) : QString();
    auto *values = new QWidget;
    auto *grid = new QGridLayout(values);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(Spacing::s4);
    grid->setVerticalSpacing(Spacing::s3);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    grid->addWidget(labelled(QStringLiteral("orderNo"), orderNumberText(order), QStringLiteral("orderNo")), 0,
                    0, 1, 2);
    // A name in the form wins over the one stored with the order's user. If the form holds two
    // spaces, they trim to nothing and the user's name is shown; without that either, the fixed
    // text is.
    grid->addWidget(labelled(QStringLiteral("name"),
                             firstOf({_form.customerNameController.trimmed(),
                                      user ? user->name.value_or(QString()).trimmed() : QString()},
                                     QStringLiteral("Valued Customer")),
                             QStringLiteral("customerName")),
                    1, 0);
    grid->addWidget(labelled(QStringLiteral("mobile"),
                             firstOf({_form.customerMobileController.trimmed(),
                                      user ? user->mobile.value_or(QString()).trimmed() : QString()},
                                     QStringLiteral("N/A")),
                             QStringLiteral("customerMobile")),
                    1, 1);
    grid->addWidget(labelled(QStringLiteral("tableNumber"),
                             firstOf({_form.tableNumberController.trimmed(), table}, QStringLiteral("N/A")),
                             QStringLiteral("tableNumber")),
                    2, 0);
    grid->addWidget(labelled(QStringLiteral("invoiceId"), invoiceIdText(order), QStringLiteral("invoiceId")),
                    2, 1);
    return values;
}
