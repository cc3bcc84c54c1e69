// The order a WhatsApp bill is sent for from the invoice screens: item names by the display-name rule, and
// lines and total from one source (the saved invoice when it has lines).

#include "features/admin/invoice/controller/invoice_whatsapp_order.h"

#include <gtest/gtest.h>

namespace
{

// A bill line reduced to plain values; the defaulted comparison lets a whole list be checked in
// one EXPECT_EQ.
struct BillLine {
    QString name;
    int quantity;
    double price;
    bool operator==(const BillLine &) const = default;
};

// Fills in what a line leaves out, a missing quantity as 1 and a missing price as 0, so those
// defaults cannot be told apart from stored values here.
QList<BillLine> linesOf(const WhatsAppBillOrder &bill)
{
    QList<BillLine> out;
    for (const WhatsAppBillItem &item : bill.items)
        out.append({item.name, item.quantity.value_or(1), item.priceAtOrderTime.value_or(0)});
    return out;
}

TEST(InvoiceWhatsAppOrder, NamesLinesAndTotalAgreeWithWhatWasBilled)
{
    // An order the board no longer holds: its lines carry only the menu item's name, or nothing.
    const AdminOrder order = AdminOrder::fromJson(Json::parse(R"({
      "_id":"o1","items":[{"menuItemId":{"_id":"m1","name":"Masala Dosa"},"quantity":2,"priceAtOrderTime":90},
                          {"name":"  ","menuItemId":{"_id":"m2","name":"Filter Coffee"},"quantity":1,
                           "priceAtOrderTime":30},
                          {"quantity":1,"priceAtOrderTime":15}],
      "charges":{"grandTotal":225}})"));
    // Built from JSON so that a field left out of the text is really absent from the invoice.
    const auto invoice = [](const char *json) {
        return create_invoice_response::Invoice::fromJson(Json::parse(json));
    };
    // In the first case the invoice has no lines, so the order's are used: 2 × 90 + 30 + 15 = 225.
    // A blank name gives way to the menu item's, and a line with neither becomes "Item". In the
    // second the invoice's own lines give 2 × 90 + 99 = 279, while the order still says 225, so
    // mixing the two sources would show.
    struct Case {
        const char *what;
        create_invoice_response::Invoice invoice;
        QList<BillLine> lines;
        double total;
    } cases[] = {
        {"invoice without lines: the order's, by their display names",
         invoice(R"({"_id":"inv1","charges":{"grandTotal":225}})"),
         {{"Masala Dosa", 2, 90}, {"Filter Coffee", 1, 30}, {"Item", 1, 15}},
         225},
        {"invoice with lines: the saved lines and their total, not the order's",
         invoice(R"({"_id":"inv1","items":[{"name":"Masala Dosa","quantity":2,"priceAtOrderTime":90},
                                           {"quantity":1,"priceAtOrderTime":99}],
                    "charges":{"grandTotal":279}})"),
         {{"Masala Dosa", 2, 90}, {"Item", 1, 99}},
         279},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const WhatsAppBillOrder bill = invoiceWhatsAppOrder(c.invoice, &order, QString(), QString());
        EXPECT_EQ(linesOf(bill), c.lines);
        EXPECT_DOUBLE_EQ(bill.total, c.total);
    }

    // Without an order the invoice alone must be enough. Its total of 21 differs from the single
    // line's 20, which shows that the stored grand total is taken and not a sum of the lines.
    const WhatsAppBillOrder withoutOrder =
        invoiceWhatsAppOrder(invoice(R"({"items":[{"name":"Tea","quantity":1,"priceAtOrderTime":20}],
                                         "charges":{"grandTotal":21}})"),
                             nullptr, QString(), QString());
    EXPECT_EQ(linesOf(withoutOrder), (QList<BillLine>{{"Tea", 1, 20}}));
    EXPECT_DOUBLE_EQ(withoutOrder.total, 21);
}

} // namespace
