// The endpoint client on the wire: every operation's method, path, query and body, identifiers in paths,
// and how answers become records or failures.

#include "core/models/json_read.h"
#include "platform/dev_log.h"
#include "services/network/api_records.h"
#include "services/network/api_service.h"
#include "support/network_fixture.h"
#include "support/task_runner.h"

#include <QScopeGuard>
#include <QThread>
#include <functional>

namespace
{

// Calls ApiService operations against the fixture's scripted server and looks at both ends: the
// request that arrived and the result the caller got. A WireCase pairs one call with the request
// it must produce; sent() gives the calls one common return type, so that a single loop can run
// them all and compare the captured request. The other tests script a reply first and then read
// the outcome of runTask, which holds either a value or an error that errorAs casts. Routes
// without a scripted reply answer with an empty JSON object.
struct Part {
    QByteArray name;
    QByteArray fileName; // empty for a text field
    QByteArray body;
};

// Rows leave out trailing members they don't need, and the omitted ones are checked as empty. A
// row that stops after the path therefore expects no query and no body.
struct WireCase {
    // The first word is the operation and the rest tells variants apart: "paymentGST without QR"
    // and "paymentGST with QR" are two rows of one operation.
    const char *operation;
    // Holds a function rather than a task, so nothing is started while the table is built; the
    // loop makes the call after clearing the request log.
    std::function<QCoro::Task<bool>(ApiService &)> call;
    QByteArray method;
    QString path; // as it arrives, percent-encoded
    QList<QPair<QString, QString>> query;
    std::optional<Json> json; // the JSON body; none for no body or multipart
    QList<Part> parts;        // multipart form, in order
};

// Awaits an operation and drops its answer record.
template <class T> QCoro::Task<bool> sent(QCoro::Task<T> task)
{
    // The task is taken by value, so it lives in this coroutine's frame until it is done. An
    // exception from the operation leaves through co_await, and the true below is then never
    // returned.
    co_await std::move(task);
    co_return true;
}

// The two differ in name and content, so a swapped order or a photo sent twice shows up in the
// part comparison.
const ApiService::Files kTwoPhotos = {{"a.jpg", "image/jpeg", "JPEG-A"}, {"b.jpg", "image/jpeg", "JPEG-B"}};

// Sets a number and a false flag as well as texts, so the multipart rows also check how those are
// written: 15 arrives as "15" and false as "false".
MenuForm sampleMenu()
{
    return {.name = "Paneer Tikka",
            .categoryId = "cat-1",
            .preparationTime = 15,
            .description = "Smoky",
            .variants = R"([{"label":"Half","price":120}])",
            .isAvailable = false,
            .foodType = "veg"};
}

// The fields of sampleMenu() written out by hand, in sending order, so the two must be changed
// together. Photos are left out because the create row appends them and the update row sends none.
QList<Part> menuParts()
{
    return {{"name", {}, "Paneer Tikka"},
            {"categoryId", {}, "cat-1"},
            {"preparationTime", {}, "15"},
            {"description", {}, "Smoky"},
            {"variants", {}, R"([{"label":"Half","price":120}])"},
            {"isAvailable", {}, "false"},
            {"foodType", {}, "veg"}};
}

LoginRequest sampleLogin()
{
    LoginRequest request;
    request.username = "owner";
    request.password = "pw";
    return request;
}

// Serves as both the argument and, through toJson(), the expected body. Rows built this way check
// that the record is sent whole, not which keys it writes.
CreateTableRequest sampleTable()
{
    CreateTableRequest request;
    request.tableNumber = "T1";
    request.capacity = 4;
    return request;
}

// Starts from Json::object(), so the result is an object even for an empty list. If a key is given
// twice, the last value stays.
Json map(std::initializer_list<std::pair<const std::string, Json>> entries)
{
    Json object = Json::object();
    for (const auto &[key, value] : entries)
        object[key] = value;
    return object;
}

} // namespace

class ApiServiceTest : public NetworkFixture
{
protected:
    // The base set-up runs first, as the service is then built on its client. The fallback is
    // enough for answers without required fields; other routes need a reply of their own.
    void SetUp() override
    {
        NetworkFixture::SetUp();
        api = std::make_unique<ApiService>(*client);
        server.setFallback(jsonReply(200, "{}"));
    }
    // The service was built on the fixture's client, so it is released before the base tears down.
    void TearDown() override
    {
        api.reset();
        NetworkFixture::TearDown();
    }

    std::unique_ptr<ApiService> api;
};

