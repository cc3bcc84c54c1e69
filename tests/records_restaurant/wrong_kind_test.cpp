// A value of the wrong kind anywhere in a document refuses the whole document, and the error names
// where it was found.

#include <gtest/gtest.h>

#include "core/models/common_response.h"
#include "core/models/json_read.h"
#include "core/models/printer_device.h"
#include "core/models/response_model/analytics/analytics_dashboard_res.h"
#include "core/models/response_model/analytics/hourly_trends.h"
#include "core/models/response_model/analytics/menu_analysis.h"
#include "core/models/response_model/analytics/order_analytics.h"
#include "core/models/response_model/analytics/payment_stats.h"
#include "core/models/response_model/analytics/revenue_analytics.h"
#include "core/models/response_model/auth/login_response.h"
#include "core/models/response_model/auth/password_recovery_responses.h"
#include "core/models/response_model/google_review/google_review_response.h"
#include "core/models/response_model/inventory/inventory_response.h"
#include "core/models/response_model/loyalty/loyalty_response.h"
#include "core/models/response_model/menu/menu_response.h"
#include "core/models/response_model/notifications/count_notification.h"
#include "core/models/response_model/notifications/notification_history.h"
#include "core/models/response_model/payment/payment_gst_response.h"
#include "core/models/response_model/table/table_response.h"
#include "core/models/response_model/user_feedback/user_feedback_response.h"
#include "core/models/response_model/user_order/qr_info_response.h"
#include "core/models/response_model/waiter/waiter_model.h"

