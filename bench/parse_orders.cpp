// Reading one order-list answer of 1,000 orders into records: from the answer's text (budget: 20 ms on
// one core), and from already decoded JSON.

#include <benchmark/benchmark.h>
#include <string>

#include "core/models/json_document.h"
#include "core/models/response_model/admin_order/admin_order_response.h"

namespace
{

// Builds one order-list answer as text and measures how long it takes to become an
// AdminOrderResponse by three routes: through a JsonDocument, through a freshly decoded Json tree,
// and from a tree decoded beforehand. The text is made before each timing loop, so its cost stays
// out of the figures. All three routes end in AdminOrderResponse::fromJson, so the differences
// between them come from the form the JSON is in when it gets there.
std::string orderPageText(int orders)
{
    // Starts as an explicit array so that zero orders would still give an empty list instead of
    // null.
    Json data = Json::array();
    for (int i = 0; i < orders; ++i) {
        // The 19-character prefix and a five-digit number make a 24-character id: order 0 ends in
        // 10000, order 999 in 10999. The length stays the same up to 90,000 orders.
        const std::string id = std::string("66a1b2c3d4e5f607182").append(std::to_string(10000 + i));
        Json items = Json::array();
        // The three lines have quantities 1, 2 and 3, and only the last is a loyalty reward, so
        // both values of that flag are read.
        for (int line = 0; line < 3; ++line) {
            items.push_back({{"menuItemId",
                              {{"_id", std::string("m").append(std::to_string(line))},
                               {"name", "Masala Dosa"},
                               {"imageUrls", {"/uploads/menu/dosa.jpg"}}}},
                             {"quantity", line + 1},
                             {"priceAtOrderTime", 120.5},
                             {"isLoyaltyReward", line == 2},
                             {"_id", std::string(id).append("-").append(std::to_string(line))},
                             {"variantLabel", "Regular"},
                             {"name", "Masala Dosa"}});
        }
        // Orders differ only in their ids, the ids derived from them and the order number. The
        // charges add up: 5 % of 361.5 is 18.08 rounded, which gives the total of 379.58.
        data.push_back({
            {"_id", id},
            {"orderNumber", std::string("ORD-").append(std::to_string(100000 + i))},
            {"user", {{"name", "Asha Rao"}, {"mobile", "9812345678"}}},
            {"parentOrderId", nullptr},
            {"restaurantId", "66a1b2c3d4e5f60718290001"},
            {"tableId", {{"_id", "66a1b2c3d4e5f60718290002"}, {"tableNumber", "T4"}, {"location", "Hall"}}},
            {"items", items},
            {"specialInstructions", "Less spicy"},
            {"charges",
             {{"subTotal", 361.5},
              {"appliedCharges",
               {{{"name", "GST"}, {"type", "percentage"}, {"value", 5}, {"amount", 18.08}, {"_id", "c1"}}}},
              {"discount", 0},
              {"loyaltyDiscount", 0},
              {"grandTotal", 379.58}}},
            {"payment", {{"status", "pending"}, {"paidAmount", 0}, {"paidAt", nullptr}}},
            {"status", "preparing"},
            {"timeStamp",
             {{"confirmedAt", "2024-05-01T10:01:00.000Z"},
              {"readyAt", nullptr},
              {"deliveredAt", nullptr},
              {"cancelledAt", nullptr},
              {"_id", id + "-ts"},
              {"orderedAt", "2024-05-01T10:00:00.000Z"}}},
            {"invoiceId", nullptr},
            {"createdAt", "2024-05-01T10:00:00.000Z"},
            {"updatedAt", "2024-05-01T10:01:00.000Z"},
            {"__v", 0},
        });
    }
    // The limit and the total both equal the number of orders, so the answer describes itself as a
    // single full page.
    const Json page = {
        {"success", true},
        {"message", "Orders fetched"},
        {"data", data},
        {"pagination", {{"page", 1}, {"limit", orders}, {"totalOrders", orders}, {"totalPages", 1}}}};
    return page.dump();
}

// As the REST client does: the answer's text parsed into a document, the records read from it.
void ParseOrdersFromText(benchmark::State &state)
{
    state.SetLabel("budget 20 ms");
    const std::string text = orderPageText(1000);
    for (auto _ : state) {
        // Held in a local so that the document outlives the reading of its root. Both it and the
        // page are destroyed at the end of each pass, so freeing them is timed too.
        const auto document = JsonDocument::parse(text);
        AdminOrderResponse page = AdminOrderResponse::fromJson(document->root());
        benchmark::DoNotOptimize(page);
    }
    // The product is unsigned because of size(), hence the cast to the signed count the library
    // takes.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(ParseOrdersFromText)->Unit(benchmark::kMillisecond);

// The text decoded into a Json tree first, for comparison only: the program reads records straight from the
// parsed text (ParseOrdersFromText), so the budget applies there.
void DecodeThenReadOrders(benchmark::State &state)
{
    state.SetLabel("comparison only; the program's path is ParseOrdersFromText");
    const std::string text = orderPageText(1000);
    for (auto _ : state) {
        // The decoded tree is a temporary, freed at the end of this statement, so its release is
        // part of the time as well.
        AdminOrderResponse page = AdminOrderResponse::fromJson(Json::parse(text));
        benchmark::DoNotOptimize(page);
    }
}
BENCHMARK(DecodeThenReadOrders)->Unit(benchmark::kMillisecond);

// Times the reading step alone; set beside DecodeThenReadOrders, it shows roughly what building
// and freeing the tree costs.
void ReadOrdersFromDecodedJson(benchmark::State &state)
{
    state.SetLabel("budget 20 ms");
    // Decoded once and const, so every pass reads the same unchanged tree.
    const Json decoded = Json::parse(orderPageText(1000));
    for (auto _ : state) {
        AdminOrderResponse page = AdminOrderResponse::fromJson(decoded);
        benchmark::DoNotOptimize(page);
    }
}
BENCHMARK(ReadOrdersFromDecodedJson)->Unit(benchmark::kMillisecond);

} // namespace
