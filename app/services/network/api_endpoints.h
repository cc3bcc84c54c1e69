/*
 * Compile-time table binding each backend route to the record its answer is read into. ApiService
 * hands one constant to call(), where the spec shapes the request and the template argument
 * selects the readAnswer that parses the reply, so changing a record type here changes the parsing
 * too. Caller values are matched by position, not by name: the first key without a fixed value
 * takes the first value passed, and so on, and text fields pair with form texts the same way.
 * Reordering a key list therefore means reordering the matching argument list in api_service.cpp.
 */
#pragma once
// The wire protocol of the staff and customer application: every named backend operation. Paths are
// relative to the API base URL. Query keys are sent in this order; an optional key whose value is missing
// is left out, a fixed key is sent with its value on every call, an "always" key even when empty.

#include "services/network/api_endpoint.h"
#include "services/network/api_records.h"

namespace ApiEndpoints
{

// Local short names for the body kinds. `none` is also a placeholder: most specs are filled by
// position, so a GET with query keys has to state its body kind before the key list.
constexpr auto none = BodyKind::none;
constexpr auto json = BodyKind::json;
constexpr auto multipart = BodyKind::multipart;

// Sign-in, restaurant settings and profile.
inline constexpr Endpoint<LoginResponse> login{{"POST", "/api/auth/login", json}};
// Read into the same record as a sign-in, so LoginResponse has to accept the answers of both
// routes.
inline constexpr Endpoint<LoginResponse> getLoggedInUser{{"GET", "/api/auth/me"}};
inline constexpr Endpoint<AuthBanerResponse> getBanners{{"GET", "/api/auth/banners"}};
inline constexpr Endpoint<SendOtpResponse> createSendOtp{{"POST", "/api/auth/send-otp", json}};
inline constexpr Endpoint<CreateVerifyOtpResponse> createVerifyOtp{{"POST", "/api/auth/verify-otp", json}};
inline constexpr Endpoint<ForgetPasswordResponse> forgotPassword{{"POST", "/api/auth/forgot-password", json}};
inline constexpr Endpoint<PaymentGstResponse> getPaymentGST{{"GET", "/api/auth/settings/payment"}};
// The empty braces fill the query slot, so that the next list lands in textFields. Its order has
// to match the texts given by ApiService::paymentGST; "qrCode" names each file part.
inline constexpr Endpoint<PaymentGstResponse> paymentGST{
    {"POST", "/api/auth/settings/payment", multipart, {}, {"upiId", "gstNumber", "charges"}, "qrCode"}};
// Two empty lists stand for no query and no text fields, leaving a form made of file parts alone.
inline constexpr Endpoint<LoginResponse> uplodeLogo{
    {"POST", "/api/auth/settings/logo", multipart, {}, {}, "logo"}};
inline constexpr Endpoint<LoginResponse> updateRestaurantProfile{{"PUT", "/api/restaurant/profile", json}};
// The closing slash is part of the path: buildRequest copies the text as written and does not
// normalise it.
inline constexpr Endpoint<RestaurantSettingsResponse> updateRestaurantWorkingHours{
    {"PUT", "/api/restaurant/", json}};
inline constexpr Endpoint<GetInventoryResponse> getInventory{{"GET", "/api/restaurant/inventory/"}};

// Orders and billing.
inline constexpr Endpoint<AdminOrderResponse> getAdminOrders{
    {"GET",
     "/api/orders",
     none,
     {optionalKey("status"), optionalKey("page"), optionalKey("limit"), optionalKey("search"),
      optionalKey("startDate"), optionalKey("endDate"), optionalKey("afterOrderId")}}};
inline constexpr Endpoint<OrderCountResponse> getOrdersCount{{"GET", "/api/orders/count"}};
inline constexpr Endpoint<SingleOrderResponse> getOrderById{{"GET", "/api/orders/{id}"}};
// Read as CommonResponse, so a 2xx answer with an empty body counts as success here.
inline constexpr Endpoint<CommonResponse> updateOrderStatus{{"PUT", "/api/orders/status/{id}", json}};
// The answer must carry the order's `_id`; a 2xx answer without it ends in an exception, not in a
// record.
inline constexpr Endpoint<ManualBillingResponce> createManualBilling{
    {"POST", "/api/invoices/manual-order", json}};
inline constexpr Endpoint<CreateInvoicesResponse> createInvoice{{"POST", "/api/invoices/create", json}};
inline constexpr Endpoint<CommonResponse> updateInvoice{{"PUT", "/api/invoices/{id}", json}};
// The fixed limit takes no value from the caller, who passes three. With only page 2 given, the
// query is page=2 and limit=10.
inline constexpr Endpoint<GetInvoicesResponce> getInvoices{
    {"GET",
     "/api/invoices",
     none,
     {optionalKey("userName"), optionalKey("userMobile"), optionalKey("page"), fixedKey("limit", "10")}}};
inline constexpr Endpoint<CreateInvoicesResponse> getInvoiceById{{"GET", "/api/invoices/{id}"}};

// Menu and categories.
inline constexpr Endpoint<CategoriesResponse> getCategoryList{
    {"GET", "/api/category", none, {optionalKey("query"), optionalKey("limit"), optionalKey("page")}}};
inline constexpr Endpoint<CreateCategoryResponse> createCategory{
    {"POST", "/api/category/create", multipart, {}, {"name"}, "image"}};
// Same form as createCategory, with the record chosen by the id in the path.
inline constexpr Endpoint<UpdateCategoryResponse> updateCategory{
    {"PUT", "/api/category/{id}", multipart, {}, {"name"}, "image"}};
inline constexpr Endpoint<CommonResponse> deleteCategory{{"DELETE", "/api/category/{id}"}};
// The fixed key stands first but uses up no caller value, so the single value passed goes to
// `page`: page 3 gives limit=200, then page=3.
inline constexpr Endpoint<MenuResponse> getMenuList{
    {"GET", "/api/menu/", none, {fixedKey("limit", "200"), optionalKey("page")}}};
// The order is shared with menuTexts() in api_service.cpp; swapping two names here would send each
// text under the other's name. The seven names fill the array, so no null entry ends the list and
// the loop in buildRequest stops at the array's size. An eighth name needs a larger textFields in
// EndpointSpec as well.
constexpr std::array<const char *, 7> kMenuFields = {
    "name", "categoryId", "preparationTime", "description", "variants", "isAvailable", "foodType"};
inline constexpr Endpoint<CreateMenuResponse> createMenu{
    {"POST", "/api/menu/create", multipart, {}, kMenuFields, "images"}};
inline constexpr Endpoint<CreateMenuResponse> updateMenu{
    {"PUT", "/api/menu/{id}", multipart, {}, kMenuFields, "images"}};
inline constexpr Endpoint<CommonResponse> deleteMenu{{"DELETE", "/api/menu/{id}"}};
inline constexpr Endpoint<CommonResponse> updateMenuAvailability{
    {"PATCH", "/api/menu/{id}/availability", json}};

// Tables.
inline constexpr Endpoint<TableResponse> getTableList{
    {"GET", "/api/table/", none, {optionalKey("limit"), optionalKey("page")}}};
inline constexpr Endpoint<CreateTableResponse> createTable{{"POST", "/api/table/create", json}};
inline constexpr Endpoint<UpdateTableResponse> updateTable{{"PUT", "/api/table/{id}", json}};
inline constexpr Endpoint<CommonResponse> deleteTable{{"DELETE", "/api/table/{id}"}};

// Analytics.
constexpr std::array<QueryKey, 7> kDateRange = {optionalKey("startDate"), optionalKey("endDate")};
// The four unset entries keep a null name, which ends the list. The first two keys match
// kDateRange, so a grouped call passes its dates in the same places and adds the grouping third.
constexpr std::array<QueryKey, 7> kGroupedDateRange = {optionalKey("startDate"), optionalKey("endDate"),
                                                       optionalKey("groupBy")};
inline constexpr Endpoint<AnalyticsDashboardResponse> getAnalyticsDashboard{
    {"GET", "/api/analytics/dashboard", none, kDateRange}};
inline constexpr Endpoint<RevenueAnalytics> getRevenueAnalytics{
    {"GET", "/api/analytics/revenue", none, kGroupedDateRange}};
inline constexpr Endpoint<OrderAnalytics> getOrderAnalytics{
    {"GET", "/api/analytics/orders", none, kGroupedDateRange}};
inline constexpr Endpoint<PaymentStats> getPaymentStats{
    {"GET", "/api/analytics/payment-stats", none, kDateRange}};
// Here the limit is the caller's, passed third; left missing, it is not sent.
inline constexpr Endpoint<MenuAnalysis> getMenuPerformance{
    {"GET",
     "/api/analytics/menu-performance",
     none,
     {optionalKey("startDate"), optionalKey("endDate"), optionalKey("limit")}}};
inline constexpr Endpoint<HourlyTrends> getHourlyTrends{
    {"GET", "/api/analytics/hourly-trends", none, kDateRange}};

// Reviews and loyalty.
inline constexpr Endpoint<GoogleReviewStatsResponse> getGoogleReviewStats{{"GET", "/api/review/stats"}};
inline constexpr Endpoint<GoogleReviewSettingsResponse> getGoogleReviewSettings{
    {"GET", "/api/review/settings"}};
inline constexpr Endpoint<GoogleReviewSettingsResponse> updateGoogleReviewSettings{
    {"PUT", "/api/review/settings", json}};
inline constexpr Endpoint<LoyaltyProgramResponse> getLoyaltyProgram{{"GET", "/api/loyalty/program"}};
inline constexpr Endpoint<LoyaltyProgramResponse> updateLoyaltyProgram{{"PUT", "/api/loyalty/program", json}};
inline constexpr Endpoint<LoyaltyStatsResponse> getLoyaltyStats{{"GET", "/api/loyalty/stats"}};
// Two values come from the caller, search and page; the page size is settled here, so paging code
// has to count in steps of 20.
inline constexpr Endpoint<LoyaltyCustomersResponse> getLoyaltyCustomers{
    {"GET",
     "/api/loyalty/customers",
     none,
     {optionalKey("search"), optionalKey("page"), fixedKey("limit", "20")}}};
inline constexpr Endpoint<LoyaltyProgressResponse> getLoyaltyCustomer{{"GET", "/api/loyalty/customers/{id}"}};
inline constexpr Endpoint<OrderLoyaltyResponse> getOrderLoyalty{{"GET", "/api/loyalty/order/{id}"}};
inline constexpr Endpoint<OrderLoyaltyResponse> applyOrderLoyaltyReward{
    {"POST", "/api/loyalty/order/{id}/reward", json}};
// Shares its path with applyOrderLoyaltyReward; only the HTTP method tells them apart, and this
// one sends no body.
inline constexpr Endpoint<OrderLoyaltyResponse> removeOrderLoyaltyReward{
    {"DELETE", "/api/loyalty/order/{id}/reward"}};

// Notifications.
inline constexpr Endpoint<CommonResponse> deleteFcmToken{{"POST", "/api/notifications/delete-token", json}};
inline constexpr Endpoint<NotificationHistoryResponce> getNotificationHistory{
    {"GET",
     "/api/public/notifications/history",
     none,
     {optionalKey("mobileNumber"), optionalKey("page"), optionalKey("limit")}}};
// Unlike the history route, the number is sent even without a value, as an empty mobileNumber.
inline constexpr Endpoint<CountNotificationResponce> getUnreadNotificationCount{
    {"GET", "/api/public/notifications/unread-count", none, {alwaysKey("mobileNumber")}}};
inline constexpr Endpoint<CommonResponse> markNotificationAsRead{
    {"PATCH", "/api/public/notifications/{id}/read", json}};
// Needs both a path id and a query value, so the caller has to fill both parts of CallArgs.
inline constexpr Endpoint<CommonResponse> deleteNotification{
    {"DELETE", "/api/public/notifications/{id}", none, {alwaysKey("mobileNumber")}}};

// Guests: loyalty, menu, orders, bills and feedback.
inline constexpr Endpoint<LoyaltyStatusResponse> getLoyaltyStatus{
    {"GET", "/api/public/loyalty/status", none, {optionalKey("restaurantId"), optionalKey("mobile")}}};
inline constexpr Endpoint<MyRewardsResponse> getMyLoyaltyRewards{
    {"GET", "/api/public/loyalty/my", none, {alwaysKey("mobile")}}};
// The id is the scanned QR payload, and the answer goes through the lenient reader, so parts of it
// may be absent.
inline constexpr Endpoint<QrInfoResponse> getTableInfo{{"GET", "/api/user/qr-info/{id}"}};
// A whole menu or a search's answer may hold a thousand dishes.
inline constexpr Endpoint<UserMenuResponse> userGetMenu{
    {.method = "POST", .path = "/api/user/get-menu", .body = json, .readOffThread = true}};
// One caller value, the restaurant; the limit of 100 is added after it. This spec leaves
// readOffThread false, so the answer is read without a hop to the pool.
inline constexpr Endpoint<GetFullMenuResponse> getFullMenu{
    {"GET", "/api/user/full-menu", none, {optionalKey("restaurantId"), fixedKey("limit", "100")}}};
// Like createManualBilling, this yields a record only if the answer names the created order.
inline constexpr Endpoint<PlaceOrderResponse> placeOrder{{"POST", "/api/user/place-order", json}};
inline constexpr Endpoint<OrderHistoryResponse> getUserOrders{
    {"GET", "/api/user/orders", none, {optionalKey("mobile"), optionalKey("restaurantId")}}};
inline constexpr Endpoint<UserInvoicesResponse> getUserInvoices{
    {"GET", "/api/user/invoices", none, {optionalKey("mobile")}}};
inline constexpr Endpoint<UserInvoiceDetailsResponse> getUserInvoicesDetails{
    {"GET", "/api/user/invoice/{id}"}};
// Both keys are fixed, so the call takes no arguments and each request asks for page 1 with 20
// entries.
inline constexpr Endpoint<UserFeedbackResponse> getUserFeedback{
    {"GET", "/api/user/feedback/restaurant", none, {fixedKey("page", "1"), fixedKey("limit", "20")}}};
inline constexpr Endpoint<UserFeedbackResponse> submitUserFeedback{
    {"POST", "/api/user/feedback/submit", json}};

} // namespace ApiEndpoints
