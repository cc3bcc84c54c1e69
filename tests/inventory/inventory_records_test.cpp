// The stock records in their three forms: the local map written back with its exact keys and order, the
// server's answers and the request bodies, and the maps that are refused.

#include "core/models/inventory/inventory_item.h"
#include "core/models/inventory/inventory_txn.h"
#include "core/models/json_read.h"
#include "core/utils/clock.h"
#include "support/read_both_ways.h"

#include <gtest/gtest.h>

namespace
{

// Built from a local date and time, so 09:00 becomes 1772681400000 only in a zone at UTC+5:30. The
// expected texts and millisecond values below rest on that zone.
const QDateTime kNow(QDate(2026, 3, 5), QTime(9, 0)); // 1772681400000 ms in India

// Fixes the program's clock at kNow for the length of a test, so a date that a reader fills in by
// itself can be compared with a written constant.
class InventoryRecords : public testing::Test
{
protected:
    void SetUp() override
    {
        AppClock::setNow([] { return kNow; });
    }
    // The replaced clock belongs to AppClock, not to the fixture, so it has to be taken back here
    // or the fixed time would outlive the test.
    void TearDown() override { AppClock::setNow({}); }
};

// One conversion to check: `input` is parsed, passed through `readWrite`, and compared with
// `written`. The name becomes part of the test's name, so it has to be unique in its suite and
// made of letters, digits or underscores.
struct FormCase {
    const char *name;
    std::function<Json(JsonView)> readWrite;
    const char *input;
    const char *written;
};

class InventoryForms : public InventoryRecords, public testing::WithParamInterface<FormCase>
{
};

// The results are compared as dumped text, not as values, so a whole number written as 5 instead
// of 5.0 fails too. The expected text is parsed and dumped first, which removes the line breaks
// and indentation of the raw strings.
TEST_P(InventoryForms, WritesTheExpectedKeysInOrder)
{
    const FormCase &c = GetParam();
    const Json input = Json::parse(c.input);
    EXPECT_EQ(c.readWrite(input).dump(), Json::parse(c.written).dump());
    expectSameReadFromText(c.readWrite, input);
}

// Reader and writer are both the local form, so a full map has to come back unchanged, and a
// sparse one shows the defaults the reader put in.
const auto itemLocal = [](JsonView json) { return InventoryItem::fromJson(json).toJson(); };
// Reads the server's form but writes the local one, which makes the translation visible: the id
// comes from clientId and not from _id, the one quantity 3 fills both currentQuantity and
// serverQuantity, and the state is synced even though the input says pending.
const auto itemServer = [](JsonView json) { return InventoryItem::fromServer(json).toJson(); };
// The request body for an item's details. It has no id, dates or sync state, and neither current
// nor server quantity, so sending it cannot overwrite stock.
const auto itemDetails = [](JsonView json) { return InventoryItem::fromJson(json).toApiDetails(); };
const auto txnLocal = [](JsonView json) { return InventoryTxn::fromJson(json).toJson(); };
// For createdAt the server form prefers clientCreatedAt, then the server's createdAt, then the
// present time. The seq 9 in the first server case is not taken over: the local map shows 0.
const auto txnServer = [](JsonView json) { return InventoryTxn::fromServer(json).toJson(); };
// The body sent for a movement. Local bookkeeping such as itemName, seq and syncStatus stays out,
// and the millisecond createdAt goes out as UTC text, 1772340330250 as 2026-03-01T04:45:30.250Z.
const auto txnApi = [](JsonView json) { return InventoryTxn::fromJson(json).toApi(); };

// Each value differs from the default the reader would use, and the two stock quantities differ
// from each other, so a field that is dropped or mixed up changes the output.
constexpr auto kFullItem =
    R"({"id":"dev-a","name":"Rice","category":"Grains","unit":"kg","currentQuantity":7.5,"serverQuantity":10.0,
        "minimumQuantity":2.0,"costPrice":55.5,"isActive":false,"createdAt":"2026-03-01T10:15:30.250",
        "updatedAt":"2026-03-02T08:00:00.000","syncStatus":"pending"})";
// A movement keeps its times as milliseconds, unlike an item, whose local map holds local date
// text. The conflict fields have their default values here; a server case below carries them set.
constexpr auto kFullTxn =
    R"({"id":"t1","inventoryItemId":"i1","itemName":"Rice","type":"WASTAGE","quantity":0.25,"unit":"kg",
        "previousQuantity":5.0,"newQuantity":4.75,"reason":"Spilled","createdAt":1772340330250,
        "updatedAt":1772340330250,"syncStatus":"pending","deviceId":"dev-x","seq":7,"conflict":false,
        "conflictNote":null})";