// Each row must produce exactly one request and finish without an error. Both the path and the
// order of query pairs and form parts are compared exactly.
TEST_F(ApiServiceTest, EveryOperationOnTheWire)
{
    using Q = QList<QPair<QString, QString>>;
    // The members are given by position, so a multipart row has to pass std::nullopt for the JSON
    // body before it can list its parts.
    const QList<WireCase> cases = {
        // Sign-in, restaurant settings and profile.
        {"login",
         [](ApiService &a) { return sent(a.login(sampleLogin())); },
         "POST",
         "/api/auth/login",
         {},
         map({{"username", "owner"}, {"password", "pw"}})},
        {"getLoggedInUser", [](ApiService &a) { return sent(a.getLoggedInUser()); }, "GET", "/api/auth/me"},
        {"getBanners", [](ApiService &a) { return sent(a.getBanners()); }, "GET", "/api/auth/banners"},
        {"createSendOtp",
         [](ApiService &a) {
             // The expected body is spelled out with the email alone, so a key written for a field
             // left unset would fail this row.
             SendeOtpRequest r;
             r.email = "a@b.in";
             return sent(a.createSendOtp(r));
         },
         "POST",
         "/api/auth/send-otp",
         {},
         map({{"email", "a@b.in"}})},
        {"createVerifyOtp",
         [](ApiService &a) {
             // Only two fields are set; the expected record gives the same two and leaves the
             // others as {}, so both sides go through the same toJson().
             CreateVerifyOtpRequest r;
             r.email = "a@b.in";
             r.enteredOtp = "123456";
             return sent(a.createVerifyOtp(r));
         },
         "POST",
         "/api/auth/verify-otp",
         {},
         CreateVerifyOtpRequest{"a@b.in", "123456", {}, {}}.toJson()},
        {"forgotPassword",
         [](ApiService &a) {
             return sent(a.forgotPassword(ForgetPasswordRequest{"new-pw", "reset-tok"}));
         },
         "POST",
         "/api/auth/forgot-password",
         {},
         ForgetPasswordRequest{"new-pw", "reset-tok"}.toJson()},
        {"getPaymentGST", [](ApiService &a) { return sent(a.getPaymentGST()); }, "GET",
         "/api/auth/settings/payment"},
        {"paymentGST without QR",
         [](ApiService &a) { return sent(a.paymentGST("shop@upi", "GST1", R"([{"name":"Service"}])")); },
         "POST",
         "/api/auth/settings/payment",
         {},
         std::nullopt,
         {{"upiId", {}, "shop@upi"}, {"gstNumber", {}, "GST1"}, {"charges", {}, R"([{"name":"Service"}])"}}},
        {"paymentGST with QR",
         [](ApiService &a) {
             // An empty GST number is still sent, as a part with an empty body, rather than left
             // out. The image follows the text fields under the name qrCode.
             return sent(a.paymentGST("shop@upi", "", "[]", {{"qr.png", "image/png", "PNG"}}));
         },
         "POST",
         "/api/auth/settings/payment",
         {},
         std::nullopt,
         {{"upiId", {}, "shop@upi"},
          {"gstNumber", {}, ""},
          {"charges", {}, "[]"},
          {"qrCode", "qr.png", "PNG"}}},
        {"uplodeLogo",
         [](ApiService &a) {
             return sent(a.uplodeLogo({{"logo.png", "image/png", "PNG"}}));
         },
         "POST",
         "/api/auth/settings/logo",
         {},
         std::nullopt,
         {{"logo", "logo.png", "PNG"}}},
        {"updateRestaurantProfile",
         [](ApiService &a) {
             // The latitude has to arrive as a JSON number: a body with the text "12.9" would not
             // compare equal.
             return sent(a.updateRestaurantProfile(map({{"username", "o"}, {"latitude", 12.9}})));
         },
         "PUT",
         "/api/restaurant/profile",
         {},
         map({{"username", "o"}, {"latitude", 12.9}})},
        {"updateRestaurantWorkingHours",
         [](ApiService &a) {
             // The slash at the end of the path belongs to the expected value. The inventory, menu
             // and table lists have one too, while orders, invoices and categories do not.
             return sent(a.updateRestaurantWorkingHours(map({{"isAcceptingOrders", true}})));
         },
         "PUT",
         "/api/restaurant/",
         {},
         map({{"isAcceptingOrders", true}})},
        {"getInventory", [](ApiService &a) { return sent(a.getInventory()); }, "GET",
         "/api/restaurant/inventory/"},

        // Orders and billing.
        {"getAdminOrders without filters", [](ApiService &a) { return sent(a.getAdminOrders()); }, "GET",
         "/api/orders"},
        {"getAdminOrders with page and limit",
         [](ApiService &a) { return sent(a.getAdminOrders({.page = 2, .limit = 20})); }, "GET", "/api/orders",
         Q{{"page", "2"}, {"limit", "20"}}},
        {"getAdminOrders with every filter",
         [](ApiService &a) {
             // Given by position in the order of the query below: status, page, limit, search,
             // start date, end date, last order id. The rows above show that filters left unset
             // add no query item.
             return sent(a.getAdminOrders({"pending", 1, 50, "Ravi K", "2024-05-01", "2024-05-31", "o-9"}));
         },
         "GET", "/api/orders",
         Q{{"status", "pending"},
           {"page", "1"},
           {"limit", "50"},
           {"search", "Ravi K"},
           {"startDate", "2024-05-01"},
           {"endDate", "2024-05-31"},
           {"afterOrderId", "o-9"}}},
        {"getOrdersCount", [](ApiService &a) { return sent(a.getOrdersCount()); }, "GET",
         "/api/orders/count"},
        {"getOrderById", [](ApiService &a) { return sent(a.getOrderById("o-1")); }, "GET", "/api/orders/o-1"},
        {"updateOrderStatus",
         [](ApiService &a) {
             return sent(a.updateOrderStatus("o-1", map({{"status", "preparing"}})));
         },
         "PUT",
         "/api/orders/status/o-1",
         {},
         map({{"status", "preparing"}})},
        {"createManualBilling",
         [](ApiService &a) { return sent(a.createManualBilling(ManualBillingRequest{})); },
         "POST",
         "/api/invoices/manual-order",
         {},
         ManualBillingRequest{}.toJson()},
        {"createInvoice",
         [](ApiService &a) { return sent(a.createInvoice(CreateInvoicesRequest{})); },
         "POST",
         "/api/invoices/create",
         {},
         CreateInvoicesRequest{}.toJson()},
        {"updateInvoice",
         [](ApiService &a) {
             // The slashes in the id become %2F, so the whole of it stays one path segment. Sent
             // as it is, "665f/../x" could be resolved to /api/invoices/x, which is another
             // invoice.
             return sent(a.updateInvoice("665f/../x", map({{"createdAt", "2024-05-01T10:00:00"}})));
         },
         "PUT",
         "/api/invoices/665f%2F..%2Fx",
         {},
         map({{"createdAt", "2024-05-01T10:00:00"}})},
        {"getInvoices with names", [](ApiService &a) { return sent(a.getInvoices("Ravi", "98765")); }, "GET",
         "/api/invoices", Q{{"userName", "Ravi"}, {"userMobile", "98765"}, {"page", "1"}, {"limit", "10"}}},
        {"getInvoices without names", [](ApiService &a) { return sent(a.getInvoices()); }, "GET",
         "/api/invoices", Q{{"page", "1"}, {"limit", "10"}}},
        {"getInvoices page 3", [](ApiService &a) { return sent(a.getInvoices("Ravi", {}, 3)); }, "GET",
         "/api/invoices", Q{{"userName", "Ravi"}, {"page", "3"}, {"limit", "10"}}},
        {"getInvoiceById", [](ApiService &a) { return sent(a.getInvoiceById("665f/../x")); }, "GET",
         "/api/invoices/665f%2F..%2Fx"},

        // Menu and categories.
        {"getCategoryList", [](ApiService &a) { return sent(a.getCategoryList("dal", 10, 3)); }, "GET",
         "/api/category", Q{{"query", "dal"}, {"limit", "10"}, {"page", "3"}}},
        {"createCategory",
         [](ApiService &a) {
             // The field is called image here and in the update row, but images for the photos of
             // a menu item, where it is repeated once for each file.
             return sent(a.createCategory("Starters", {{"c.jpg", "image/jpeg", "JPEG"}}));
         },
         "POST",
         "/api/category/create",
         {},
         std::nullopt,
         {{"name", {}, "Starters"}, {"image", "c.jpg", "JPEG"}}},
        {"updateCategory",
         [](ApiService &a) {
             return sent(a.updateCategory("cat-1", "Mains", {{"c.jpg", "image/jpeg", "JPEG"}}));
         },
         "PUT",
         "/api/category/cat-1",
         {},
         std::nullopt,
         {{"name", {}, "Mains"}, {"image", "c.jpg", "JPEG"}}},
        {"deleteCategory", [](ApiService &a) { return sent(a.deleteCategory("cat-1")); }, "DELETE",
         "/api/category/cat-1"},
        {"getMenuList", [](ApiService &a) { return sent(a.getMenuList(4)); }, "GET", "/api/menu/",
         Q{{"limit", "200"}, {"page", "4"}}},
        {"createMenu",
         [](ApiService &a) { return sent(a.createMenu(sampleMenu(), kTwoPhotos)); },
         "POST",
         "/api/menu/create",
         {},
         std::nullopt,
         menuParts() + QList<Part>{{"images", "a.jpg", "JPEG-A"}, {"images", "b.jpg", "JPEG-B"}}},
        {"updateMenu without images",
         [](ApiService &a) { return sent(a.updateMenu("m-1", sampleMenu(), {})); },
         "PUT",
         "/api/menu/m-1",
         {},
         std::nullopt,
         menuParts()},
        {"deleteMenu", [](ApiService &a) { return sent(a.deleteMenu("m-1")); }, "DELETE", "/api/menu/m-1"},
        {"updateMenuAvailability",
         [](ApiService &a) {
             return sent(a.updateMenuAvailability("m-1", map({{"isAvailable", false}})));
         },
         "PATCH",
         "/api/menu/m-1/availability",
         {},
         map({{"isAvailable", false}})},

        // Tables.
        {"getTableList", [](ApiService &a) { return sent(a.getTableList(100, 1)); }, "GET", "/api/table/",
         Q{{"limit", "100"}, {"page", "1"}}},
        {"createTable",
         [](ApiService &a) { return sent(a.createTable(sampleTable())); },
         "POST",
         "/api/table/create",
         {},
         sampleTable().toJson()},
        {"updateTable",
         [](ApiService &a) { return sent(a.updateTable("t-1", sampleTable())); },
         "PUT",
         "/api/table/t-1",
         {},
         sampleTable().toJson()},
        {"deleteTable", [](ApiService &a) { return sent(a.deleteTable("t-1")); }, "DELETE", "/api/table/t-1"},

        // Analytics.
        {"getAnalyticsDashboard",
         [](ApiService &a) { return sent(a.getAnalyticsDashboard("2024-05-01", {})); }, "GET",
         "/api/analytics/dashboard", Q{{"startDate", "2024-05-01"}}},
        {"getRevenueAnalytics", [](ApiService &a) { return sent(a.getRevenueAnalytics("s", "e", "day")); },
         "GET", "/api/analytics/revenue", Q{{"startDate", "s"}, {"endDate", "e"}, {"groupBy", "day"}}},
        {"getOrderAnalytics", [](ApiService &a) { return sent(a.getOrderAnalytics({}, "e", "week")); }, "GET",
         "/api/analytics/orders", Q{{"endDate", "e"}, {"groupBy", "week"}}},
        {"getPaymentStats", [](ApiService &a) { return sent(a.getPaymentStats("s", "e")); }, "GET",
         "/api/analytics/payment-stats", Q{{"startDate", "s"}, {"endDate", "e"}}},
        {"getMenuPerformance", [](ApiService &a) { return sent(a.getMenuPerformance("s", "e", 5)); }, "GET",
         "/api/analytics/menu-performance", Q{{"startDate", "s"}, {"endDate", "e"}, {"limit", "5"}}},
        {"getHourlyTrends", [](ApiService &a) { return sent(a.getHourlyTrends()); }, "GET",
         "/api/analytics/hourly-trends"},

        // Reviews and loyalty.
        {"getGoogleReviewStats", [](ApiService &a) { return sent(a.getGoogleReviewStats()); }, "GET",
         "/api/review/stats"},
        {"getGoogleReviewSettings", [](ApiService &a) { return sent(a.getGoogleReviewSettings()); }, "GET",
         "/api/review/settings"},
        {"updateGoogleReviewSettings",
         [](ApiService &a) {
             return sent(a.updateGoogleReviewSettings(map({{"isEnabled", true}})));
         },
         "PUT",
         "/api/review/settings",
         {},
         map({{"isEnabled", true}})},
        {"getLoyaltyProgram", [](ApiService &a) { return sent(a.getLoyaltyProgram()); }, "GET",
         "/api/loyalty/program"},
        {"updateLoyaltyProgram",
         [](ApiService &a) {
             // countFrom is an explicit null and has to arrive as one. The JSON comparison tells a
             // key with null from a missing key, so dropping it would fail the row.
             return sent(a.updateLoyaltyProgram(map({{"isEnabled", true}, {"countFrom", nullptr}})));
         },
         "PUT",
         "/api/loyalty/program",
         {},
         map({{"isEnabled", true}, {"countFrom", nullptr}})},
        {"getLoyaltyStats", [](ApiService &a) { return sent(a.getLoyaltyStats()); }, "GET",
         "/api/loyalty/stats"},
        {"getLoyaltyCustomers", [](ApiService &a) { return sent(a.getLoyaltyCustomers("Asha", 2)); }, "GET",
         "/api/loyalty/customers", Q{{"search", "Asha"}, {"page", "2"}, {"limit", "20"}}},
        {"getLoyaltyCustomer", [](ApiService &a) { return sent(a.getLoyaltyCustomer("cu-1")); }, "GET",
         "/api/loyalty/customers/cu-1"},
        {"getOrderLoyalty", [](ApiService &a) { return sent(a.getOrderLoyalty("o-1")); }, "GET",
         "/api/loyalty/order/o-1"},
        {"applyOrderLoyaltyReward",
         [](ApiService &a) {
             return sent(a.applyOrderLoyaltyReward("o-1", map({{"rewardId", "r-1"}})));
         },
         "POST",
         "/api/loyalty/order/o-1/reward",
         {},
         map({{"rewardId", "r-1"}})},
        {"removeOrderLoyaltyReward", [](ApiService &a) { return sent(a.removeOrderLoyaltyReward("o-1")); },
         "DELETE", "/api/loyalty/order/o-1/reward"},

        // Notifications.
        {"deleteFcmToken",
         [](ApiService &a) {
             // Deleting the token is a POST with the token in the body, unlike the deletions that
             // name their record in the path.
             return sent(a.deleteFcmToken(map({{"token", "fcm-1"}})));
         },
         "POST",
         "/api/notifications/delete-token",
         {},
         map({{"token", "fcm-1"}})},
        {"getNotificationHistory",
         [](ApiService &a) { return sent(a.getNotificationHistory("98765", 1, 20)); }, "GET",
         "/api/public/notifications/history", Q{{"mobileNumber", "98765"}, {"page", "1"}, {"limit", "20"}}},
        {"getUnreadNotificationCount with empty mobile",
         [](ApiService &a) { return sent(a.getUnreadNotificationCount("")); }, "GET",
         "/api/public/notifications/unread-count", Q{{"mobileNumber", ""}}},
        {"markNotificationAsRead",
         [](ApiService &a) {
             // Here the mobile number travels in the body. The unread count and the deletion put
             // it in the query, and there an empty number is still sent as an empty item.
             return sent(a.markNotificationAsRead("n-1", map({{"mobileNumber", "98765"}})));
         },
         "PATCH",
         "/api/public/notifications/n-1/read",
         {},
         map({{"mobileNumber", "98765"}})},
        {"deleteNotification with empty mobile",
         [](ApiService &a) { return sent(a.deleteNotification("n-1", "")); }, "DELETE",
         "/api/public/notifications/n-1", Q{{"mobileNumber", ""}}},

        // Guests.
        {"getLoyaltyStatus", [](ApiService &a) { return sent(a.getLoyaltyStatus("r-1", "98765")); }, "GET",
         "/api/public/loyalty/status", Q{{"restaurantId", "r-1"}, {"mobile", "98765"}}},
        {"getMyLoyaltyRewards with empty mobile",
         [](ApiService &a) { return sent(a.getMyLoyaltyRewards("")); }, "GET", "/api/public/loyalty/my",
         Q{{"mobile", ""}}},
        {"getTableInfo", [](ApiService &a) { return sent(a.getTableInfo("qr-abc")); }, "GET",
         "/api/user/qr-info/qr-abc"},
        {"userGetMenu",
         [](ApiService &a) {
             // The expected record fills the same two members by position, the first and the
             // third, so a change in the order of its members has to be followed there.
             UserMenuRequest r;
             r.restaurantId = "r-1";
             r.page = 1;
             return sent(a.userGetMenu(r));
         },
         "POST",
         "/api/user/get-menu",
         {},
         UserMenuRequest{"r-1", {}, 1, {}, {}, {}}.toJson()},
        {"getFullMenu", [](ApiService &a) { return sent(a.getFullMenu("r-1")); }, "GET",
         "/api/user/full-menu", Q{{"restaurantId", "r-1"}, {"limit", "100"}}},
        {"placeOrder",
         [](ApiService &a) { return sent(a.placeOrder(PlaceOrderRequest{})); },
         "POST",
         "/api/user/place-order",
         {},
         PlaceOrderRequest{}.toJson()},
        {"getUserOrders", [](ApiService &a) { return sent(a.getUserOrders("98765", "r-1")); }, "GET",
         "/api/user/orders", Q{{"mobile", "98765"}, {"restaurantId", "r-1"}}},
        {"getUserInvoices", [](ApiService &a) { return sent(a.getUserInvoices("98765")); }, "GET",
         "/api/user/invoices", Q{{"mobile", "98765"}}},
        {"getUserInvoicesDetails", [](ApiService &a) { return sent(a.getUserInvoicesDetails("i-1")); }, "GET",
         "/api/user/invoice/i-1"},
        {"getUserFeedback", [](ApiService &a) { return sent(a.getUserFeedback()); }, "GET",
         "/api/user/feedback/restaurant", Q{{"page", "1"}, {"limit", "20"}}},
        {"submitUserFeedback",
         [](ApiService &a) { return sent(a.submitUserFeedback(UserFeedbackRequest{})); },
         "POST",
         "/api/user/feedback/submit",
         {},
         UserFeedbackRequest{}.toJson()},
    };

    // The answers whose records have required fields.
    server.reply("POST", "/api/auth/forgot-password",
                 jsonReply(200, R"({"message":"Password updated","status":true,"password":"x"})"));
    // An empty menuItem is enough, because the row looks only at the request and at the absence of
    // an error.
    server.reply("POST", "/api/menu/create", jsonReply(200, R"({"message":"Created","menuItem":{}})"));
    server.reply("PUT", "/api/menu/m-1", jsonReply(200, R"({"message":"Updated","menuItem":{}})"));
    // Answers with 201, so the run also covers a success status other than 200.
    server.reply("POST", "/api/invoices/manual-order", jsonReply(201, R"({"order":{"_id":"o-1"}})"));
    server.reply("POST", "/api/user/place-order",
                 jsonReply(201, R"({"success":true,"order":{"_id":"o-2"}})"));

    // Collects distinct names, so several rows for one operation count once in the total at the
    // end.
    QSet<QString> operations;
    for (const WireCase &c : cases) {
        SCOPED_TRACE(c.operation);
        // Keeps the text before the first space: "getInvoices page 3" and "getInvoices with names"
        // both give "getInvoices".
        operations << QString::fromLatin1(c.operation).section(u' ', 0, 0);
        // Without this the size check below would count the requests of earlier rows, and first()
        // would return the login.
        server.clearRequests();
        const auto result = runTask(c.call(*api));
        ASSERT_TRUE(result.finished);
        // The message after << is evaluated only when the check fails, so errorAs is not
        // dereferenced on a call without an error.
        EXPECT_FALSE(result.error) << result.errorAs<std::exception>()->what();
        ASSERT_EQ(server.requests().size(), 1);
        // Within the loop body this name hides the sent() helper.
        const CapturedRequest &sent = server.requests().first();
        EXPECT_EQ(sent.method, c.method);
        EXPECT_EQ(sent.path, c.path);
        // Compared in decoded form, so "Ravi K" matches however its space was encoded. The list is
        // ordered and keeps empty values, so mobileNumber with "" differs from no mobileNumber at
        // all.
        EXPECT_EQ(sent.query.queryItems(QUrl::FullyDecoded), c.query);
        // JSON is looked at first, then parts; a row with neither expects an empty body.
        if (c.json) {
            EXPECT_EQ(sent.header("Content-Type"), "application/json");
            // With exceptions turned off, a body that does not parse gives a discarded value. That
            // is unequal to the expected one, so the row fails with the body printed instead of
            // throwing.
            EXPECT_EQ(Json::parse(sent.body.toStdString(), nullptr, false), *c.json)
                << sent.body.toStdString();
        } else if (!c.parts.isEmpty()) {
            // Only the start is compared, as the boundary that follows is not fixed by the table.
            EXPECT_TRUE(sent.header("Content-Type").startsWith("multipart/form-data; boundary="));
            // Has to stop the test on a mismatch, since the loop indexes both lists by the
            // expected size.
            ASSERT_EQ(sent.parts.size(), c.parts.size());
            for (qsizetype i = 0; i < c.parts.size(); ++i) {
                EXPECT_EQ(sent.parts[i].name, c.parts[i].name) << i;
                EXPECT_EQ(sent.parts[i].fileName, c.parts[i].fileName) << i;
                EXPECT_EQ(sent.parts[i].body, c.parts[i].body) << i;
            }
        } else {
            EXPECT_TRUE(sent.body.isEmpty());
        }
    }
    // Counts operations, not rows. A row for a new operation raises the number, while another
    // variant of a known one leaves it as it is.
    EXPECT_EQ(operations.size(), 67);
}

