// The preparation estimate and the due-time indicator, on a fixed clock.

#include "core/utils/clock.h"
#include "features/admin/orders/controller/order_due_time.h"

#include <QMap>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace OrderTable;

namespace
{

// A local time, as no zone is given. The elapsed times below are measured back from it.
const QDateTime kDueNow(QDate(2026, 12, 14), QTime(20, 0));

// Sets no timestamps, so a due time built directly from this order counts from the current moment.
// Passing std::nullopt gives an order without a status, which differs from the default of
// preparing.
AdminOrder orderOf(QStringList itemNames, std::optional<OrderStatus> status = OrderStatus::preparing)
{
    AdminOrder order;
    order.id = QStringLiteral("A");
    order.status = status;
    for (const QString &name : itemNames) {
        admin_order_response::Item item;
        item.name = name;
        order.items.append(item);
    }
    return order;
}

// The menu: name → preparation time (a negative time stands for an entry without one).
PreparationTimeLookup menu(QMap<QString, int> times)
{
    // The map is captured by value, so the lookup stays valid after this function returns and can
    // be installed for later use. An unknown name and a negative time both give no value, whereas
    // zero is handed on as zero.
    return [times](const QString &name) -> std::optional<int> {
        // A reserved name that makes the lookup fail, to exercise the caller's handling of
        // exceptions.
        if (name == QLatin1String("boom"))
            throw std::runtime_error("menu gone");
        const auto found = times.constFind(name);
        if (found == times.cend() || *found < 0)
            return std::nullopt;
        return *found;
    };
}

TEST(PreparationEstimate, LongestMatchedTimeElse35)
{
    // Water has an entry without a time and Tea has a time of zero; neither may count as an
    // estimate, so Tea alone gives the default of 35.
    const auto lookup = menu({{"Dosa", 10}, {"Biryani", 25}, {"Water", -1}, {"Tea", 0}});
    struct Case {
        QStringList items;
        int minutes;
    };
    // Several matches give the longest time, not the sum: 10 and 25 make 25. In the last case the
    // search ends at the failure, so the 25 after it is never reached and 10 stands.
    const std::vector<Case> cases = {
        {{"Dosa", "Biryani", "Water"}, 25},
        {{"Unknown"}, 35},
        {{"Tea"}, 35},
        {{"biryani"}, 35}, // names match exactly
        {{}, 35},
        {{"Dosa", "boom", "Biryani"}, 10}, // a failing lookup keeps what was found
    };
    for (const Case &c : cases)
        EXPECT_EQ(calculateOrderDuration(orderOf(c.items), lookup), c.minutes)
            << c.items.join(u',').toStdString();
    // A lookup that holds no function also gives the default, where calling it would throw.
    EXPECT_EQ(calculateOrderDuration(orderOf({"Dosa"}), PreparationTimeLookup()), 35);
}

class DueTimeIndicator : public testing::Test
{
protected:
    void SetUp() override
    {
        AppClock::setNow([] { return kDueNow; });
    }
    // The clock is shared by the whole process, so the fixed function is removed again to keep
    // later tests from running at kDueNow.
    void TearDown() override { AppClock::setNow({}); }
};

TEST_F(DueTimeIndicator, CountsFromTheBestKnownStartTime)
{
    const QColor green(0x38, 0x8E, 0x3C);
    const QColor amber(0xFF, 0x6F, 0x00);
    const QColor red(0xD3, 0x2F, 0x2F);
    const auto lookup = menu({{"Dosa", 20}});
    // The confirmation time is raw JSON because it may be null, readable text or text that is no
    // date. The two optional times are left unset on the order when a case omits them.
    struct Case {
        const char *name;
        Json confirmedAt;
        std::optional<QDateTime> updatedAt;
        std::optional<QDateTime> createdAt;
        DueTime shown;
    };
    const QDateTime ago15 = kDueNow.addSecs(-15 * 60);
    // Dosa takes 20 minutes. After 15:00 exactly 5 remain, still green; one second later 4:59
    // rounds down to 4 and turns amber and bold. At 20:30 the order is overdue by 0 whole minutes,
    // and at 32:00 by 12. A readable confirmation beats the update time: 14:28 UTC is 19:58 at an
    // offset of +05:30, so 20 - 2 = 18 remain. That row needs the local zone to have this offset.
    const std::vector<Case> cases = {
        {"ExactlyFiveLeft", Json(), ago15, std::nullopt, {DueTime::Icon::timer, "5m left", green, false}},
        {"JustUnderFive",
         Json(),
         ago15.addSecs(-1),
         std::nullopt,
         {DueTime::Icon::timer, "4m left", amber, true}},
        {"HalfAMinuteLate",
         Json(),
         kDueNow.addSecs(-20 * 60 - 30),
         std::nullopt,
         {DueTime::Icon::overdue, "OVERDUE (+0m)", red, true}},
        {"TwelveLate",
         Json(),
         std::nullopt,
         kDueNow.addSecs(-32 * 60),
         {DueTime::Icon::overdue, "OVERDUE (+12m)", red, true}},
        {"ConfirmedUtcText",
         Json("2026-12-14T14:28:00.000Z"),
         kDueNow,
         std::nullopt,
         {DueTime::Icon::timer, "18m left", green, false}},
        {"UnreadableConfirmationFallsBack",
         Json("yesterday"),
         kDueNow.addSecs(-2 * 60),
         std::nullopt,
         {DueTime::Icon::timer, "18m left", green, false}},
        {"NoTimeAtAllCountsFromNow",
         Json(),
         std::nullopt,
         std::nullopt,
         {DueTime::Icon::timer, "20m left", green, false}},
    };
    for (const Case &c : cases) {
        AdminOrder order = orderOf({"Dosa"});
        admin_order_response::TimeStamp stamp;
        stamp.confirmedAt = c.confirmedAt;
        order.timeStamp = stamp;
        if (c.updatedAt)
            order.updatedAt = *c.updatedAt;
        if (c.createdAt)
            order.createdAt = *c.createdAt;
        EXPECT_EQ(buildDueTime(order, lookup), c.shown) << c.name;
    }
}

// A closed order gets the dash whatever its times. A missing status does not count as closed: with
// an empty menu and no timestamps the full default of 35 minutes remains.
TEST_F(DueTimeIndicator, ClosedOrdersShowADashAndOpenOnesWithoutStatusCount)
{
    for (OrderStatus closed : {OrderStatus::completed, OrderStatus::delivered, OrderStatus::cancelled}) {
        const DueTime shown = buildDueTime(orderOf({"Dosa"}, closed), menu({}));
        EXPECT_EQ(shown.text, "-");
        EXPECT_EQ(shown.icon, DueTime::Icon::none);
        EXPECT_FALSE(shown.bold);
    }
    EXPECT_EQ(buildDueTime(orderOf({"Dosa"}, std::nullopt), menu({})).text, "35m left");
}

TEST_F(DueTimeIndicator, UsesTheInstalledMenu)
{
    // The calls without a lookup argument use this installed one, which is shared state. The empty
    // lookup set further down takes it away again, so the estimate returns to 35 and other tests
    // do not inherit this menu.
    setPreparationTimeLookup(menu({{"Dosa", 12}}));
    EXPECT_EQ(calculateOrderDuration(orderOf({"Dosa"})), 12);
    EXPECT_EQ(buildDueTime(orderOf({"Dosa"})).text, "12m left");
    setPreparationTimeLookup({});
    EXPECT_EQ(calculateOrderDuration(orderOf({"Dosa"})), 35);
}

} // namespace