// The cases go from complete to sparse input. Missing item dates become the fixed present, while
// missing dates in a local movement become 0. An unreadable date, a null isActive and the wrongly
// cased "Pending" fall back to defaults without an error. Server times are shifted to local ones:
// 04:45Z is written as 10:15. A movement without updatedAt takes its creation time. An empty
// reason is left out of the request, but a missing deviceId is sent as null.
INSTANTIATE_TEST_SUITE_P(
    Stock, InventoryForms,
    testing::Values(
        FormCase{"ItemLocalRoundTrip", itemLocal, kFullItem, kFullItem},
        FormCase{"ItemLocalDefaults", itemLocal, R"({"id":"x"})",
                 R"({"id":"x","name":"","category":"General","unit":"piece","currentQuantity":0.0,
                     "serverQuantity":0.0,"minimumQuantity":0.0,"costPrice":null,"isActive":true,
                     "createdAt":"2026-03-05T09:00:00.000","updatedAt":"2026-03-05T09:00:00.000",
                     "syncStatus":"synced"})"},
        FormCase{
            "ItemLocalLenientValues", itemLocal,
            R"({"id":"x","currentQuantity":5,"isActive":null,"createdAt":"yesterday","syncStatus":"Pending"})",
            R"({"id":"x","name":"","category":"General","unit":"piece","currentQuantity":5.0,
                     "serverQuantity":0.0,"minimumQuantity":0.0,"costPrice":null,"isActive":true,
                     "createdAt":"2026-03-05T09:00:00.000","updatedAt":"2026-03-05T09:00:00.000",
                     "syncStatus":"synced"})"},
        FormCase{"ItemServer", itemServer,
                 R"({"_id":"srv","clientId":"c1","name":"Milk","unit":"litre","currentQuantity":3,
                     "minimumQuantity":1,"createdAt":"2026-03-01T04:45:00.000Z","syncStatus":"pending"})",
                 R"({"id":"c1","name":"Milk","category":"General","unit":"litre","currentQuantity":3.0,
                     "serverQuantity":3.0,"minimumQuantity":1.0,"costPrice":null,"isActive":true,
                     "createdAt":"2026-03-01T10:15:00.000","updatedAt":"2026-03-05T09:00:00.000",
                     "syncStatus":"synced"})"},
        FormCase{"ItemDetails", itemDetails, kFullItem,
                 R"({"name":"Rice","category":"Grains","unit":"kg","minimumQuantity":2.0,"costPrice":55.5,
                     "isActive":false})"},
        FormCase{"TxnLocalRoundTrip", txnLocal, kFullTxn, kFullTxn},
        FormCase{"TxnLocalDefaults", txnLocal, R"({"id":"t","inventoryItemId":"i","type":"stock_in"})",
                 R"({"id":"t","inventoryItemId":"i","itemName":"","type":"ADJUSTMENT","quantity":0.0,
                     "unit":"piece","previousQuantity":0.0,"newQuantity":0.0,"reason":null,"createdAt":0,
                     "updatedAt":0,"syncStatus":"synced","deviceId":null,"seq":0,"conflict":false,
                     "conflictNote":null})"},
        FormCase{"TxnServerTakesClientCreatedAt", txnServer,
                 R"({"clientId":"t","itemClientId":"i","type":"STOCK_IN","quantity":2,
                     "clientCreatedAt":"2026-03-01T04:45:30.250Z","createdAt":"2026-03-01T05:00:00Z",
                     "updatedAt":"2026-03-01T06:00:00Z","conflict":true,"conflictNote":"n","seq":9})",
                 R"({"id":"t","inventoryItemId":"i","itemName":"","type":"STOCK_IN","quantity":2.0,
                     "unit":"piece","previousQuantity":0.0,"newQuantity":0.0,"reason":null,
                     "createdAt":1772340330250,"updatedAt":1772344800000,"syncStatus":"synced",
                     "deviceId":null,"seq":0,"conflict":true,"conflictNote":"n"})"},
        FormCase{"TxnServerFallsBackToServerCreatedAt", txnServer,
                 R"({"clientId":"t","itemClientId":"i","createdAt":"2026-03-01T05:00:00Z"})",
                 R"({"id":"t","inventoryItemId":"i","itemName":"","type":"ADJUSTMENT","quantity":0.0,
                     "unit":"piece","previousQuantity":0.0,"newQuantity":0.0,"reason":null,
                     "createdAt":1772341200000,"updatedAt":1772341200000,"syncStatus":"synced",
                     "deviceId":null,"seq":0,"conflict":false,"conflictNote":null})"},
        FormCase{"TxnServerWithoutDatesIsReadNow", txnServer,
                 R"({"clientId":"t","itemClientId":"i","clientCreatedAt":"soon"})",
                 R"({"id":"t","inventoryItemId":"i","itemName":"","type":"ADJUSTMENT","quantity":0.0,
                     "unit":"piece","previousQuantity":0.0,"newQuantity":0.0,"reason":null,
                     "createdAt":1772681400000,"updatedAt":1772681400000,"syncStatus":"synced",
                     "deviceId":null,"seq":0,"conflict":false,"conflictNote":null})"},
        FormCase{"TxnApi", txnApi, kFullTxn,
                 R"({"clientId":"t1","itemClientId":"i1","type":"WASTAGE","quantity":0.25,"unit":"kg",
                     "previousQuantity":5.0,"newQuantity":4.75,"reason":"Spilled","deviceId":"dev-x",
                     "clientCreatedAt":"2026-03-01T04:45:30.250Z"})"},
        FormCase{"TxnApiLeavesOutAnEmptyReason", txnApi,
                 R"({"id":"t1","inventoryItemId":"i1","type":"STOCK_OUT","quantity":1,"reason":"",
                     "createdAt":0})",
                 R"({"clientId":"t1","itemClientId":"i1","type":"STOCK_OUT","quantity":1.0,"unit":"piece",
                     "previousQuantity":0.0,"newQuantity":0.0,"deviceId":null,
                     "clientCreatedAt":"1970-01-01T00:00:00.000Z"})"}),
    [](const auto &info) { return std::string(info.param.name); });