// Slash, question mark, hash, ampersand, plus and space are percent-encoded, so no part of an
// identifier can end its segment or open a query or a fragment. Dots stay as they are, which does
// no harm once the slashes around them are encoded.
TEST_F(ApiServiceTest, IdentifiersStayInsideTheirPathSegment)
{
    // Letters outside ASCII are encoded byte by byte from UTF-8: the four code points of the last
    // identifier take three bytes each and give twelve escapes.
    const QList<std::pair<QString, QString>> cases = {
        {"../../auth/me?x=1#top", "/api/user/qr-info/..%2F..%2Fauth%2Fme%3Fx%3D1%23top"},
        {"+91 98765 43210", "/api/user/qr-info/%2B91%2098765%2043210"},
        {"T1&limit=5", "/api/user/qr-info/T1%26limit%3D5"},
        {"टेबल", "/api/user/qr-info/%E0%A4%9F%E0%A5%87%E0%A4%AC%E0%A4%B2"},
    };
    for (const auto &[payload, path] : cases) {
        SCOPED_TRACE(payload.toStdString());
        server.clearRequests();
        const auto result = runTask(api->getTableInfo(payload));
        ASSERT_EQ(server.requests().size(), 1);
        EXPECT_EQ(server.requests().first().path, path);
        // The first identifier holds "?x=1" and the third "&limit=5"; neither may turn into a
        // query item.
        EXPECT_TRUE(server.requests().first().query.isEmpty());
    }
}

