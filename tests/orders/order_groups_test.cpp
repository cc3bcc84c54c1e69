// Order groups, amounts, item names and the short forms of number, table and customer.

#include "features/admin/orders/controller/order_display_format.h"
#include "features/admin/orders/controller/order_groups.h"
#include "localization/app_translations.h"
#include "platform/translator.h"

#include <gtest/gtest.h>

using namespace OrderTable;
using Item = admin_order_response::Item;

namespace
{

// A null id leaves the field unset instead of storing an empty string, which is how the cases
// describe an order without an identifier.
AdminOrder order(const char *id, const char *parent = nullptr)
{
    AdminOrder o;
    if (id)
        o.id = QString::fromLatin1(id);
    if (parent)
        o.parentOrderId = QString::fromLatin1(parent);
    return o;
}

QString idOf(const AdminOrder &o)
{
    return o.id.value_or(QStringLiteral("(none)"));
}

// "A:C,B | D:" — each group's parent and its add-ons, in order.
QString shapeOf(const QList<OrderGroup> &groups)
{
    QStringList parts;
    for (const OrderGroup &group : groups) {
        QStringList addOns;
        for (const AdminOrder &addOn : group.addOns)
            addOns << idOf(addOn);
        parts << idOf(group.parent) + u':' + addOns.join(u',');
    }
    return parts.join(QStringLiteral(" | "));
}

// The shape uses the notation of shapeOf, so it fixes the order of groups, the choice of parent
// and the order of add-ons together.
struct GroupCase {
    const char *name;
    QList<AdminOrder> orders;
    const char *shape;
};

class Grouping : public testing::TestWithParam<GroupCase>
{
};

TEST_P(Grouping, FormsGroupsWhereTheirFirstOrderStands)
{
    EXPECT_EQ(shapeOf(groupOrdersByParent(GetParam().orders)), QString::fromUtf8(GetParam().shape));
}

// C leads to B and B to A, so A heads the group and the add-ons keep their listed order, C before
// B. A group stands where its first listed member stood: B comes before Y, so A's group does too,
// although A is last. When P is not in the list, B and C still belong together and B, listed
// first, becomes the parent. Loops must end, and in each case every order given appears exactly
// once in the result.
INSTANTIATE_TEST_SUITE_P(
    OrderGroups, Grouping,
    testing::Values(
        GroupCase{"Empty", {}, ""},
        GroupCase{"ChainListedNewestFirst", {order("C", "B"), order("B", "A"), order("A")}, "A:C,B"},
        GroupCase{"SeparateRootsKeepTheirPlaces",
                  {order("X"), order("B", "A"), order("Y"), order("A")},
                  "X: | A:B | Y:"},
        GroupCase{"MissingParentKeysTheGroup", {order("B", "P"), order("C", "P"), order("D")}, "B:C | D:"},
        GroupCase{"OrdersWithoutIdShareOneGroup", {order(nullptr), order(nullptr)}, "(none):(none)"},
        GroupCase{"DuplicateIdStaysAnAddOn", {order("A"), order("A")}, "A:A"},
        GroupCase{"TwoOrderCycleIsOneGroup", {order("B", "A"), order("A", "B")}, "A:B"},
        GroupCase{"SelfParentEndsTheChain", {order("A", "A"), order("B", "A")}, "A:B"},
        // The last order listed with an identifier is the one links lead to; an earlier copy follows its own
        // chain, which closes a loop through its own identifier.
        GroupCase{"EarlierCopyOfARepeatedIdFollowsItsOwnChain",
                  {order("B", "C"), order("C", "B"), order("B", "X")},
                  "B: | C:B"},
        GroupCase{"ChainIntoACycle",
                  {order("D", "C"), order("C", "B"), order("B", "C"), order("E")},
                  "B:D,C | E:"}),
    [](const auto &info) { return std::string(info.param.name); });

// Arguments left out stay unset on the item. An empty name is different: it is stored as an empty
// text, so both situations can be tested.
Item item(std::optional<int> quantity, std::optional<double> price, const char *name = nullptr,
          const char *menuName = nullptr)
{
    Item i;
    i.quantity = quantity;
    i.priceAtOrderTime = price;
    if (name)
        i.name = QString::fromUtf8(name);
    if (menuName) {
        admin_order_response::MenuItemId menu;
        menu.name = QString::fromUtf8(menuName);
        i.menuItemId = menu;
    }
    return i;
}

// Charges are attached only when a total is given. A total of 0.0 therefore means charges that
// hold zero, and std::nullopt means no charges at all.
AdminOrder priced(std::optional<double> grandTotal, QList<Item> items)
{
    AdminOrder o = order("A");
    if (grandTotal) {
        admin_order_response::Charges charges;
        charges.grandTotal = grandTotal;
        o.charges = charges;
    }
    o.items = std::move(items);
    return o;
}

// A total of 120.5 beats the items' 2 × 50. A total of zero counts as missing, so the items are
// summed, and a missing price adds nothing: 100. A missing quantity also counts as zero, not one:
// 30.0 without a quantity adds 0 and 3 × 10 gives 30.
TEST(OrderTotals, GrandTotalWinsOverItemsAndItemsFillIn)
{
    EXPECT_DOUBLE_EQ(getOrderTotal(priced(120.5, {item(2, 50.0)})), 120.5);
    EXPECT_DOUBLE_EQ(getOrderTotal(priced(0.0, {item(2, 50.0), item(1, std::nullopt)})), 100.0);
    EXPECT_DOUBLE_EQ(getOrderTotal(priced(std::nullopt, {item(std::nullopt, 30.0), item(3, 10.0)})), 30.0);
    EXPECT_DOUBLE_EQ(getOrderTotal(priced(std::nullopt, {})), 0.0);

    // Each order in the group applies its own fallback before the sum: 120.5 from the parent, 100
    // from the items of the first add-on and 10.25 from the second.
    OrderGroup group{priced(120.5, {}), {priced(0.0, {item(2, 50.0)}), priced(10.25, {})}};
    EXPECT_DOUBLE_EQ(group.totalGroupAmount(), 230.75);
}

// Names are trimmed, and the word "item" in any case counts as a placeholder that gives way to the
// menu's name. If the menu name is missing or blank, the placeholder stays as written, so "ITEM"
// keeps its capitals.
TEST(ItemNames, FallBackFromTheItemToTheMenuToTheWordItem)
{
    EXPECT_EQ(_itemName(item(1, 1, "  Masala Dosa ", "Other")), "Masala Dosa");
    EXPECT_EQ(_itemName(item(1, 1, "  item ", "Paneer Tikka")), "Paneer Tikka");
    EXPECT_EQ(_itemName(item(1, 1, "Item")), "Item");
    EXPECT_EQ(_itemName(item(1, 1, "ITEM", "  ")), "ITEM");
    EXPECT_EQ(_itemName(item(1, 1)), "Item");
    EXPECT_EQ(_itemName(item(1, 1, "", "Chai")), "Chai");

    // The reward suffix is a translated text, so the table has to be installed before the display
    // name is built. The suffix follows the resolved name, and an ordinary item gets none.
    Translator::instance().setTable(AppTranslations::keys());
    Item reward = item(1, 0, "Chai");
    reward.isLoyaltyReward = true;
    EXPECT_EQ(getItemDisplayName(reward), QStringLiteral("Chai (🎁 Free · loyalty reward)"));
    EXPECT_EQ(getItemDisplayName(item(1, 1, "Chai")), "Chai");
}

struct FormatCase {
    std::optional<QString> in;
    const char *out;
};

// After "ORD-" the part behind the last dash is kept, so "ORD-9-1-5" gives 5 and a bare prefix
// leaves just the hash. The 24-character identifier is cut to its last six characters, while the
// eight-digit one stays whole. An existing hash is not doubled, and blank or absent input gives a
// dash.
TEST(ShortForms, OrderNumber)
{
    const std::vector<FormatCase> cases = {
        {"ORD-17-42", "#42"},
        {"ORD-17", "#17"},
        {"ORD-", "#"},
        {"OFFLINE-AB12CD", "#AB12CD"},
        {"12345678", "#12345678"},
        {"#77", "#77"},
        {"665f00000000000000000001", "#000001"},
        {"   ", "-"},
        {std::nullopt, "-"},
        {"  ORD-9-1-5 ", "#5"},
    };
    for (const FormatCase &c : cases)
        EXPECT_EQ(formatDisplayOrderId(c.in), QString::fromUtf8(c.out))
            << c.in.value_or("(none)").toStdString();
}

// The text is trimmed first and then cut to 15 characters: "Terrace-Window-" is exactly that long.
// "Garden Table 15" also has 15 and so stays whole, which pins the limit.
TEST(ShortForms, TableNumber)
{
    const std::vector<FormatCase> cases = {
        {"  Terrace-Window-Table-9 ", "Terrace-Window-"},
        {"Garden Table 15", "Garden Table 15"},
        {"  T4  ", "T4"},
        {" ", "-"},
        {std::nullopt, "-"},
    };
    for (const FormatCase &c : cases)
        EXPECT_EQ(formatTableNumber(c.in), QString::fromUtf8(c.out)) << c.in.value_or("(none)").toStdString();
}

// Keeps the first word, splitting at tabs and at runs of spaces. "admin" is replaced only when it
// is the entire trimmed name, in any case, so a longer word that begins with it is kept.
TEST(ShortForms, CustomerName)
{
    const std::vector<FormatCase> cases = {
        {"Admin", "POS"},
        {" ADMIN ", "POS"},
        {"   Asha  Rao", "Asha"},
        {"Vikram\tShah", "Vikram"},
        {"", "POS"},
        {std::nullopt, "POS"},
        {"Administrator", "Administrator"},
    };
    for (const FormatCase &c : cases)
        EXPECT_EQ(formatCustomerName(c.in), QString::fromUtf8(c.out))
            << c.in.value_or("(none)").toStdString();
}

} // namespace
