// Dishes, categories, cart lines, tables, staff accounts and the guest's table and menu records.

#include <gtest/gtest.h>

#include "core/models/json_read.h"
#include "core/models/request_model/table/create_table_request.h"
#include "core/models/request_model/users/user_menu_request.h"
#include "core/models/response_model/menu/menu_cart_item.h"
#include "core/models/response_model/menu/menu_response.h"
#include "core/models/response_model/table/create_table_response.h"
#include "core/models/response_model/table/update_table_response.h"
#include "core/models/response_model/user_order/full_menu_response.h"
#include "core/models/response_model/user_order/user_menu_response.h"
#include "core/models/response_model/waiter/waiter_model.h"

#include <QSet>

namespace
{

// Reads short JSON texts into records and checks which defaults fill absent keys, which unexpected
// kinds of value are converted and which throw JsonReadError. Dishes and menu pages are also
// written and read again, to show that nothing is lost on the way. Request records go one way
// only: they are filled in code and compared as dumped text, which fixes key order and tells a
// null key from one left out. No test depends on another.
TEST(MenuItem, CategoryGivenAsIdentifierIsKeptAsObject)
{
    const auto dish = MenuItem::fromJson(Json::parse(R"({"categoryId":"c1"})"));
    ASSERT_TRUE(dish.categoryId.has_value());
    EXPECT_EQ(dish.categoryId->id, QStringLiteral("c1"));
    EXPECT_FALSE(dish.categoryId->name.has_value());

    // Writing gives the object form with null for each unknown key, even though the identifier
    // came as plain text. The reader therefore has to accept both forms.
    const Json written = dish.toJson();
    EXPECT_EQ(written["categoryId"].dump(),
              R"({"_id":"c1","name":null,"createdAt":null,"updatedAt":null,"__v":null,"imageUrl":null,)"
              R"("isActive":null,"menuItemCount":null,"restaurantId":null})");
    const auto again = MenuItem::fromJson(written);
    EXPECT_EQ(again.categoryId, dish.categoryId);
    // Categories compare by identifier alone, so the dumped texts are compared as well to catch a
    // change in the other fields.
    EXPECT_EQ(again.toJson().dump(), written.dump());
}

TEST(MenuItem, FractionalRatingReadsEverywhereADishIsRead)
{
    const auto dish = MenuItem::fromJson(Json::parse(R"({"averageRating":4.5})"));
    EXPECT_EQ(dish.averageRating, 4.5);
    // A whole rating is written with a decimal point because the field holds a double.
    EXPECT_EQ(MenuItem::fromJson(Json::parse(R"({"averageRating":4})")).toJson()["averageRating"].dump(),
              "4.0");

    // The menu page, and the complete menu kept as one page, stay readable with such a dish.
    const auto page =
        MenuResponse::fromJson(Json::parse(R"({"menuItems":[{"_id":"a","averageRating":4.5},{"_id":"b"}],)"
                                           R"("page":1,"limit":2,"totalItems":2,"totalPages":1})"));
    ASSERT_EQ(page.menuItems.size(), 2);
    // The page goes through its own JSON form here, so a fractional rating has to survive both
    // writing and reading.
    const auto kept = MenuResponse::fromJson(page.toJson());
    EXPECT_EQ(kept.menuItems[0].averageRating, 4.5);
    EXPECT_EQ(kept, page);
}

// A missing or null food type counts as veg. Other spellings match neither kind: "Veg" makes both
// isVeg and isNonVeg false, so one can't be taken as the opposite of the other.
TEST(MenuItem, FoodTypeDefaultsToVegAndComparesExactly)
{
    struct Case {
        const char *json;
        bool veg, nonVeg;
    };
    const Case cases[] = {
        {R"({})", true, false},
        {R"({"foodType":null})", true, false},
        {R"({"foodType":"non_veg"})", false, true},
        {R"({"foodType":"Veg"})", false, false},
        {R"({"foodType":"NON_VEG"})", false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.json);
        const auto dish = MenuItem::fromJson(Json::parse(c.json));
        EXPECT_EQ(dish.isVeg(), c.veg);
        EXPECT_EQ(dish.isNonVeg(), c.nonVeg);
    }
    // The default is stored in the record and written out, not just assumed when asked.
    EXPECT_EQ(MenuItem::fromJson(Json::parse("{}")).toJson()["foodType"], "veg");
}

TEST(MenuItem, ListsAndPricesReadTheirOwnWay)
{
    const auto dish =
        MenuItem::fromJson(Json::parse(R"({"variants":[{"price":120}],"imageUrls":["/a.png",42]})"));
    EXPECT_EQ(dish.variants.at(0).price, 120.0);
    // A number among the image addresses is turned into its text, so 42 becomes "42" and the list
    // still reads.
    EXPECT_EQ(dish.imageUrls, (QList<QString>{QStringLiteral("/a.png"), QStringLiteral("42")}));
    EXPECT_TRUE(MenuItem::fromJson(Json::parse("{}")).variants.isEmpty());

    const auto empty = MenuResponse::fromJson(Json::parse("{}"));
    EXPECT_TRUE(empty.menuItems.isEmpty());
    // Absent paging numbers stay empty, while the absent list of dishes reads as an empty list.
    EXPECT_FALSE(empty.page.has_value());
    EXPECT_FALSE(empty.totalPages.has_value());
}

TEST(Category, SameIdentifierIsSameCategory)
{
    const auto a = Category::fromJson(Json::parse(R"({"_id":"c1","name":"Starters"})"));
    const auto b = Category::fromJson(Json::parse(R"({"_id":"c1","name":"Soups"})"));
    const auto c = Category::fromJson(Json::parse(R"({"_id":"c2","name":"Starters"})"));
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    // Two categories without an identifier are equal too, whatever their names.
    EXPECT_EQ(Category::fromJson(Json::parse(R"({"name":"x"})")),
              Category::fromJson(Json::parse(R"({"name":"y"})")));
    // Equal categories must hash alike, or the set could keep both. Here a and b fall together as
    // "c1" and c stays apart, which leaves 2 entries.
    EXPECT_EQ(qHash(a), qHash(b));
    EXPECT_EQ((QSet<Category>{a, b, c}).size(), 2);
}

TEST(CartMenuItem, WritesItsKeysInOrder)
{
    CartMenuItem line;
    line.id = QStringLiteral("m1");
    line.name = QStringLiteral("Paneer Tikka");
    // The middle value is the quantity description; left unset, it is written as null and not
    // dropped.
    line.variant = MenuVariants{QStringLiteral("Half"), std::nullopt, 120.0};
    line.imageUrls = {QStringLiteral("/a.png")};
    line.quantity = 2;
    line.price = 120;
    EXPECT_EQ(line.toJson().dump(),
              R"({"_id":"m1","name":"Paneer Tikka","description":null,"variant":{"label":"Half",)"
              R"("quantityDesc":null,"price":120.0},"imageUrls":["/a.png"],"quantity":2,"price":120.0,)"
              R"("preparationTime":0})");
}

// A single value becomes a list of one, with a number turned into text: 7 gives "7". An empty text
// gives an empty list, not a list holding one empty token.
TEST(TableModel, QrTokensComeAsListOrAsOneValue)
{
    struct Case {
        const char *json;
        QList<QString> tokens;
    };
    const Case cases[] = {
        {R"({"qrCode":["a","b"]})", {QStringLiteral("a"), QStringLiteral("b")}},
        {R"({"qrCode":"tok"})", {QStringLiteral("tok")}},
        {R"({"qrCode":""})", {}},
        {R"({"qrCode":7})", {QStringLiteral("7")}},
        {R"({"qrCode":null})", {}},
        {R"({})", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.json);
        const auto table = TableModel::fromJson(Json::parse(c.json));
        EXPECT_EQ(table.qrCode, c.tokens);
        // Whatever form was read, the tokens are written as a list, including when the key was
        // absent.
        EXPECT_TRUE(table.toJson()["qrCode"].is_array());
    }
}

TEST(TableModel, NumericTableNumberReadsAsItsText)
{
    EXPECT_EQ(TableModel::fromJson(Json::parse(R"({"tableNumber":12})")).tableNumber, QStringLiteral("12"));
    EXPECT_EQ(TableModel::fromJson(Json::parse(R"({"tableNumber":12})")).toJson()["tableNumber"], "12");
    // A number has an obvious text form and is accepted, but a boolean is refused.
    EXPECT_THROW(TableModel::fromJson(Json::parse(R"({"tableNumber":true})")), JsonReadError);
}

TEST(TableModel, WidensPriceAndWritesEmptyLists)
{
    const auto table = TableModel::fromJson(Json::parse(R"({"pricePerHour":50,"capacity":4})"));
    EXPECT_EQ(table.pricePerHour, 50.0);
    EXPECT_EQ(table.capacity, 4);
    const Json written = table.toJson();
    // Lists missing from the input are written as [], not as null.
    EXPECT_EQ(written["amenities"].dump(), "[]");
    EXPECT_EQ(written["qrCodeUrls"].dump(), "[]");
}

TEST(TableAnswers, CreateAndUpdateHoldTheTable)
{
    const Json answer = Json::parse(R"({"table":{"_id":"t1","tableNumber":"T1"}})");
    EXPECT_EQ(CreateTableResponse::fromJson(answer).table->id, QStringLiteral("t1"));
    EXPECT_EQ(UpdateTableResponse::fromJson(answer).table->tableNumber, QStringLiteral("T1"));
    EXPECT_EQ(UpdateTableResponse::fromJson(answer).toJson()["table"]["_id"], "t1");
}

// Empty tokens and an unset price are left out, while an unset location, status or list of
// amenities is written as null.
TEST(CreateTableRequest, LeavesOutEmptyTokensAndMissingPrice)
{
    CreateTableRequest request;
    request.tableNumber = QStringLiteral("T1");
    request.capacity = 4;
    EXPECT_EQ(request.toJson().dump(),
              R"({"tableNumber":"T1","location":null,"status":null,"capacity":4,"amenities":null})");

    request.qrCode = {QStringLiteral("tok")};
    request.pricePerHour = 50;
    // A list that is set but empty is written as [], which differs from the null of an unset one.
    request.amenities = QList<QString>{};
    EXPECT_EQ(request.toJson().dump(),
              R"({"tableNumber":"T1","qrCode":["tok"],"location":null,"status":null,)"
              R"("capacity":4,"pricePerHour":50.0,"amenities":[]})");
}

TEST(WaiterModel, EmptyAccountReadsWithDefaults)
{
    const auto waiter = WaiterModel::fromJson(Json::parse("{}"));
    EXPECT_EQ(waiter.id, QString());
    EXPECT_EQ(waiter.username, QString());
    EXPECT_EQ(waiter.mobile, QString());
    EXPECT_EQ(waiter.role, QStringLiteral("waiter"));
    EXPECT_EQ(waiter.permissions, UserPermissions{});
    EXPECT_FALSE(waiter.createdAt.has_value());
    EXPECT_EQ(WaiterModel::fromJson(Json::parse(R"({"role":"manager"})")).role, QStringLiteral("manager"));
}

// The same bad date leaves a staff account's field empty but makes a table throw, so the two
// readers can't share one strict rule for dates.
TEST(WaiterModel, DateThatIsNoDateIsLeftEmpty)
{
    EXPECT_FALSE(WaiterModel::fromJson(Json::parse(R"({"createdAt":"soon"})")).createdAt.has_value());
    EXPECT_THROW(TableModel::fromJson(Json::parse(R"({"createdAt":"soon"})")), JsonReadError);
}

TEST(GuestTable, TokensAreTextsWhateverTheirKind)
{
    const auto info = QrInfoResponse::fromJson(Json::parse(R"({"table":{"qrCode":[1,"a"]}})"));
    EXPECT_EQ(info.table->qrCode, (QList<QString>{QStringLiteral("1"), QStringLiteral("a")}));
    EXPECT_EQ(QrInfoResponse::fromJson(Json::parse(R"({"table":{"qrCode":"t"}})")).table->qrCode,
              QList<QString>{QStringLiteral("t")});
    EXPECT_TRUE(QrInfoResponse::fromJson(Json::parse(R"({"table":{"qrCode":""}})")).table->qrCode.isEmpty());
    EXPECT_FALSE(QrInfoResponse::fromJson(Json::parse(R"({"table":{}})")).table->restaurant.has_value());
}

// A charge remembers whether it came as a whole number or a decimal, so 5 stays an integer beside
// 2.5.
TEST(GuestPaymentSettings, ChargeValueKeepsItsKind)
{
    const auto info = QrInfoResponse::fromJson(
        Json::parse(R"({"paymentSettings":{"charges":[{"value":5},{"value":2.5}]}})"));
    const auto &charges = info.paymentSettings->charges;
    EXPECT_TRUE(charges[0].value->isInteger());
    EXPECT_EQ(charges[1].value, JsonNumber(2.5));
    const auto bare = QrInfoResponse::fromJson(Json::parse("{}"));
    EXPECT_FALSE(bare.paymentSettings.has_value());
    EXPECT_FALSE(bare.availability.has_value());
    // An empty object still gives an availability record, with its flag unset; only a missing key
    // leaves the record itself empty.
    EXPECT_FALSE(QrInfoResponse::fromJson(Json::parse(R"({"availability":{}})"))
                     .availability->isAvailable.has_value());
}

// The restaurant's key is written even when unset, as null; the others appear only once they have
// a value. Their order is fixed by the writer: the category is set after the page but written
// before it.
TEST(UserMenuRequest, WritesOnlyWhatIsSet)
{
    UserMenuRequest request;
    request.restaurantId = QStringLiteral("r1");
    EXPECT_EQ(request.toJson().dump(), R"({"restaurantId":"r1"})");
    request.page = 1;
    request.limit = 30;
    EXPECT_EQ(request.toJson().dump(), R"({"restaurantId":"r1","page":1,"limit":30})");
    request.categoryId = QStringLiteral("c1");
    request.query = QStringLiteral("tikka");
    // False is a set value, so the key is written.
    request.isCategoryListRequired = false;
    EXPECT_EQ(request.toJson().dump(), R"({"restaurantId":"r1","categoryId":"c1","page":1,"limit":30,)"
                                       R"("query":"tikka","isCategoryListRequired":false})");
    EXPECT_EQ(UserMenuRequest{}.toJson().dump(), R"({"restaurantId":null})");
}

TEST(GuestMenu, MissingChipsAndForeignPagingKeys)
{
    EXPECT_TRUE(UserMenuResponse::fromJson(Json::parse(R"({"data":[]})")).categoryList.isEmpty());
    // Only the known paging keys survive: "total" is dropped, "totalOrders" is kept, and the
    // absent limit is written as null.
    const auto full = GetFullMenuResponse::fromJson(
        Json::parse(R"({"success":true,"pagination":{"page":2,"total":9,"totalOrders":40}})"));
    EXPECT_EQ(full.pagination->toJson().dump(),
              R"({"page":2,"limit":null,"totalOrders":40,"totalPages":null})");
}

} // namespace