// Encoding cannot help with these. An empty id would leave the path of the collection, and "." and
// ".." are path steps made only of characters that need no escape. The call fails with
// std::invalid_argument instead.
TEST_F(ApiServiceTest, IdentifierThatNamesNoRecordIsRefusedBeforeSending)
{
    for (const QString &id : {QString(), QStringLiteral("."), QStringLiteral("..")}) {
        SCOPED_TRACE(id.toStdString());
        const auto result = runTask(api->deleteTable(id));
        EXPECT_NE(result.errorAs<std::invalid_argument>(), nullptr);
    }
    // The log is not cleared between the ids, so one check after the loop covers all three.
    EXPECT_TRUE(server.requests().isEmpty());
}

// A 2xx answer means the change was made, so deleteMenu reports success as true when the body is
// empty or the field cannot be read. Only a readable value in the answer replaces it.
TEST_F(ApiServiceTest, AcceptedChangeWithAnEmptyOrOtherwiseShapedAnswerCountsAsSuccess)
{
    // The last case has a text where a boolean belongs; "yes" is not read as a value, and success
    // falls back to true.
    const QList<std::pair<const char *, ScriptedReply>> cases = {
        {"empty body", jsonReply(200, "")},
        {"no content", jsonReply(204, "")},
        {"field of the wrong kind", jsonReply(200, R"({"success":"yes"})")},
    };
    for (const auto &[name, reply] : cases) {
        SCOPED_TRACE(name);
        // A later reply for the same method and path takes the place of the one before, so each
        // pass gets its own answer.
        server.reply("DELETE", "/api/menu/m-1", reply);
        const auto result = runTask(api->deleteMenu("m-1"));
        ASSERT_TRUE(result.value.has_value());
        EXPECT_EQ(result.value->success, true);
    }
    // A proper false is kept, along with the message: the fallback to true must not cover up a
    // refusal that the backend states itself.
    server.reply("DELETE", "/api/menu/m-1", jsonReply(200, R"({"message":"Gone","success":false})"));
    const auto answered = runTask(api->deleteMenu("m-1"));
    ASSERT_TRUE(answered.value.has_value());
    EXPECT_EQ(answered.value->message, "Gone");
    EXPECT_EQ(answered.value->success, false);
}

