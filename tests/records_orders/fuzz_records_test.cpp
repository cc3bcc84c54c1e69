// Every family fed random, mutated and truncated JSON: a read either fails with a JsonReadError (or the
// text fails to parse) or gives a record whose JSON reads back to the same JSON. Never a crash or
// another kind of exception. Reading the same JSON from its text gives the same outcome.

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

#include "core/models/json_read.h"
#include "core/models/request_model/manual_billing/manual_billing_req.h"
#include "core/models/response_model/admin_order/admin_order_response.h"
#include "core/models/response_model/admin_order/create_invoice_response.h"
#include "core/models/response_model/admin_order/get_invoice_res.h"
#include "core/models/response_model/admin_order/order_count_response.h"
#include "core/models/response_model/invoice/user_invoice_details_response.h"
#include "core/models/response_model/invoice/user_invoices_response.h"
#include "core/models/response_model/manual_billing/manual_billing_res.h"
#include "core/models/response_model/payments/socket_payment_model.h"
#include "core/models/response_model/user_order/order_history_response.h"
#include "core/models/response_model/user_order/place_order_response.h"
#include "core/models/response_model/user_order/socket_order_model.h"
#include "core/models/response_model/user_order/socket_user_model.h"
#include "support/read_both_ways.h"
#include "tz_fixture.h"

