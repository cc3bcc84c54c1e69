/*
 * Builds the table of sample JSON documents that the record tests run over, and hands it out as
 * one shared read-only list. Small fragments such as a restaurant, a menu item or a loyalty
 * progress are strings at namespace scope, joined from one another and then spliced into the
 * larger response texts. buildSamples pairs each finished text with the reader and writer of its
 * record type through familySample. Nothing is parsed here, so a missing comma or brace shows up
 * only when a test calls Json::parse on the text. The fragments must be constructed before the
 * table is first asked for.
 */
#include "family_samples.h"

#include "core/models/common_response.h"
#include "core/models/printer_device.h"
#include "core/models/request_model/auth/login_request.h"
#include "core/models/request_model/auth/password_recovery_requests.h"
#include "core/models/response_model/analytics/analytics_dashboard_res.h"
#include "core/models/response_model/analytics/hourly_trends.h"
#include "core/models/response_model/analytics/menu_analysis.h"
#include "core/models/response_model/analytics/order_analytics.h"
#include "core/models/response_model/analytics/payment_stats.h"
#include "core/models/response_model/analytics/revenue_analytics.h"
#include "core/models/response_model/auth/auth_banner_response.h"
#include "core/models/response_model/auth/login_response.h"
#include "core/models/response_model/auth/password_recovery_responses.h"
#include "core/models/response_model/category/create_category_response.h"
#include "core/models/response_model/category/update_category_response.h"
#include "core/models/response_model/google_review/google_review_response.h"
#include "core/models/response_model/inventory/inventory_response.h"
#include "core/models/response_model/loyalty/loyalty_response.h"
#include "core/models/response_model/menu/menu_response.h"
#include "core/models/response_model/notifications/count_notification.h"
#include "core/models/response_model/notifications/notification_history.h"
#include "core/models/response_model/payment/payment_gst_response.h"
#include "core/models/response_model/restaurant/restaurant_settings_response.h"
#include "core/models/response_model/table/create_table_response.h"
#include "core/models/response_model/table/update_table_response.h"
#include "core/models/response_model/user_feedback/user_feedback_response.h"
#include "core/models/response_model/user_order/full_menu_response.h"
#include "core/models/response_model/user_order/user_menu_response.h"
#include "core/models/response_model/waiter/waiter_model.h"

