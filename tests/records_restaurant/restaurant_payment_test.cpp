// The restaurant profile and the two shapes of payment settings.

#include <gtest/gtest.h>

#include "core/models/json_read.h"
#include "core/models/response_model/auth/login_response.h"
#include "core/models/response_model/payment/payment_gst_response.h"
#include "core/models/response_model/restaurant/restaurant_settings_response.h"

namespace
{

// Each value is spliced into an object with one field and read by fromSettingsJson, the lenient
// reader of the settings endpoint. Text is trimmed and then parsed, so " 2.5 " gives 2.5 and "-3"
// gives -3. Text that holds no number, the empty text included, gives an empty optional and not an
// error.
TEST(PaymentSettingsCharge, SettingsEndpointReadsNumericTextAsNumber)
{
    struct Case {
        // A raw piece of JSON, quotes included: "18" inside the raw string is JSON text, while a
        // bare 5 is a JSON number and a bare null is null.
        const char *value;
        std::optional<JsonNumber> expected;
    };
    const Case cases[] = {
        {R"("18")", JsonNumber(18)},
        {R"(" 2.5 ")", JsonNumber(2.5)},
        {R"("abc")", std::nullopt},
        {R"("")", std::nullopt},
        {"5", JsonNumber(5)},
        {"5.5", JsonNumber(5.5)},
        {"null", std::nullopt},
        {R"("-3")", JsonNumber(-3)},
        {R"("1e2")", JsonNumber(100.0)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        const auto charge = payment_gst_response::Charge::fromSettingsJson(
            Json::parse((std::string(R"({"value":)") + c.value + "}").c_str()));
        EXPECT_EQ(charge.value, c.expected);
        // The kind of number must agree as well as its value: "18" has to read as the integer 18,
        // and "1e2" as the same kind as JsonNumber(100.0). The check on expected keeps an empty
        // optional from being dereferenced.
        if (c.expected) {
            EXPECT_EQ(charge.value->isInteger(), c.expected->isInteger());
        }
    }
    // A flag or a list is neither number nor text, so it throws, where unreadable text such as
    // "abc" only leaves the value empty.
    EXPECT_THROW(payment_gst_response::Charge::fromSettingsJson(Json::parse(R"({"value":true})")),
                 JsonReadError);
    EXPECT_THROW(payment_gst_response::Charge::fromSettingsJson(Json::parse(R"({"value":[1]})")),
                 JsonReadError);
    // The endpoint's answer reads its charges so, into the record the sign-in answer holds.
    const auto settings = payment_gst_response::GstUpiQrConfig::fromJson(
        Json::parse(R"({"charges":[{"name":"GST","type":"percentage","value":"18","isActive":true}]})"));
    ASSERT_EQ(settings.charges.size(), 1);
    EXPECT_EQ(settings.charges.at(0).value, JsonNumber(18));
    EXPECT_EQ(settings.charges.at(0).kind(), payment_settings::ChargeKind::percentage);
}

TEST(PaymentSettingsCharge, SignInChargeKeepsTheNumberKindAndRefusesText)
{
    const auto settings = payment_settings::PaymentSettings::fromJson(
        Json::parse(R"({"charges":[{"value":5},{"value":5.5}]})"));
    ASSERT_EQ(settings.charges.size(), 2);
    // Compared as text because the dump tells 5 from 5.0. It also shows that fields absent on
    // reading are written as null, in a fixed order, and not left out.
    EXPECT_EQ(
        settings.toJson()["charges"].dump(),
        R"([{"name":null,"type":null,"value":5,"isActive":null},{"name":null,"type":null,"value":5.5,"isActive":null}])");
    // The text "18" that the settings endpoint turns into a number is refused in the sign-in
    // answer, so the two readers cannot be swapped.
    EXPECT_THROW(LoginResponse::fromJson(Json::parse(R"({"paymentSettings":{"charges":[{"value":"18"}]}})")),
                 JsonReadError);
}

// Only the exact word "percentage" makes a percentage; every other word, and none, is an amount, and the
// word is written back as it came.
TEST(PaymentSettingsCharge, KindFollowsTheTypeWordWhichIsKept)
{
    struct Case {
        const char *type;
        payment_settings::ChargeKind kind;
    };
    const Case cases[] = {
        {R"("percentage")", payment_settings::ChargeKind::percentage},
        {R"("Percentage")", payment_settings::ChargeKind::amount},
        {R"(" percentage")", payment_settings::ChargeKind::amount},
        {R"("amount")", payment_settings::ChargeKind::amount},
        {R"("fixed")", payment_settings::ChargeKind::amount},
        {R"("")", payment_settings::ChargeKind::amount},
        {"null", payment_settings::ChargeKind::amount},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        const Json json = Json::parse(
            (std::string(R"({"name":"GST","type":)") + c.type + R"(,"value":5,"isActive":true})").c_str());
        const auto charge = payment_settings::Charge::fromJson(json);
        EXPECT_EQ(charge.kind(), c.kind);
        // The sample names all four fields because toJson writes an absent one as null, which
        // would not equal the input. The type " percentage" must keep its leading space here
        // although it counts as an amount.
        EXPECT_EQ(charge.toJson(), json);
    }
}

TEST(PaymentSettings, MissingListsReadEmptyAndAreWrittenAsArrays)
{
    // The empty object still makes operatingHours present, so it can be dereferenced; just the
    // schedule inside it is missing.
    EXPECT_TRUE(CommonRestaurant::fromJson(Json::parse(R"({"operatingHours":{}})"))
                    .operatingHours->schedule.isEmpty());
    const auto settings = payment_settings::PaymentSettings::fromJson(Json::parse("{}"));
    EXPECT_TRUE(settings.charges.isEmpty());
    // Missing single values are written as null, but a missing list is written as [].
    EXPECT_EQ(settings.toJson().dump(), R"({"upiId":null,"gstNumber":null,"charges":[]})");
    // An explicit null for the list is read like a missing one.
    const auto config = GstUpiQrConfig::fromJson(Json::parse(R"({"charges":null})"));
    EXPECT_TRUE(config.charges.isEmpty());
    EXPECT_EQ(config.toJson()["charges"].dump(), "[]");
}

TEST(PaymentGstResponse, ReadsWithoutSettings)
{
    const auto response = PaymentGstResponse::fromJson(Json::parse(R"({"message":"none yet"})"));
    // The absent object leaves the optional empty and is not replaced by a record of defaults.
    EXPECT_FALSE(response.settings.has_value());
    EXPECT_EQ(response.message, QStringLiteral("none yet"));
}

TEST(CommonRestaurant, DatesKeepTheirZone)
{
    const auto utc = CommonRestaurant::fromJson(Json::parse(R"({"createdAt":"2024-05-01T10:00:00.000Z"})"));
    EXPECT_EQ(utc.createdAt->timeSpec(), Qt::UTC);
    EXPECT_EQ(utc.createdAt->time(), QTime(10, 0));
    // The trailing Z marks UTC and is written back with the time.
    EXPECT_EQ(utc.toJson()["createdAt"], "2024-05-01T10:00:00.000Z");

    const auto local = CommonRestaurant::fromJson(Json::parse(R"({"createdAt":"2024-05-01T10:00:00"})"));
    EXPECT_EQ(local.createdAt->timeSpec(), Qt::LocalTime);
    EXPECT_EQ(local.createdAt->time(), QTime(10, 0));
    // A time without a zone is taken as local and gets no Z on writing, so the zone of the machine
    // never shifts it. Milliseconds are added even though the input had none.
    EXPECT_EQ(local.toJson()["createdAt"], "2024-05-01T10:00:00.000");

    const auto offset =
        CommonRestaurant::fromJson(Json::parse(R"({"createdAt":"2024-05-01T15:30:00+05:30"})"));
    // An offset is not kept as such: 15:30 at +05:30 is written as 10:00 in UTC.
    EXPECT_EQ(offset.toJson()["createdAt"], "2024-05-01T10:00:00.000Z");
}

TEST(CommonRestaurant, CoordinatesWidenIntegers)
{
    const auto restaurant = CommonRestaurant::fromJson(Json::parse(R"({"latitude":12})"));
    EXPECT_EQ(restaurant.latitude, 12.0);
    // The value check alone would also pass for an integer 12; the dumped "12.0" shows that it is
    // held as floating point.
    EXPECT_EQ(restaurant.toJson()["latitude"].dump(), "12.0");
}

TEST(RestaurantSettingsResponse, MissingRestaurantListStaysMissing)
{
    const auto response = RestaurantSettingsResponse::fromJson(Json::parse(R"({"message":"ok"})"));
    EXPECT_FALSE(response.restaurants.has_value());
    // Unlike the charges of the payment settings, this list tells missing from empty: missing is
    // written as null and an empty list as [].
    EXPECT_TRUE(response.toJson()["restaurants"].is_null());
    const auto empty = RestaurantSettingsResponse::fromJson(Json::parse(R"({"restaurants":[]})"));
    ASSERT_TRUE(empty.restaurants.has_value());
    EXPECT_EQ(empty.toJson()["restaurants"].dump(), "[]");
}

TEST(Schedule, CopyWithReplacesOnlyWhatIsGiven)
{
    const auto day = common_restaurant::Schedule::fromJson(
        Json::parse(R"({"_id":"s1","day":"Monday","isOpen":true,"openTime":"09:00","closeTime":"22:00"})"));
    const auto closed = day.copyWith(false);
    EXPECT_EQ(closed.id, day.id);
    EXPECT_EQ(closed.day, day.day);
    EXPECT_EQ(closed.isOpen, false);
    EXPECT_EQ(closed.openTime, day.openTime);
    EXPECT_EQ(closed.closeTime, day.closeTime);

    // The arguments are positional, the open flag first and the opening time second, and nullopt
    // means keep the old value. So copyWith cannot be used to clear the flag.
    const auto later = day.copyWith(std::nullopt, QStringLiteral("10:30"));
    EXPECT_EQ(later.isOpen, true);
    EXPECT_EQ(later.openTime, QStringLiteral("10:30"));
    EXPECT_EQ(later.closeTime, QStringLiteral("22:00"));
}

} // namespace