namespace
{

using Reader = void (*)(const Json &);

// Gives the static fromJson of each record type one common signature, so that readers with
// different return types fit in a single table. The record is thrown away, since the test cares
// just whether reading throws and with what path. A row names readAs<MenuItem> without calling it,
// which stores the address of that instance; a new type needs nothing more than a static fromJson
// that accepts a Json.
template <class T> void readAs(const Json &json)
{
    (void)T::fromJson(json);
}

// One document that must be refused. The rows are filled by position, so the order of these fields
// matters: label, reader, document, path. A row should carry a single fault, because the first
// exception ends the reading and just one path can be compared.
struct WrongKind {
    // Shown in the failure message through the trace and compared with nothing. As all rows run
    // inside one test, this label is what tells a reader which row failed, so it should be unique.
    const char *what;
    // A plain function pointer, so a reader cannot carry state from one row to the next.
    Reader read;
    // Has to be well-formed JSON, because the row is about turning a parsed document into a record
    // and not about syntax. Fields that play no part in the fault can be left out where the record
    // takes them as optional; the password answer and the created dish need their other required
    // fields filled in, or the path would name the wrong one.
    const char *json;
    // The place counted from the root of the document: member names joined by dots, list positions
    // in square brackets from zero. The second dish of a page is menuItems[1]. A member whose name
    // is a digit is still a member, so the count for five stars ends in .5 and not in [5]. For a
    // required field that is missing, the path names the field that should have been there.
    const char *path;
};

// The rows cover a few recurring rules. Whole-number fields refuse a fraction part even when it is
// zero, so 3.0 and 15.0 fail. Text is not converted, so "120" is no price and "true" is no flag.
// Dates must be text that names a real day, which rules out "soon", the number 5 and 2024-02-30.
// Objects and lists do not stand in for each other. The settings charge is tried with a flag
// because that reader accepts numeric text, whereas the sign-in and guest charges are tried with
// "18" and "5".
const WrongKind kCases[] = {
    {"document version 3.0", readAs<CommonRestaurant>, R"({"__v":3.0})", "__v"},
    {"latitude as text", readAs<CommonRestaurant>, R"({"latitude":"12.5"})", "latitude"},
    {"status as text", readAs<CommonRestaurant>, R"({"status":"true"})", "status"},
    {"date that is no date", readAs<CommonRestaurant>, R"({"createdAt":"yesterday"})", "createdAt"},
    {"weekday that is no object", readAs<CommonRestaurant>, R"({"operatingHours":{"schedule":[1]}})",
     "operatingHours.schedule[0]"},
    {"sign-in charge value as text", readAs<LoginResponse>,
     R"({"paymentSettings":{"charges":[{"value":"18"}]}})", "paymentSettings.charges[0].value"},
    {"settings charge value as flag", readAs<PaymentGstResponse>,
     R"({"settings":{"charges":[{"value":true}]}})", "settings.charges[0].value"},
    {"permission flag as text", readAs<LoginResponse>, R"({"user":{"permissions":{"manageTables":"true"}}})",
     "user.permissions.manageTables"},
    {"reset answer without password", readAs<ForgetPasswordResponse>, R"({"message":"ok","status":true})",
     "password"},
    {"reset answer with null status", readAs<ForgetPasswordResponse>,
     R"({"message":"ok","status":null,"password":"x"})", "status"},
    {"category as number", readAs<MenuItem>, R"({"categoryId":5})", "categoryId"},
    {"category as flag", readAs<MenuItem>, R"({"categoryId":true})", "categoryId"},
    {"preparation time 15.0", readAs<MenuItem>, R"({"preparationTime":15.0})", "preparationTime"},
    {"rating as text", readAs<MenuItem>, R"({"averageRating":"4.5"})", "averageRating"},
    {"variant price as text", readAs<MenuItem>, R"({"variants":[{"price":"120"}]})", "variants[0].price"},
    {"availability as text", readAs<MenuItem>, R"({"isAvailable":"yes"})", "isAvailable"},
    {"created dish without message", readAs<CreateMenuResponse>, R"({"menuItem":{}})", "message"},
    {"created dish without dish", readAs<CreateMenuResponse>, R"({"message":"ok"})", "menuItem"},
    {"dish of a page", readAs<MenuResponse>, R"({"menuItems":[{},{"__v":1.5}]})", "menuItems[1].__v"},
    {"number among QR tokens", readAs<TableModel>, R"({"qrCode":["a",1]})", "qrCode[1]"},
    {"seats 4.0", readAs<TableModel>, R"({"capacity":4.0})", "capacity"},
    {"table date that is no date", readAs<TableModel>, R"({"createdAt":"soon"})", "createdAt"},
    {"amenity as number", readAs<TableModel>, R"({"amenities":[1]})", "amenities[0]"},
    {"staff date as number", readAs<WaiterModel>, R"({"createdAt":5})", "createdAt"},
    {"guest restaurant as text", readAs<QrInfoResponse>, R"({"table":{"restaurant":"r1"}})",
     "table.restaurant"},
    {"guest charge value as text", readAs<QrInfoResponse>,
     R"({"paymentSettings":{"charges":[{"value":"5"}]}})", "paymentSettings.charges[0].value"},
    {"loyalty count as text", readAs<LoyaltyStatsResponse>, R"({"data":{"rewardsUnlocked":"3"}})",
     "data.rewardsUnlocked"},
    {"loyalty flag as text", readAs<LoyaltyProgressResponse>, R"({"data":{"isEnabled":"yes"}})",
     "data.isEnabled"},
    {"loyalty list as object", readAs<LoyaltyProgressResponse>, R"({"data":{"milestones":{}}})",
     "data.milestones"},
    {"reward amount as text", readAs<LoyaltyProgressResponse>,
     R"({"data":{"availableRewards":[{"value":"50"}]}})", "data.availableRewards[0].value"},
    {"milestone title as number", readAs<LoyaltyProgramResponse>, R"({"data":{"milestones":[{"title":5}]}})",
     "data.milestones[0].title"},
    {"order customer as text", readAs<OrderLoyaltyResponse>, R"({"data":{"customer":"Ravi"}})",
     "data.customer"},
    {"order customer name as number", readAs<OrderLoyaltyResponse>, R"({"data":{"customer":{"name":5}}})",
     "data.customer.name"},
    {"order charges total as text", readAs<OrderLoyaltyResponse>,
     R"({"data":{"charges":{"grandTotal":"x"}}})", "data.charges.grandTotal"},
    {"envelope message as number", readAs<LoyaltyStatsResponse>, R"({"message":5})", "message"},
    {"customer list data as text", readAs<LoyaltyCustomersResponse>, R"({"data":"x"})", "data"},
    {"customer list page as text", readAs<LoyaltyCustomersResponse>,
     R"({"data":{"pagination":{"page":"2"}}})", "data.pagination.page"},
    {"feedback overall rating 4.0", readAs<UserFeedbackResponse>,
     R"({"data":{"feedbacks":[{"overallRating":4.0}]}})", "data.feedbacks[0].overallRating"},
    {"feedback success as text", readAs<UserFeedbackResponse>, R"({"success":"true"})", "success"},
    {"feedback date that is no date", readAs<UserFeedbackResponse>,
     R"({"data":{"feedbacks":[{"createdAt":"later"}]}})", "data.feedbacks[0].createdAt"},
    {"unread count 3.0", readAs<CountNotificationResponce>, R"({"data":{"unreadCount":3.0}})",
     "data.unreadCount"},
    {"unread count as text", readAs<CountNotificationResponce>, R"({"data":{"unreadCount":"3"}})",
     "data.unreadCount"},
    {"notification date that is no date", readAs<NotificationItem>, R"({"createdAt":"not a date"})",
     "createdAt"},
    {"notification read flag as text", readAs<NotificationItem>, R"({"isRead":"no"})", "isRead"},
    {"notification list as object", readAs<NotificationHistoryResponce>, R"({"data":{}})", "data"},
    {"review date as number", readAs<GoogleReviewSettingsResponse>, R"({"data":{"updatedAt":5}})",
     "data.updatedAt"},
    {"review switch as text", readAs<GoogleReviewSettingsResponse>, R"({"data":{"isEnabled":"yes"}})",
     "data.isEnabled"},
    {"review scans as text", readAs<GoogleReviewStatsResponse>, R"({"data":{"scans":"40"}})", "data.scans"},
    {"star count as text", readAs<GoogleReviewStatsResponse>, R"({"data":{"starDistribution":{"5":"12"}}})",
     "data.starDistribution.5"},
    {"printer port as text", readAs<PrinterDevice>, R"({"port":"9100"})", "port"},
    {"printer name as number", readAs<PrinterDevice>, R"({"name":5})", "name"},
    {"printer width as text", readAs<PrinterDevice>, R"({"paperWidthMm":"58"})", "paperWidthMm"},
    {"common status as text", readAs<CommonResponse>, R"({"status":"true"})", "status"},
    {"inventory count 12.0", readAs<GetInventoryResponse>, R"({"totalTables":12.0})", "totalTables"},
    {"dashboard success as text", readAs<AnalyticsDashboardResponse>, R"({"success":"true"})", "success"},
    {"dashboard change as text", readAs<AnalyticsDashboardResponse>,
     R"({"data":{"comparison":{"revenueChange":"5"}}})", "data.comparison.revenueChange"},
    {"dashboard revenue as text", readAs<AnalyticsDashboardResponse>,
     R"({"data":{"summary":{"totalRevenue":"5"}}})", "data.summary.totalRevenue"},
    {"dashboard item as number", readAs<AnalyticsDashboardResponse>, R"({"data":{"topItems":[1]}})",
     "data.topItems[0]"},
    {"dashboard status count 3.0", readAs<AnalyticsDashboardResponse>,
     R"({"data":{"statusDistribution":[{"count":3.0}]}})", "data.statusDistribution[0].count"},
    {"dashboard start that is no date", readAs<AnalyticsDashboardResponse>,
     R"({"data":{"period":{"start":"2024-02-30"}}})", "data.period.start"},
    {"tax breakdown as object", readAs<RevenueAnalytics>, R"({"data":{"taxBreakdown":{}}})",
     "data.taxBreakdown"},
    {"revenue order count 4.0", readAs<RevenueAnalytics>, R"({"data":{"timeSeries":[{"orderCount":4.0}]}})",
     "data.timeSeries[0].orderCount"},
    {"revenue month as text", readAs<RevenueAnalytics>,
     R"({"data":{"timeSeries":[{"date":{"month":"06"}}]}})", "data.timeSeries[0].date.month"},
    {"order point group as text", readAs<OrderAnalytics>, R"({"data":{"timeSeries":[{"_id":"x"}]}})",
     "data.timeSeries[0]._id"},
    {"payment count 3.0", readAs<PaymentStats>, R"({"data":{"paymentMethodStats":[{"count":3.0}]}})",
     "data.paymentMethodStats[0].count"},
    {"menu item group as text", readAs<MenuAnalysis>, R"({"data":{"topItems":[{"_id":"x"}]}})",
     "data.topItems[0]._id"},
    {"peak hour 14.0", readAs<HourlyTrends>, R"({"data":{"insights":{"peakHour":{"hour":14.0}}}})",
     "data.insights.peakHour.hour"},
    {"weekday name as number", readAs<HourlyTrends>, R"({"data":{"dayOfWeekData":[{"dayName":1}]}})",
     "data.dayOfWeekData[0].dayName"},
};

// The table is walked in one test, with checks that record a failure and go on, so one wrong row
// does not hide the results of those after it.
TEST(WrongKind, RefusesTheWholeDocumentAndNamesThePlace)
{
    for (const WrongKind &c : kCases) {
        // Declared outside the try block so that it is still in force in the handler; both the
        // missing error and a wrong path are then reported with the label of the row.
        SCOPED_TRACE(c.what);
        try {
            // A reader that works as intended leaves this line by throwing. In the dish page row
            // the first dish, an empty object, reads without error, and the second stops at its
            // __v of 1.5, which gives menuItems[1].__v.
            c.read(Json::parse(c.json));
            // Reached just when the reader returned, which means that the wrong value was
            // accepted. ADD_FAILURE neither throws nor returns, so the loop carries on.
            ADD_FAILURE() << "read without error";
        } catch (const JsonReadError &error) {
            // The whole path is compared, so an error that names the right field in the wrong list
            // element, or drops an outer level, fails too. The handler takes JsonReadError alone;
            // an exception of an unrelated type leaves the loop and the remaining rows are not
            // tried.
            EXPECT_EQ(error.path(), c.path);
        }
    }
}

} // namespace