// A 2xx whose body is not the endpoint's answer (a proxy's page, cut JSON, a text) is a failure: the change
// may never have reached the backend. It fails as an unreadable answer, the kind that is tried again.
TEST_F(ApiServiceTest, AnAnswerThatIsNotTheEndpointsIsAFailureToTryAgain)
{
    // All four come with status 200, so the body or its content type alone makes them fail. The
    // list is valid JSON but not an object, which sets it apart from the object with an ill-typed
    // field that counts as success above.
    const QList<std::pair<const char *, ScriptedReply>> cases = {
        {"proxy page", ScriptedReply{200,
                                     "<html><body>Sign in to the Wi-Fi</body></html>",
                                     {{"Content-Type", "text/html"}},
                                     0,
                                     false}},
        {"text body", ScriptedReply{200, "Deleted", {{"Content-Type", "text/plain"}}, 0, false}},
        {"broken JSON", jsonReply(200, "{\"success\":")},
        {"a list", jsonReply(200, "[]")},
    };
    for (const auto &[name, reply] : cases) {
        SCOPED_TRACE(name);
        server.reply("DELETE", "/api/menu/m-1", reply);
        const auto result = runTask(api->deleteMenu("m-1"));
        ASSERT_FALSE(result.value.has_value());
        const auto *failure = result.errorAs<HttpException>();
        ASSERT_NE(failure, nullptr);
        EXPECT_TRUE(failure->isUnreadableAnswer());
        // Asks the same question of the stored error, without the caller having to cast it to
        // HttpException first.
        EXPECT_TRUE(isUnreadableAnswer(result.error));
    }
}