namespace
{

// The JSON quotes are part of the constant, so it is spliced in directly after a colon, and adding
// quotes around it would break the document. The trailing Z marks UTC. The milliseconds are
// spelled out even though they are zero, because the samples must match the written form character
// for character.
const std::string kUtc = R"("2024-05-01T10:00:00.000Z")";
// Has no zone suffix, which the date reader takes as local time. Many samples use kUtc for
// createdAt and this one for updatedAt, so a single record carries both kinds, and a writer that
// added or lost the Z would no longer reproduce the text. Like kUtc, it brings its own quotes.
const std::string kLocal = R"("2024-05-01T15:30:00.000")";

// Shared by the CommonRestaurant, RestaurantSettingsResponse, LoginResponse and QrInfoResponse
// samples, so a change to a key here changes all four, and the settings sample holds it twice,
// once alone and once in a list. The longitude is spelled 77.0 because the JSON library prints a
// floating-point 77 that way, and a bare 77 would be an integer with a different text. The string
// uses kUtc and kLocal, which must stay defined above it: objects at namespace scope in one source
// file are constructed in the order they appear.
const std::string kRestaurant =
    R"({"_id":"r1","name":"Spice Hub","address":"MG Road","phone":"98450",)"
    R"("ownerId":"u1","latitude":12.97,"longitude":77.0,"status":true,)"
    R"("isAcceptingOrders":false,"orderAcceptanceMessage":"Closed today",)"
    R"("logoUrl":"/uploads/logo.png","operatingHours":{"is24x7":false,"schedule":[)"
    R"({"_id":"s1","day":"Monday","isOpen":true,"openTime":"09:00","closeTime":"22:00"}]},)"
    R"("createdAt":)" +
    kUtc + R"(,"updatedAt":)" + kLocal + R"(,"__v":3})";

// Serves twice over: the category responses wrap it directly, and kMenuItem embeds it whole. It
// must therefore stay above kMenuItem, or that string would be joined from one that is not yet
// constructed. The count of 12 is an integer and is written without a fraction, unlike the prices
// in the menu item.
const std::string kCategory = R"({"_id":"c1","name":"Starters","createdAt":)" + kUtc + R"(,"updatedAt":)" +
                              kLocal +
                              R"(,"__v":0,"imageUrl":"/uploads/c1.png","isActive":true,)"
                              R"("menuItemCount":12,"restaurantId":"r1"})";

// The categoryId value is the whole category object and not just its id, so this text nests
// kCategory without quotes around it. The two variants cover both states of quantityDesc, text and
// null, and both price shapes, 120.0 and 220.5. The image entry "42" is a string made of digits,
// which has to come back as a string and not as the number 42. Four samples contain this item:
// MenuResponse, CreateMenuResponse, UserMenuResponse and GetFullMenuResponse.
const std::string kMenuItem =
    R"({"_id":"m1","restaurantId":"r1","categoryId":)" + kCategory +
    R"(,"name":"Paneer Tikka","description":"Smoky","variants":[)"
    R"({"label":"Half","quantityDesc":"6 pcs","price":120.0},{"label":"Full","quantityDesc":null,"price":220.5}],)"
    R"("imageUrls":["/uploads/m1.png","42"],"isAvailable":true,"createdAt":)" +
    kUtc + R"(,"updatedAt":)" + kLocal +
    R"(,"__v":2,"preparationTime":15,"averageRating":4.5,"foodType":"non_veg"})";

// Used by the table list, create and update responses. QrInfoResponse does not reuse it, because
// its table has another key order, has no restaurantId and carries a nested restaurant object, so
// a new table key may have to be added in both places. Here qrCode is a list of tokens, while
// qrCodeUrl is a single address beside the qrCodeUrls list.
const std::string kTable =
    R"({"_id":"t1","restaurantId":"r1","tableNumber":"T4","qrCode":["tok1","tok2"],)"
    R"("qrCodeUrl":"https://order.example/t1","qrCodeUrls":["https://a.example/q.png"],)"
    R"("location":"Patio","status":"available","capacity":4,"pricePerHour":50.0,)"
    R"("amenities":["AC","Window"],"createdAt":)" +
    kUtc + R"(,"updatedAt":)" + kLocal + R"(,"__v":0})";

// The flags alternate between true and false, so a reader or writer that mixed up two neighbouring
// permissions would change the text instead of passing unnoticed. The fragment sits inside the
// user object of LoginResponse and directly inside WaiterModel.
const std::string kPermissions =
    R"({"manageOrders":true,"manageTables":false,"manageMenu":true,"posBilling":false,)"
    R"("editOrder":true,"printInvoice":false,"whatsappInvoice":true})";

// The keys of a milestone depend on its rewardType. A fixed amount carries only value, with no
// maxDiscount and no item keys, not even as null. The numbers 200.0 and 50.0 keep their fraction
// because milestone amounts are written as floating-point values, while afterOrders is a plain
// integer.
const std::string kAmountMilestone =
    R"({"afterOrders":3,"minOrderValue":200.0,"rewardType":"amount","value":50.0})";
// The percentage form adds maxDiscount after value. A minOrderValue of zero is still written, as
// 0.0, so zero is not the same as a missing key. kProgress uses this text twice, as the second
// milestone and as nextMilestone, and LoyaltyCustomersResponse uses it for its customer.
const std::string kPercentMilestone =
    R"({"afterOrders":6,"minOrderValue":0.0,"rewardType":"percentage","value":10.0,"maxDiscount":25.0})";
// The free item form has no value key and names the item, the variant and the quantity instead.
// The id m1 and the label Half match kMenuItem, but only by spelling: nothing in this table ties
// the two together, so renaming one leaves the other as it was.
const std::string kFreeItemMilestone = R"({"afterOrders":10,"minOrderValue":0.0,"rewardType":"free_item",)"
                                       R"("menuItemId":"m1","variantLabel":"Half","quantity":2})";

// An earned reward writes the keys that do not fit its type as null, where a milestone leaves them
// out. Its value is the integer 50, not 50.0 as in kAmountMilestone, so copying numbers between
// the two fragments would change the dumped text. The rupee sign puts non-ASCII characters through
// the readers and writers. The unlockedAt time has no milliseconds, unlike kUtc, and must stay
// spelled that way to match what is written.
const std::string kReward = R"({"rewardId":"rw1","title":"₹50 off","rewardType":"amount","value":50,)"
                            R"("maxDiscount":null,"menuItemId":null,"variantLabel":null,"itemName":null,)"
                            R"("quantity":1,"afterOrders":3,"cycle":1,"status":"available",)"
                            R"("unlockedAt":"2024-05-01T10:00:00Z","redeemedAt":null,"discountGiven":0})";

// The numbers fit together: 4 orders in the cycle and a next milestone at 6 leave ordersToNext at
// 2, and the available reward, due after 3 orders, is already unlocked. Four loyalty responses
// embed this text. OrderLoyaltyResponse cuts off its last character to append more keys, so the
// string must end with the closing brace of the object, with no blank or line break after it. The
// billedAt value is a date without a time.
const std::string kProgress =
    R"({"mobile":"9845012345","customerName":"Ravi","isEnabled":true,"milestones":[)" + kAmountMilestone +
    "," + kPercentMilestone +
    R"(],"totalOrders":7,"cycleLength":10,"cycle":1,"ordersInCycle":4,"nextMilestone":)" + kPercentMilestone +
    R"(,"ordersToNext":2,"nextOrderMinValue":200,"availableRewards":[)" + kReward +
    R"(],"reservedRewards":[],"redeemedRewards":[],"restaurant":{"restaurantId":"r1","name":"Spice Hub",)"
    R"("logoUrl":null},"recentOrders":[{"orderId":"o1","orderNumber":"#12","billedAt":"2024-05-01",)"
    R"("bill":250.5,"counted":true}]})";

// The template argument picks the record whose fromJson and toJson are called, and the first
// string is only a label, so the two have to be kept in step by hand. A type without toJson gets
// no readWrite function, and a type with toJson but no equality gets no readsBackToEqualRecord, so
// callers must test these before calling them. Labels must stay distinct even after punctuation
// and blanks are replaced by underscores, because the fuzz tests build their test names from them.
// That is why the three LoyaltyMilestone entries carry a suffix.
std::vector<FamilySample> buildSamples()
{
    // Number spelling matters field by field. A charge value is written as 5 or 12.5, while a menu
    // price keeps 120.0, and totalRevenue is 1250 in the dashboard but 1200.0 in RevenueAnalytics.
    // Some fields hold JSON of no fixed shape and must come back untouched, such as the signup
    // banner object, the feedback userId object and the taxBreakdown list with its 7, "x" and
    // null. For OrderLoyaltyResponse, substr drops the final brace of kProgress, so that name and
    // maskedMobile join the same customer object before a new brace closes it.
    return {
        familySample<CommonRestaurant>("CommonRestaurant", kRestaurant),
        familySample<RestaurantSettingsResponse>(
            "RestaurantSettingsResponse",
            R"({"message":"Updated","restaurant":)" + kRestaurant + R"(,"restaurants":[)" + kRestaurant +
                R"(],"page":1,"limit":10,"totalRestaurants":1,"totalPages":1})"),
        familySample<payment_settings::PaymentSettings>(
            "PaymentSettings", R"({"upiId":"shop@upi","gstNumber":"29ABCDE1234F1Z5","charges":[)"
                               R"({"name":"GST","type":"percentage","value":5,"isActive":true},)"
                               R"({"name":"Packing","type":"fixed","value":12.5,"isActive":false}]})"),
        familySample<PaymentGstResponse>(
            "PaymentGstResponse",
            R"({"message":"ok","settings":{"_id":"p1","restaurantId":"r1","__v":0,"createdAt":)" + kUtc +
                R"(,"gstNumber":"29ABC","updatedAt":)" + kLocal +
                R"(,"upiId":"shop@upi","upiQrCodeUrl":"/uploads/qr.png","charges":[)"
                R"({"name":"Service Charge","type":"percentage","value":2.5,"isActive":true}]}})"),
        familySample<LoginResponse>(
            "LoginResponse",
            R"({"token":"t0ken","user":{"_id":"u1","name":"Asha","username":"asha","email":"a@x.in",)"
            R"("mobile":"9845012345","role":"manager","createdAt":)" +
                kUtc + R"(,"updatedAt":)" + kLocal + R"(,"restaurantId":"r1","permissions":)" + kPermissions +
                R"(},"restaurant":)" + kRestaurant +
                R"(,"paymentSettings":{"upiId":null,"gstNumber":null,"charges":[]}})"),
        familySample<LoginRequest>("LoginRequest", R"({"username":"asha","password":"pw","mobile":"asha"})"),
        familySample<AuthBanerResponse>(
            "AuthBanerResponse", R"({"banners":{"login":"https://cdn.example/l.png","signup":{"any":[1,2]},)"
                                 R"("forgot_password":"https://host/https://cdn.example/f.png"}})"),
        familySample<SendeOtpRequest>("SendeOtpRequest", R"({"email":"a@x.in"})"),
        familySample<SendOtpResponse>("SendOtpResponse", R"({"message":"sent","otpToken":"abc","iv":"def"})"),
        familySample<CreateVerifyOtpRequest>(
            "CreateVerifyOtpRequest",
            R"({"email":"a@x.in","enteredOtp":"123456","otpToken":"abc","iv":"def"})"),
        familySample<CreateVerifyOtpResponse>("CreateVerifyOtpResponse",
                                              R"({"message":"verified","status":true,"token":"reset"})"),
        familySample<ForgetPasswordRequest>("ForgetPasswordRequest", R"({"password":"new","token":"reset"})"),
        familySample<MenuResponse>("MenuResponse",
                                   R"({"menuItems":[)" + kMenuItem +
                                       R"(],"page":1,"limit":20,"totalItems":1,"totalPages":1,)"
                                       R"("filters":{"sortBy":"name","sortOrder":"asc"}})"),
        familySample<CreateMenuResponse>("CreateMenuResponse",
                                         R"({"message":"Created","menuItem":)" + kMenuItem + "}"),
        familySample<CategoriesResponse>("CategoriesResponse",
                                         R"({"categories":[)" + kCategory +
                                             R"(],"page":1,"limit":50,"totalCategories":1,"totalPages":1})"),
        familySample<CreateCategoryResponse>("CreateCategoryResponse", R"({"category":)" + kCategory + "}"),
        familySample<UpdateCategoryResponse>("UpdateCategoryResponse",
                                             R"({"message":"Updated","category":)" + kCategory + "}"),
        familySample<TableResponse>("TableResponse",
                                    R"({"tables":[)" + kTable +
                                        R"(],"page":1,"limit":20,"totalTables":1,"totalPages":1})"),
        familySample<CreateTableResponse>("CreateTableResponse", R"({"table":)" + kTable + "}"),
        familySample<UpdateTableResponse>("UpdateTableResponse", R"({"table":)" + kTable + "}"),
        familySample<WaiterModel>("WaiterModel",
                                  R"({"_id":"w1","name":"Ravi","username":"ravi","mobile":"98450",)"
                                  R"("role":"staff","restaurantId":"r1","permissions":)" +
                                      kPermissions + R"(,"createdAt":)" + kUtc + "}"),
        familySample<QrInfoResponse>(
            "QrInfoResponse",
            R"({"message":"ok","table":{"_id":"t1","tableNumber":"7","qrCode":["tok"],"location":"Hall",)"
            R"("status":"occupied","capacity":2,"createdAt":)" +
                kUtc + R"(,"updatedAt":)" + kLocal +
                R"(,"__v":1,"amenities":[],"pricePerHour":0.0,"restaurant":)" + kRestaurant +
                R"(,"qrCodeUrl":"https://order.example/t1","qrCodeUrls":[]},"paymentSettings":{"_id":"p1",)"
                R"("restaurantId":"r1","__v":0,"createdAt":)" +
                kUtc + R"(,"gstNumber":"29ABC","updatedAt":)" + kUtc +
                R"(,"upiId":"shop@upi","upiQrCodeUrl":null,"charges":[{"name":"GST","type":"percentage",)"
                R"("value":5,"isActive":true}]},"availability":{"isAvailable":false,"reason":"closed",)"
                R"("message":"We are closed"}})"),
        familySample<UserMenuResponse>(
            "UserMenuResponse", R"({"data":[)" + kMenuItem +
                                    R"(],"categoryList":[{"_id":"c1","name":"Starters","imageUrl":null}],)"
                                    R"("pagination":{"total":1,"page":1,"limit":30,"totalPages":1},)"
                                    R"("availability":{"isAvailable":true,"reason":null,"message":null}})"),
        familySample<GetFullMenuResponse>(
            "GetFullMenuResponse",
            R"({"success":true,"data":[{"categoryId":"c1","categoryName":"Starters",)"
            R"("items":[)" +
                kMenuItem + R"(]}],"pagination":{"page":1,"limit":500,"totalOrders":1,"totalPages":1}})"),
        familySample<LoyaltyMilestone>("LoyaltyMilestone amount", kAmountMilestone),
        familySample<LoyaltyMilestone>("LoyaltyMilestone percentage", kPercentMilestone),
        familySample<LoyaltyMilestone>("LoyaltyMilestone free item", kFreeItemMilestone),
        familySample<LoyaltyProgram>("LoyaltyProgram", R"({"isEnabled":true,"countFrom":)" + kUtc +
                                                           R"(,"milestones":[)" + kAmountMilestone + "," +
                                                           kFreeItemMilestone + "]}"),
        familySample<LoyaltyProgramResponse>(
            "LoyaltyProgramResponse", R"({"success":true,"message":"ok","data":{"isEnabled":false,)"
                                      R"("countFrom":null,"milestones":[],"updatedAt":"2024-05-01"}})"),
        familySample<LoyaltyStatsResponse>(
            "LoyaltyStatsResponse",
            R"({"success":true,"data":{"rewardsUnlocked":4,"rewardsRedeemed":2,)"
            R"("discountGiven":150.5,"rewardsOutstanding":2,"customers":9,"repeatCustomers":3}})"),
        familySample<LoyaltyProgressResponse>("LoyaltyProgressResponse",
                                              R"({"success":true,"data":)" + kProgress + "}"),
        familySample<OrderLoyaltyResponse>(
            "OrderLoyaltyResponse",
            R"({"success":true,"data":{"orderId":"o1","applied":{"rewardId":"rw1",)"
            R"("title":"₹50 off","rewardType":"amount","discount":50},"customer":)" +
                kProgress.substr(0, kProgress.size() - 1) +
                R"(,"name":"Ravi","maskedMobile":"98*****345"},"charges":{"grandTotal":200.5,)"
                R"("loyaltyDiscount":50}}})"),
        familySample<LoyaltyCustomersResponse>(
            "LoyaltyCustomersResponse",
            R"({"success":true,"message":"ok","data":{"customers":[{"mobile":"98450","name":"Ravi",)"
            R"("billedOrders":5,"lastOrderAt":"2024-05-01T10:00:00Z","countedOrders":4,"ordersInCycle":4,)"
            R"("nextMilestone":)" +
                kPercentMilestone +
                R"(,"ordersToNext":2,"availableRewards":1,"redeemedRewards":0}],)"
                R"("pagination":{"totalCount":1,"totalPages":1,"page":1}}})"),
        familySample<LoyaltyStatusResponse>(
            "LoyaltyStatusResponse",
            R"({"success":true,"data":{"isEnabled":true,"restaurant":{"restaurantId":"r1",)"
            R"("name":"Spice Hub","logoUrl":"/l.png"},"milestones":[)" +
                kAmountMilestone + R"(],"progress":)" + kProgress + "}}"),
        familySample<MyRewardsResponse>("MyRewardsResponse",
                                        R"({"success":true,"data":{"restaurants":[)" + kProgress + "]}}"),
        familySample<UserFeedbackResponse>(
            "UserFeedbackResponse",
            R"({"success":true,"message":"ok","data":{"feedbacks":[{"_id":"f1","user":{"userId":{"$oid":"u1"},)"
            R"("name":"Ravi","mobile":"98450"},"restaurantId":"r1","orderId":"o1","ratings":{"foodQuality":4,)"
            R"("foodTaste":5,"serviceQuality":3,"cleanliness":null,"valueForMoney":4,"deliverySpeed":2},)"
            R"("overallRating":4,"featureRequest":"","comments":"Great","createdAt":)" +
                kUtc + R"(,"updatedAt":)" + kLocal +
                R"(,"__v":0}],"stats":{"_id":null,"avgFoodQuality":4.25,"avgFoodTaste":4.0,)"
                R"("avgServiceQuality":3.5,"avgCleanliness":null,"avgValueForMoney":4.0,"avgDeliverySpeed":2.0,)"
                R"("avgOverallRating":4.0,"totalFeedbacks":1},"pagination":{"page":1,"limit":20,"totalPages":1,)"
                R"("totalCount":1}}})"),
        familySample<NotificationHistoryResponce>(
            "NotificationHistoryResponce",
            R"({"success":true,"message":"ok","data":[{"_id":"n1","mobileNumber":"98450","title":"Ready",)"
            R"("body":"Your order is ready","type":"order","isRead":false,"createdAt":)" +
                kUtc + R"(,"updatedAt":)" + kLocal +
                R"(}],"pagination":{"page":1,"limit":20,"totalPages":1,"totalNotifications":1,"unreadCount":1}})"),
        familySample<CountNotificationResponce>(
            "CountNotificationResponce",
            R"({"success":true,"message":"ok","data":{"unreadCount":3,"mobileNumber":"98450"}})"),
        familySample<GoogleReviewSettingsResponse>(
            "GoogleReviewSettingsResponse",
            R"({"success":true,"message":"ok","data":{"isEnabled":true,"placeId":"ChIJ","reviewUrl":)"
            R"("https://g.page/r/x","updatedAt":)" +
                kUtc +
                R"(,"googleReviewUrl":"https://search.google.com/local/writereview?placeid=ChIJ",)"
                R"("reviewPageUrl":"https://tunzo.example/review/r1"}})"),
        familySample<GoogleReviewStatsResponse>(
            "GoogleReviewStatsResponse",
            R"({"success":true,"message":null,"data":{"scans":40,"starsSelected":20,"copied":8,"redirected":6,)"
            R"("starDistribution":{"1":1,"4":3,"5":12}}})"),
        familySample<PrinterDevice>("PrinterDevice",
                                    R"({"name":"Counter","address":"192.168.1.50","type":"network",)"
                                    R"("port":9100,"paperWidthMm":58.0})"),
        familySample<CommonResponse>("CommonResponse",
                                     R"({"message":"Deleted","status":true,"success":null})"),
        familySample<GetInventoryResponse>("GetInventoryResponse",
                                           R"({"totalCategories":5,"totalTables":12,"totalMenuItems":80})"),
        familySample<AnalyticsDashboardResponse>(
            "AnalyticsDashboardResponse",
            R"({"success":true,"message":"ok","data":{"period":{"start":)" + kUtc + R"(,"end":)" + kLocal +
                R"(},"summary":{"totalRevenue":1250,"totalOrders":9,"avgOrderValue":138.9,"revenueBreakdown":)"
                R"({"subTotal":1100.5,"taxes":55,"serviceCharge":20,"discount":0,"appliedCharges":74.5}},)"
                R"("comparison":{"revenueChange":-12.5,"ordersChange":3.0,"previousPeriod":{"totalRevenue":1428.4,)"
                R"("totalOrders":8}},"statusDistribution":[{"_id":"completed","count":7}],"paymentStatus":[)"
                R"({"_id":"paid","count":7,"amount":1100}],"topItems":[{"_id":"m1","totalQuantity":12,)"
                R"("totalRevenue":1440.5,"itemName":"Paneer Tikka"}]}})"),
        familySample<RevenueAnalytics>(
            "RevenueAnalytics",
            R"({"success":true,"message":"ok","data":{"period":{"start":)" + kUtc + R"(,"end":)" + kUtc +
                R"(,"groupBy":"day"},"timeSeries":[{"date":{"year":2024,"month":6,"day":1},"totalRevenue":1200.0,)"
                R"("subTotal":1100.0,"taxes":55.0,"serviceCharge":20.0,"tableCharge":25.0,"discount":0.0,)"
                R"("orderCount":4}],"paymentMethodRevenue":[{"_id":"upi","totalRevenue":800.0,"count":3}],)"
                R"("taxBreakdown":[{"name":"GST","amount":55},7,"x",null]}})"),
        familySample<OrderAnalytics>(
            "OrderAnalytics",
            R"({"success":true,"message":"ok","data":{"period":{"start":)" + kUtc + R"(,"end":)" + kUtc +
                R"(,"groupBy":"day"},"timeSeries":[{"_id":{"date":{"year":2024,"month":6,"day":1},)"
                R"("status":"completed"},"count":3,"totalValue":900.0}],"avgOrderValue":[{"date":{"year":2024,)"
                R"("month":6,"day":1},"avgValue":300.0,"count":3}],"statusDistribution":[{"_id":"pending",)"
                R"("count":1}],"metrics":{"totalOrders":4,"completionRate":75.0}}})"),
        familySample<PaymentStats>(
            "PaymentStats",
            R"({"success":true,"message":"ok","data":{"period":{"start":)" + kUtc + R"(,"end":)" + kUtc +
                R"(},"paymentMethodStats":[{"method":"cash","count":3,"totalAmount":1500.0,)"
                R"("avgTransactionValue":500.0}],"paymentStatusStats":[{"status":"paid","count":3,)"
                R"("totalAmount":1500.0}],"metrics":{"paymentCompletionRate":85.0,"pendingPayments":{"count":1,)"
                R"("totalAmount":250.0}}}})"),
        familySample<MenuAnalysis>(
            "MenuAnalysis",
            R"({"success":true,"message":"ok","data":{"period":{"start":)" + kUtc + R"(,"end":)" + kUtc +
                R"(},"topItems":[{"_id":{"menuItemId":"m1","variantLabel":"Half"},"totalQuantity":12,)"
                R"("totalRevenue":1440.0,"orderCount":9,"itemId":"m1","itemName":"Paneer Tikka","variant":"Half",)"
                R"("avgPricePerUnit":120.0}],"categoryPerformance":[{"_id":"c1","categoryName":"Starters",)"
                R"("totalQuantity":20,"totalRevenue":2400.0}]}})"),
        familySample<HourlyTrends>(
            "HourlyTrends",
            R"({"success":true,"message":"ok","data":{"period":{"start":)" + kUtc + R"(,"end":)" + kUtc +
                R"(},"hourlyData":[{"hour":13,"orderCount":5,"totalRevenue":900.0,"avgOrderValue":180.0}],)"
                R"("dayOfWeekData":[{"day":1,"dayName":"Sunday","orderCount":12,"totalRevenue":3000.0}],)"
                R"("insights":{"peakHour":{"hour":14,"orderCount":9,"revenue":980.0}}}})"),
    };
}

} // namespace

// Returns a reference to one list that lives until the program ends, so callers may keep
// references to its entries and need not copy them. The list is const: a test that damages a
// document has to parse the text and change its own copy, or later tests would see the damage.
const std::vector<FamilySample> &familySamples()
{
    // Built on the first call and only once, and the language makes this initialisation safe when
    // several threads arrive together. The first call must come after the strings above are
    // constructed, so not from a static initialiser in another source file, where the order is
    // unspecified. GoogleTest meets this, since it evaluates the ValuesIn expression during
    // InitGoogleTest, when main is already running.
    static const std::vector<FamilySample> samples = buildSamples();
    return samples;
}