namespace
{

// Ties a record type to its sample text and to a plain function pointer, so that unrelated record
// types can share one table and run through the same loops. The name is used only to label
// failures.
struct Family {
    const char *name;
    Json (*readWrite)(JsonView);
    const char *sample;
};

// Each instantiation has the signature of Family::readWrite, which lets it stand in the table.
// Nothing is caught here, so whatever fromJson throws reaches the caller, and feed sorts the
// exceptions.
template <class R> Json readWrite(JsonView json)
{
    return R::fromJson(json).toJson();
}

// Each sample must be readable by its own family, because SamplesReadAndReadBack expects no
// exception from it. Samples also decide how far MutatedSamples reaches: only places present in a
// sample become edit targets, so a field missing here is hit only when a random key happens to add
// it.
const Family kFamilies[] = {
    {"AdminOrderResponse", readWrite<AdminOrderResponse>,
     R"({"success":true,"message":"ok","data":[{"_id":"o1","user":{"name":"A","mobile":"9"},
        "tableId":{"_id":"t","tableNumber":"4","location":"x"},"items":[{"menuItemId":{"_id":"m","imageUrls":["u"]},
        "quantity":2,"priceAtOrderTime":20,"isLoyaltyReward":true}],"charges":{"subTotal":1,"appliedCharges":
        [{"value":5,"amount":1}]},"payment":{"paidAt":1},"status":"done","timeStamp":{"orderedAt":
        "2024-05-01T10:00:00Z","confirmedAt":{}},"createdAt":"2024-05-01T10:00:00Z","__v":0}],
        "pagination":{"page":1,"limit":2,"totalOrders":3,"totalPages":4}})"},
    {"SingleOrderResponse", readWrite<SingleOrderResponse>,
     R"({"success":false,"data":{"_id":"o1","items":[]}})"},
    {"OrderCountResponse", readWrite<OrderCountResponse>,
     R"({"restaurantId":"r","counts":{"pending":1,"ready":2}})"},
    {"CreateInvoicesResponse", readWrite<CreateInvoicesResponse>,
     R"({"message":"m","invoice":{"tableId":"t","user":{"name":"A"},"items":[{"quantity":2.5,"total":3}],
        "charges":{"appliedCharges":[{"value":5.5}]},"payment":{"paidAt":"x"},"_id":"i","invoiceNumber":"N",
        "createdAt":"2024-05-01T10:00:00Z","__v":1}})"},
    {"GetInvoicesResponce", readWrite<GetInvoicesResponce>,
     R"({"data":[{"user":{"userId":"u"},"charges":{"taxes":[{"percentage":2.5}],"serviceCharge":1},
        "payment":{"paidAt":"2024-05-01T09:00:00Z"},"items":[{"quantity":1}],"__v":0}],"pagination":{"page":1.0}})"},
    {"ManualBillingRequest", readWrite<ManualBillingRequest>,
     R"({"user":{"name":"A"},"tableId":"t","items":[{"menuItemId":"m","quantity":1,"variantLabel":"v"}],
        "discount":1,"paymentMethod":"UPI","customCharges":[{"name":"GST","value":5,"isActive":true}],
        "idempotencyKey":"k","clientCreatedAt":"2024-05-01T10:00:00.000"})"},
    {"ManualBillingResponce", readWrite<ManualBillingResponce>,
     R"({"success":true,"loyaltyWarning":"w","order":{"parentOrderId":{},"items":[{"quantity":1}],
        "charges":{"taxes":[{"percentage":5,"amount":1.5}]},"payment":{"method":"cash"},"status":"completed",
        "timeStamp":{"orderedAt":"2024-05-01T10:00:00Z","deliveredAt":"2024-05-01T10:00:00"},"createdAt":
        "2024-05-01T10:00:00Z"},"invoice":{"items":[{"isLoyaltyReward":true}],"invoiceNumber":"N"}})"},
    {"UserInfo", readWrite<UserInfo>, R"({"name":"A","mobile":"9"})"},
    {"OrderHistoryResponse", readWrite<OrderHistoryResponse>,
     R"({"orders":[{"status":"done","restaurantId":{"_id":"r","latitude":1,"status":true,"createdAt":
        "2024-05-01T10:00:00Z"},"items":[{"quantity":2.0}],"charges":{"appliedCharges":[{"value":1}]},
        "timeStamp":{"orderedAt":"2024-05-01T10:00:00Z"}}],"page":1,"total":3})"},
    {"PlaceOrderResponse", readWrite<PlaceOrderResponse>,
     R"({"success":true,"order":{"items":[{"quantity":1}],"status":"x","charges":{"subTotal":1}}})"},
    {"UserInvoicesResponse", readWrite<UserInvoicesResponse>,
     R"({"data":[{"invoiceDate":"2024-05-01T10:00:00Z","items":[{"imageUrls":["a"],"quantity":1.5}],
        "charges":{"appliedCharges":[{"type":"percentage","value":5},{"type":"amount","name":"Service",
        "amount":2}]},"totalAmount":3}],"pagination":{"page":2.0}})"},
    {"UserInvoiceDetailsResponse", readWrite<UserInvoiceDetailsResponse>,
     R"({"data":{"customer":{"name":"A"},"restaurant":{"_id":"r","operatingHours":{"schedule":[{"day":"Monday"}]}},
        "table":{"tableId":"t"},"items":[{"total":1}],"charges":{"taxes":[{"percentage":1}]},"payment":{}}})"},
    {"SocketOrderModel", readWrite<SocketOrderModel>,
     R"({"orderId":"o","tableId":{"tableName":"P","_id":"t"},"items":[{"quantity":1,"isLoyaltyReward":true}],
        "totalAmount":1})"},
    {"SocketUserOrderStatus", readWrite<SocketUserOrderStatus>,
     R"({"status":"ready","tableNumber":"4","timestamp":"2024-05-01T10:00:00Z"})"},
    {"PaymentStatusUpdatedSocketModel", readWrite<PaymentStatusUpdatedSocketModel>,
     R"({"status":"verified","verifiedAt":"2024-05-01T10:00:00Z"})"},
};

class RandomJson
{
public:
    // The seed fixes the sequence of draws, so a failing run can be repeated with the same
    // standard library. Adding or reordering draws changes every later value.
    explicit RandomJson(unsigned seed) : m_random(seed) {}

    // Gives an index from 0 to n - 1. The distribution includes both ends, hence the subtraction.
    // n must be at least 1, since 0 - 1 wraps round to the largest std::size_t.
    std::size_t below(std::size_t n)
    {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(m_random);
    }