// Covers the two ways an exchange can fail after an answer has arrived: a success status with a
// body that cannot be used, and an error status, which keeps its code.
TEST_F(ApiServiceTest, FailuresReachTheCallerUnchanged)
{
    server.reply("GET", "/api/orders/count",
                 ScriptedReply{200, "OK", {{"Content-Type", "text/plain"}}, 0, false});
    const auto text = runTask(api->getOrdersCount());
    ASSERT_NE(text.errorAs<HttpException>(), nullptr);
    EXPECT_TRUE(text.errorAs<HttpException>()->isUnreadableAnswer());

    // For a read, too, a list in place of an object is an unreadable answer, not an empty result.
    server.reply("GET", "/api/orders/count", jsonReply(200, "[]"));
    EXPECT_TRUE(isUnreadableAnswer(runTask(api->getOrdersCount()).error));

    server.reply("GET", "/api/auth/me", jsonReply(500, R"({"message":"Down"})"));
    const auto failed = runTask(api->getLoggedInUser());
    const auto *failure = failed.errorAs<HttpException>();
    ASSERT_NE(failure, nullptr);
    // An error status has a kind of its own and carries the code, so a caller can tell a 500 from
    // a 200 that could not be read.
    EXPECT_EQ(failure->kind(), HttpFailureKind::badResponse);
    EXPECT_EQ(failure->statusCode(), 500);

    // An error status is a failure of its own.
    server.reply("DELETE", "/api/table/t-1", jsonReply(404, R"({"message":"No table"})"));
    EXPECT_NE(runTask(api->deleteTable("t-1")).errorAs<HttpException>(), nullptr);
}

