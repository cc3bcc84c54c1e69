#include "features/tunzo_user/widgets/invoice_preview_widget.h"

#include "app_services/pdf/customer_receipt_texts.h"
#include "features/tunzo_user/widgets/invoice_text_label.h"
#include "features/tunzo_user/widgets/restaurant_logo_mark.h"
#include "gui/kit/dashed_divider.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "platform/translator.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace Texts = CustomerReceiptTexts;

namespace
{

constexpr int kReceiptInset = 16;
constexpr int kChargeLabelWidth = 120;
constexpr int kChargeValueWidth = 50;

QLabel *named(QLabel *label, const QString &objectName)
{
    label->setObjectName(objectName);
    label->setAccessibleName(label->text());
    return label;
}

QLabel *centred(const QString &text, int size, QFont::Weight weight = QFont::Normal)
{
    QLabel *label = invoiceTextLabel(text, size, weight, AppTheme::black, Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

DashedDivider *divider(int height)
{
    return new DashedDivider({.height = height, .dashLength = 5, .gap = 3, .thickness = 0.8});
}

// Item 4 shares, left; Qty 1, centred; Rate and Total 2 each, right.
void addItemRow(QGridLayout *grid, int row, const Texts::ItemRow &item, int size, QFont::Weight weight,
                const QString &objectName)
{
    const QStringList texts{item.name, item.quantity, item.rate, item.total};
    const Qt::Alignment aligns[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight, Qt::AlignRight};
    for (int c = 0; c < texts.size(); ++c) {
        QLabel *cell = invoiceTextLabel(texts[c], size, weight, AppTheme::black, aligns[c] | Qt::AlignTop);
        cell->setWordWrap(c == 0);
        cell->setObjectName(objectName + QString::number(c));
        grid->addWidget(cell, row, c);
    }
}

} // namespace

InvoicePreviewWidget::InvoicePreviewWidget(const Data &data, std::optional<QString> gstNumber,
                                           QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("invoicePreviewWidget"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(kReceiptInset, kReceiptInset, kReceiptInset, kReceiptInset);
    column->setSpacing(0);
    addHeader(column, data, gstNumber);
    addMetaRow(column, data);
    addItemsTable(column, data);
    addChargesSection(column, data);
    addFooter(column, data);
}

void InvoicePreviewWidget::addHeader(QVBoxLayout *column, const Data &data,
                                     const std::optional<QString> &gstNumber)
{
    const QString name = Texts::restaurantName(data);
    const QString logoUrl = data.restaurant ? data.restaurant->logoUrl.value_or(QString()) : QString();
    auto *logo =
        new RestaurantLogoMark(logoUrl, Texts::initialOf(name), RestaurantLogoMark::Shape::circle, 60);
    logo->setObjectName(QStringLiteral("receiptLogo"));
    column->addWidget(logo, 0, Qt::AlignHCenter);
    column->addSpacing(Spacing::s2);
    column->addWidget(
        named(centred(name, AppTheme::textTitle, QFont::Bold), QStringLiteral("receiptRestaurantName")));
    column->addSpacing(Spacing::s1);
    column->addWidget(named(centred(Texts::addressLine(data), 9), QStringLiteral("receiptAddress")));
    if (const QString phone = Texts::phoneLine(data); !phone.isEmpty())
        column->addWidget(named(centred(phone, 9), QStringLiteral("receiptPhone")));
    if (const QString gst = Texts::gstLine(gstNumber); !gst.isEmpty())
        column->addWidget(named(centred(gst, 9), QStringLiteral("receiptGst")));
    column->addSpacing(Spacing::s1);
    column->addWidget(divider(16));
    column->addSpacing(Spacing::s1);
}

void InvoicePreviewWidget::addMetaRow(QVBoxLayout *column, const Data &data)
{
    const Texts::MetaRow row = Texts::metaRow(data);
    auto *grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(Spacing::s2);
    grid->setVerticalSpacing(0);
    const auto left = [](const QString &text, const QString &objectName) {
        return named(invoiceTextLabel(text, 9, QFont::Normal, AppTheme::black), objectName);
    };
    const auto right = [](const QString &text, const QString &objectName) {
        return named(
            invoiceTextLabel(text, 9, QFont::Normal, AppTheme::black, Qt::AlignRight | Qt::AlignVCenter),
            objectName);
    };
    grid->addWidget(left(row.invoice, QStringLiteral("receiptInvoice")), 0, 0);
    grid->addWidget(right(row.date, QStringLiteral("receiptDate")), 0, 1);
    if (row.customer) {
        grid->addWidget(left(*row.customer, QStringLiteral("receiptCustomer")), 1, 0);
        grid->addWidget(right(row.mobile.value_or(QString()), QStringLiteral("receiptMobile")), 1, 1);
    }
    column->addLayout(grid);
    column->addSpacing(Spacing::s2);
}

void InvoicePreviewWidget::addItemsTable(QVBoxLayout *column, const Data &data)
{
    const auto table = [] {
        auto *grid = new QGridLayout;
        grid->setContentsMargins(0, 3, 0, 3);
        grid->setHorizontalSpacing(Spacing::s1);
        grid->setVerticalSpacing(6);
        for (int c = 0; c < 4; ++c)
            grid->setColumnStretch(c, c == 0 ? 4 : (c == 1 ? 1 : 2));
        return grid;
    };
    column->addWidget(divider(8));
    QGridLayout *heading = table();
    addItemRow(
        heading, 0,
        {QStringLiteral("Item"), QStringLiteral("Qty"), QStringLiteral("Rate"), QStringLiteral("Total")},
        AppTheme::textMicro, QFont::Bold, QStringLiteral("receiptHeading"));
    column->addLayout(heading);
    column->addWidget(divider(8));
    QGridLayout *items = table();
    int row = 0;
    for (const Texts::ItemRow &item : Texts::itemRows(data.items, trKey(QStringLiteral("lyFreeReward")))) {
        addItemRow(items, row, item, AppTheme::textMicro, QFont::Normal,
                   QStringLiteral("receiptItem%1_").arg(row));
        ++row;
    }
    column->addLayout(items);
    column->addWidget(divider(12));
    QGridLayout *totals = table();
    addItemRow(totals, 0, Texts::totalsRow(data.items), AppTheme::textCaption, QFont::Bold,
               QStringLiteral("receiptTotals"));
    column->addLayout(totals);
    column->addSpacing(10);
}

void InvoicePreviewWidget::addChargesSection(QVBoxLayout *column, const Data &data)
{
    int index = 0;
    for (const Texts::ChargeRow &charge : Texts::chargeRows(data.charges)) {
        auto *row = new QHBoxLayout;
        row->setContentsMargins(0, 1, 0, 1);
        row->setSpacing(Spacing::s3);
        row->addStretch();
        QLabel *label = invoiceTextLabel(charge.label, AppTheme::textMicro, QFont::Normal, AppTheme::black,
                                         Qt::AlignRight | Qt::AlignVCenter);
        label->setFixedWidth(kChargeLabelWidth);
        label->setObjectName(QStringLiteral("receiptChargeLabel%1").arg(index));
        QLabel *value = invoiceTextLabel(charge.value, AppTheme::textMicro, QFont::Normal, AppTheme::black,
                                         Qt::AlignRight | Qt::AlignVCenter);
        value->setMinimumWidth(kChargeValueWidth);
        value->setObjectName(QStringLiteral("receiptChargeValue%1").arg(index));
        row->addWidget(label);
        row->addWidget(value);
        column->addLayout(row);
        ++index;
    }
    column->addSpacing(6);
    column->addWidget(divider(8));
    column->addWidget(named(centred(Texts::grandTotalLine(data.charges), AppTheme::textLabel, QFont::Bold),
                            QStringLiteral("receiptGrandTotal")));
    column->addWidget(divider(8));
    column->addSpacing(6);
}

void InvoicePreviewWidget::addFooter(QVBoxLayout *column, const Data &data)
{
    column->addWidget(named(centred(Texts::paymentModeLine(data.payment), AppTheme::textMicro),
                            QStringLiteral("receiptPaymentMode")));
    column->addSpacing(Spacing::s3);
    column->addWidget(centred(QStringLiteral("Thank You Visit Again"), 9));
    column->addSpacing(Spacing::hair);
    column->addWidget(centred(QStringLiteral("Powered By Tunzo"), 9));
}
