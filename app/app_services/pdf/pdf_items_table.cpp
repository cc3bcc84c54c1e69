/*
 * Builds the items table from a heading, one row per item and a totals row, all with the same
 * column shares so that they line up. Quantities are summed while the rows are added; the
 * sub-total text comes from the caller and is not checked against the rows.
 */
#include "app_services/pdf/pdf_items_table.h"

#include "app_services/pdf/pdf_row_layout.h"
#include "core/models/money_text.h"
#include "platform/translator.h"

namespace
{

// Item 4 shares, left; Qty 1, centred; Rate and Total 2 each, right.
QList<PdfColumn> itemColumns(const QString &item, const QString &quantity, const QString &rate,
                             const QString &total)
{
    // The shares add up to 9. On 80 mm paper about 220.8 points are usable, which gives the item
    // 98.1, the quantity 24.5 and rate and total 49.1 each.
    return {{item, 4, Qt::AlignLeft},
            {quantity, 1, Qt::AlignHCenter},
            {rate, 2, Qt::AlignRight},
            {total, 2, Qt::AlignRight}};
}

} // namespace

PdfItemsTable::PdfItemsTable(QList<create_invoice_response::Item> items, QString subTotalText,
                             double paperWidthMm)
    : _items(std::move(items)), _subTotalText(std::move(subTotalText)), _scale(paperWidthMm)
{
}

void PdfItemsTable::addTo(PdfRowLayout &layout) const
{
    layout.rule(_scale.ruleSpace);
    layout.beginTable(itemColumns(QStringLiteral("ITEM"), QStringLiteral("QTY"), QStringLiteral("RATE"),
                                  QStringLiteral("TOTAL")),
                      _scale.tableTitle, _scale.ruleSpace);
    long long quantities = 0;
    for (const auto &item : _items) {
        QString name = item.name.value_or(QString());
        // A reward changes the name only; its rate and total print from the stored price.
        if (item.isLoyaltyReward)
            name += QStringLiteral(" (") + trKey(QStringLiteral("lyFreeRewardPlain")) + u')';
        // A missing quantity or price counts as zero, so the item still gets its row. Two at 150
        // print a total of 300 and add 2 to the quantities.
        const int quantity = item.quantity.value_or(0);
        const double rate = item.priceAtOrderTime.value_or(0);
        quantities += quantity;
        layout.tableRow(itemColumns(name, QString::number(quantity), MoneyText::paiseWhenAny(rate),
                                    MoneyText::paiseWhenAny(quantity * rate)),
                        _scale.detail, _scale.itemPadding);
    }
    // The table ends before the totals, so totals that move to a new A4 page do not bring the
    // heading with them.
    layout.endTable();
    layout.rule(_scale.ruleSpace);
    layout.columns(itemColumns(QString(), QString::number(quantities), QString(), _subTotalText),
                   _scale.tableTotals, true, 2);
    layout.gap(_scale.sectionGap);
}