// A menu answer may hold a thousand dishes: it is parsed, logged and read into records on a pool thread, and
// the caller gets the same records and the same failures as from any other answer.
TEST_F(ApiServiceTest, AMenuAnswerIsReadOffTheWindowsThreadWithTheSameRecordsAndFailures)
{
    // Filled by the sink on whichever thread writes the log line, and read only after runTask has
    // returned.
    QList<Qt::HANDLE> loggedFrom;
    DevLog::setSink([&loggedFrom](const QString &line) {
        // Other log lines are passed over. Only the data line that names the dish is counted,
        // which ties the recorded thread to this very answer.
        if (line.startsWith(QStringLiteral("📥 Data: ")) && line.contains(QStringLiteral("Masala Dosa")))
            loggedFrom.append(QThread::currentThreadId());
    });
    // The sink refers to the local list, so it has to be removed before the list goes. The guard
    // is declared later and so runs earlier, also when an ASSERT leaves the test half-way.
    const auto dropSink = qScopeGuard([] { DevLog::setSink(nullptr); });
    UserMenuRequest request;
    request.restaurantId = QStringLiteral("r-1");
    server.reply(
        "POST", "/api/user/get-menu",
        jsonReply(200, R"({"data":[{"_id":"d1","name":"Masala Dosa"},{"_id":"d2","name":"Idli"}]})"));
    const auto read = runTask(api->userGetMenu(request));
    ASSERT_TRUE(read.value.has_value());
    ASSERT_EQ(read.value->data.size(), 2);
    EXPECT_EQ(read.value->data.at(0).name, QStringLiteral("Masala Dosa"));
    EXPECT_EQ(read.value->data.at(1).id, QStringLiteral("d2"));
    // Exactly one line is expected, so the body is logged once; the check also guards first() on
    // the next line.
    ASSERT_EQ(loggedFrom.size(), 1);
    // runTask is called from this thread, so a different handle shows that the answer was logged
    // elsewhere.
    EXPECT_NE(loggedFrom.first(), QThread::currentThreadId());

    // Neither body is a JSON object. The failure arises away from the caller's thread here and
    // still has to arrive as the same HttpException.
    const QList<std::pair<const char *, ScriptedReply>> unreadable = {
        {"broken JSON", jsonReply(200, R"({"data":[{"_id":)")},
        {"a list", jsonReply(200, "[]")},
    };
    for (const auto &[name, reply] : unreadable) {
        SCOPED_TRACE(name);
        server.reply("POST", "/api/user/get-menu", reply);
        const auto failed = runTask(api->userGetMenu(request));
        ASSERT_NE(failed.errorAs<HttpException>(), nullptr);
        EXPECT_TRUE(failed.errorAs<HttpException>()->isUnreadableAnswer());
    }
    // The body is a proper JSON object, so the answer counts as readable; the failure comes later,
    // when data turns out to be a text instead of a list. Unlike deleteMenu, which accepts an
    // ill-typed field, this call reports it as a JsonReadError.
    server.reply("POST", "/api/user/get-menu", jsonReply(200, R"({"data":"none"})"));
    EXPECT_NE(runTask(api->userGetMenu(request)).errorAs<JsonReadError>(), nullptr);
    // An error status must keep its code on this route as well, rather than be reported as a body
    // that could not be read into records.
    server.reply("POST", "/api/user/get-menu", jsonReply(503, R"({"message":"Down"})"));
    const auto down = runTask(api->userGetMenu(request));
    ASSERT_NE(down.errorAs<HttpException>(), nullptr);
    EXPECT_EQ(down.errorAs<HttpException>()->statusCode(), 503);
}