    // depth is the number of container levels still allowed. Above zero the draw covers 0 to 10,
    // so arrays (9) and objects (10) are possible; at zero it stops at 8 and the result is a
    // scalar. Every nested call passes depth - 1, which ends the recursion: value(2) has at most
    // two containers around a scalar.
    Json value(int depth = 2)
    {
        // Mixes text a reader may treat specially, such as dates, numbers written as text and
        // charge types, with an impossible date and the empty string. The last entry must stay
        // valid UTF-8, because dump() throws on a malformed sequence and feed dumps its input.
        static const char *const texts[] = {"",
                                            "x",
                                            "2024-05-01T10:00:00Z",
                                            "2024-05-01",
                                            "12",
                                            "2.5",
                                            "2024-13-45T99:00:00",
                                            "percentage",
                                            "amount",
                                            "Service",
                                            "done",
                                            "canceled",
                                            "true",
                                            "\xc3\xa9t\xc3\xa9"};
        switch (below(depth > 0 ? 11 : 9)) {
        case 0:
            return nullptr;
        case 1:
            return below(2) == 0;
        case 2:
            // The cast comes before the subtraction, as an unsigned result would wrap below zero.
            // The range is -100 to 99.
            return static_cast<std::int64_t>(below(200)) - 100;
        case 3:
            // The largest unsigned 64-bit value, which does not fit a signed 64-bit integer.
            return std::uint64_t{18446744073709551615ULL};
        case 4:
            // A whole number held as floating point, so it dumps as 2.0 and not as 2.
            return 2.0;
        case 5:
            // Truncating gives -2 and rounding gives -3, so the two conversions can be told apart.
            return -2.9;
        case 6:
            // Far beyond every integer type yet still finite, so it is dumped as a number; an
            // infinity would be dumped as null.
            return 1e300;
        case 7:
        // Two case labels share this branch, which makes text twice as likely as any other single
        // kind.
        case 8:
            return texts[below(std::size(texts))];
        case 9: {
            Json array = Json::array();
            // below(4) is drawn once, before the loop, so the array has 0 to 3 elements and is
            // empty about one time in four.
            for (std::size_t i = below(4); i > 0; --i)
                array.push_back(value(depth - 1));
            return array;
        }
        default: {
            Json object = Json::object();
            // A key drawn twice overwrites the earlier member, so the object may end up with fewer
            // members than the loop has rounds.
            for (std::size_t i = below(4); i > 0; --i)
                object[key()] = value(depth - 1);
            return object;
        }
        }
    }

    std::string key()
    {
        // These names all occur in the samples, so random objects land on fields that some record
        // has, where wholly random names would mostly miss them.
        static const char *const keys[] = {"_id",   "name",           "quantity", "type",       "amount",
                                           "value", "tableNumber",    "tableId",  "status",     "items",
                                           "table", "appliedCharges", "taxes",    "createdAt",  "orderedAt",
                                           "user",  "charges",        "data",     "restaurant", "__v"};
        return keys[below(std::size(keys))];
    }

private:
    std::mt19937 m_random;
};

// Lists the place of every value in the document, containers included, with a parent ahead of its
// children. For {"a":[1]} the result is the empty root pointer, /a and /a/0.
void collectPointers(const Json &json, const Json::json_pointer &at, std::vector<Json::json_pointer> &out)
{
    out.push_back(at);
    if (json.is_object()) {
        for (const auto &[key, child] : json.items())
            collectPointers(child, at / key, out);
    } else if (json.is_array()) {
        for (std::size_t i = 0; i < json.size(); ++i)
            collectPointers(json[i], at / i, out);
    }
}

// Reads, and when the read succeeds checks that the written JSON reads back to itself.
void feed(const Family &family, const Json &input)
{
    // Runs before the read below, so inputs that are rejected get compared as well as those that
    // succeed.
    expectSameReadFromText(family.readWrite, input);
    Json written;
    try {
        written = family.readWrite(input);
    } catch (const JsonReadError &) {
        // A rejected read is an allowed outcome. No record was made, so there is nothing to read
        // back.
        return;
    } catch (const std::exception &error) {
        ADD_FAILURE() << family.name << ": unexpected exception " << error.what() << " for " << input.dump();
        return;
    }
    // This second read has its own try block because the rule is stricter here: even a
    // JsonReadError is a failure, since a record must accept what it wrote itself.
    try {
        const Json again = family.readWrite(written);
        // Dumps are compared because Json equality treats 2 and 2.0 as equal, while their texts
        // differ. The input itself is not the yardstick, as a first read may normalise it; a page
        // given as 2.0, for example, can be written as 2.
        EXPECT_EQ(again.dump(), written.dump()) << family.name << " input " << input.dump();
    } catch (const std::exception &error) {
        ADD_FAILURE() << family.name << ": written JSON does not read back: " << error.what() << " for "
                      << written.dump();
    }
}