// Has no expected output, because the reader is meant to throw before anything is written.
struct RefusedCase {
    const char *name;
    std::function<Json(JsonView)> readWrite;
    const char *input;
};

class InventoryRefusals : public InventoryRecords, public testing::WithParamInterface<RefusedCase>
{
};

// Both ways of reading have to refuse the input; the exact exception type is checked on the parsed
// document.
TEST_P(InventoryRefusals, ThrowOneReadError)
{
    const RefusedCase &c = GetParam();
    EXPECT_THROW(c.readWrite(Json::parse(c.input)), JsonReadError);
    expectSameReadFromText(c.readWrite, Json::parse(c.input));
}

// What is refused is a missing or wrongly typed id or item link, a quantity given as text, and a
// fractional seq. The server item does have an "id", but that form needs clientId, so it is
// refused as well.
INSTANTIATE_TEST_SUITE_P(
    Stock, InventoryRefusals,
    testing::Values(
        RefusedCase{"ItemWithoutId", itemLocal, R"({"name":"Rice"})"},
        RefusedCase{"ItemWithNumericId", itemLocal, R"({"id":5})"},
        RefusedCase{"ServerItemWithoutClientId", itemServer, R"({"id":"x","name":"Rice"})"},
        RefusedCase{"ItemWithTextQuantity", itemLocal, R"({"id":"x","currentQuantity":"5"})"},
        RefusedCase{"TxnWithoutItem", txnLocal, R"({"id":"t"})"},
        RefusedCase{"ServerTxnWithNumericItem", txnServer, R"({"clientId":"t","itemClientId":3})"},
        RefusedCase{"TxnWithFractionalSeq", txnLocal, R"({"id":"t","inventoryItemId":"i","seq":1.5})"}),
    [](const auto &info) { return std::string(info.param.name); });

// The sign is the direction a movement gives the stock: 1 adds, -1 takes away, and 0 marks an
// adjustment, which has no fixed direction.
TEST_F(InventoryRecords, MovementTypesMatchTheirApiValuesExactly)
{
    const std::vector<std::tuple<InventoryTxnType, const char *, int>> types{
        {InventoryTxnType::stockIn, "STOCK_IN", 1},           {InventoryTxnType::stockOut, "STOCK_OUT", -1},
        {InventoryTxnType::wastage, "WASTAGE", -1},           {InventoryTxnType::adjustment, "ADJUSTMENT", 0},
        {InventoryTxnType::openingStock, "OPENING_STOCK", 1},
    };
    for (const auto &[type, api, sign] : types) {
        EXPECT_EQ(InventoryTxnTypeX::apiValue(type), api);
        EXPECT_EQ(InventoryTxnTypeX::sign(type), sign);
        EXPECT_EQ(InventoryTxnTypeX::fromApi(api), type);
    }
    // Matching is case-sensitive, and unknown text does not raise an error: a type falls back to
    // adjustment and a sync state to synced.
    EXPECT_EQ(InventoryTxnTypeX::fromApi("stock_in"), InventoryTxnType::adjustment);
    EXPECT_EQ(inventorySyncStateFrom("failed"), InventorySyncState::failed);
    EXPECT_EQ(inventorySyncStateFrom("FAILED"), InventorySyncState::synced);
}

// Low and out never hold together in these cases. Stock equal to the minimum is already low (5 of
// 5), zero or less is out and no longer low, and a minimum of 0 leaves 3 in stock neither low nor
// out.
TEST_F(InventoryRecords, StockStatesOfAnItem)
{
    struct Case {
        double current;
        double minimum;
        bool low;
        bool out;
    };
    for (const Case &c : {Case{3, 5, true, false}, Case{5, 5, true, false}, Case{6, 5, false, false},
                          Case{0, 5, false, true}, Case{-1, 5, false, true}, Case{3, 0, false, false}}) {
        InventoryItem item;
        item.currentQuantity = c.current;
        item.minimumQuantity = c.minimum;
        EXPECT_EQ(item.isLowStock(), c.low) << c.current << " / " << c.minimum;
        EXPECT_EQ(item.isOutOfStock(), c.out) << c.current;
    }
}

} // namespace