class FuzzRecords : public KolkataTime
{
};

TEST_F(FuzzRecords, SamplesReadAndReadBack)
{
    for (const Family &family : kFamilies) {
        SCOPED_TRACE(family.name);
        // Needed beside feed, which accepts a JsonReadError without complaint. Without this check
        // a broken sample would pass while testing almost nothing.
        EXPECT_NO_THROW(family.readWrite(Json::parse(family.sample)));
        feed(family, Json::parse(family.sample));
    }
}

TEST_F(FuzzRecords, MutatedSamples)
{
    // One generator serves all families in turn, so a change to one family's sample or to the
    // round count shifts the draws of the families after it.
    RandomJson random(20240501);
    for (const Family &family : kFamilies) {
        const Json sample = Json::parse(family.sample);
        std::vector<Json::json_pointer> pointers;
        // Collected from the untouched sample once per family; the pointers may therefore no
        // longer resolve in a copy that has been edited.
        collectPointers(sample, Json::json_pointer(), pointers);
        for (int round = 0; round < 400; ++round) {
            // Each round starts from a fresh copy, so damage stays at one to three edits and does
            // not pile up over the 400 rounds.
            Json mutated = sample;
            for (std::size_t edits = 1 + random.below(3); edits > 0; --edits) {
                const Json::json_pointer &at = pointers[random.below(pointers.size())];
                // An earlier edit in this round may have removed or replaced this place. The check
                // must precede operator[], which would create a missing member or throw on a path
                // that cannot be followed. A skipped edit still counts.
                if (!mutated.contains(at))
                    continue;
                Json &target = mutated[at];
                switch (random.below(3)) {
                case 0:
                    // May swap a scalar for a container or the reverse. When the root was picked,
                    // the whole document is replaced.
                    target = random.value();
                    break;
                case 1:
                    // An object keeps its other members and gains or overwrites one; any other
                    // value, an array included, becomes a scalar because of depth 0.
                    if (target.is_object())
                        target[random.key()] = random.value();
                    else
                        target = random.value(0);
                    break;
                default:
                    // The root has no parent and no last token, so it is left alone. Array
                    // elements are left alone too, which makes this edit do nothing for them. The
                    // target reference is dead after the erase and must not be used.
                    if (!at.empty() && mutated[at.parent_pointer()].is_object())
                        mutated[at.parent_pointer()].erase(at.back());
                    break;
                }
            }
            feed(family, mutated);
        }
    }
}

TEST_F(FuzzRecords, RandomValues)
{
    // Unlike the mutated samples, these documents start from nothing, so the top level is often a
    // scalar or an array where a record is expected.
    RandomJson random(7);
    for (const Family &family : kFamilies) {
        for (int round = 0; round < 200; ++round)
            feed(family, random.value(3));
    }
}

TEST_F(FuzzRecords, TruncatedText)
{
    for (const Family &family : kFamilies) {
        // Parsing and dumping removes the line breaks and indentation of the literal, so each cut
        // falls within meaningful text.
        const std::string text = Json::parse(family.sample).dump();
        // Starts with the empty text and stops one character short of the whole, which
        // SamplesReadAndReadBack already covers.
        for (std::size_t length = 0; length < text.size(); ++length) {
            Json parsed;
            try {
                parsed = Json::parse(text.substr(0, length));
            } catch (const Json::parse_error &) {
                // Refusing a cut text is the parser's job and not a record's, so such a prefix
                // goes no further.
                continue;
            }
            feed(family, parsed);
        }
    }
}

} // namespace
