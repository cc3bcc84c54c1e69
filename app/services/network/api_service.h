#pragma once
// The typed client of the REST backend: one asynchronous operation per named backend operation, each
// sending a request record's JSON, a plain map or multipart form data and yielding the answer record.
// It never catches: a failure of the HTTP client (HttpException) or of reading the answer record reaches
// the caller unchanged. The wire form of every operation is the table in api_endpoints.h.
//
//   const AdminOrderResponse page = co_await api.getAdminOrders({.page = 1, .limit = 20});
//
// Identifiers are sent as one percent-encoded path segment each; an empty identifier, "." or ".." fails
// with std::invalid_argument before anything is sent. A change answered 2xx with an empty or unreadable
// body (CommonResponse) counts as success. The records are only declared here: a caller includes the header
// of each record it sends or awaits.

#include "core/models/json_value.h"
#include "services/network/api_endpoint.h"
#include "services/network/api_record_declarations.h"
#include "services/network/http_request.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <qcorotask.h>

class HttpClient;

// The optional filters of the order board's list.
struct AdminOrderQuery {
    std::optional<QString> status;
    std::optional<int> page;
    std::optional<int> limit;
    std::optional<QString> search;
    std::optional<QString> startDate;
    std::optional<QString> endDate;
    std::optional<QString> afterOrderId;
};

// The text fields of a menu item's create and update forms.
struct MenuForm {
    QString name;
    QString categoryId;
    int preparationTime = 0;
    QString description;
    QString variants; // JSON text built by the caller
    bool isAvailable = true;
    QString foodType;
};

class ApiService
{
public:
    using Text = std::optional<QString>;
    using Number = std::optional<int>;
    using Files = QList<UploadFile>;

    explicit ApiService(HttpClient &client) : _client(client) {}
    HttpClient &client() const { return _client; }

    // Sign-in, restaurant settings and profile.
    QCoro::Task<LoginResponse> login(const LoginRequest &request);
    QCoro::Task<LoginResponse> getLoggedInUser();
    QCoro::Task<AuthBanerResponse> getBanners();
    QCoro::Task<SendOtpResponse> createSendOtp(const SendeOtpRequest &request);
    QCoro::Task<CreateVerifyOtpResponse> createVerifyOtp(const CreateVerifyOtpRequest &request);
    QCoro::Task<ForgetPasswordResponse> forgotPassword(const ForgetPasswordRequest &request);
    QCoro::Task<PaymentGstResponse> getPaymentGST();
    // `charges` is the charge list as JSON text; `qrCode` may be empty.
    QCoro::Task<PaymentGstResponse> paymentGST(const QString &upiId, const QString &gstNumber,
                                               const QString &charges, const Files &qrCode = {});
    QCoro::Task<LoginResponse> uplodeLogo(const Files &logo);
    QCoro::Task<LoginResponse> updateRestaurantProfile(const Json &body);
    QCoro::Task<RestaurantSettingsResponse> updateRestaurantWorkingHours(const Json &body);
    QCoro::Task<GetInventoryResponse> getInventory();

    // Orders and billing.
    QCoro::Task<AdminOrderResponse> getAdminOrders(const AdminOrderQuery &query = {});
    QCoro::Task<OrderCountResponse> getOrdersCount();
    QCoro::Task<SingleOrderResponse> getOrderById(const QString &id);
    QCoro::Task<CommonResponse> updateOrderStatus(const QString &id, const Json &body);
    QCoro::Task<ManualBillingResponce> createManualBilling(const ManualBillingRequest &request);
    QCoro::Task<CreateInvoicesResponse> createInvoice(const CreateInvoicesRequest &request);
    // A date or customer edit of a created invoice.
    QCoro::Task<CommonResponse> updateInvoice(const QString &id, const Json &body);
    // One page (from 1) of the invoices of a customer's name and mobile number, ten to a page.
    QCoro::Task<GetInvoicesResponce> getInvoices(const Text &userName = {}, const Text &userMobile = {},
                                                 int page = 1);
    // One invoice by its identifier.
    QCoro::Task<CreateInvoicesResponse> getInvoiceById(const QString &id);

    // Menu and categories.
    QCoro::Task<CategoriesResponse> getCategoryList(const Text &query = {}, Number limit = {},
                                                    Number page = {});
    QCoro::Task<CreateCategoryResponse> createCategory(const QString &name, const Files &image);
    QCoro::Task<UpdateCategoryResponse> updateCategory(const QString &id, const QString &name,
                                                       const Files &image);
    QCoro::Task<CommonResponse> deleteCategory(const QString &id);
    QCoro::Task<MenuResponse> getMenuList(Number page = {});
    QCoro::Task<CreateMenuResponse> createMenu(const MenuForm &form, const Files &images);
    QCoro::Task<CreateMenuResponse> updateMenu(const QString &id, const MenuForm &form, const Files &images);
    QCoro::Task<CommonResponse> deleteMenu(const QString &id);
    QCoro::Task<CommonResponse> updateMenuAvailability(const QString &id, const Json &body);

    // Tables.
    QCoro::Task<TableResponse> getTableList(Number limit = {}, Number page = {});
    QCoro::Task<CreateTableResponse> createTable(const CreateTableRequest &request);
    QCoro::Task<UpdateTableResponse> updateTable(const QString &id, const CreateTableRequest &request);
    QCoro::Task<CommonResponse> deleteTable(const QString &id);

    // Analytics.
    QCoro::Task<AnalyticsDashboardResponse> getAnalyticsDashboard(const Text &startDate = {},
                                                                  const Text &endDate = {});
    QCoro::Task<RevenueAnalytics> getRevenueAnalytics(const Text &startDate = {}, const Text &endDate = {},
                                                      const Text &groupBy = {});
    QCoro::Task<OrderAnalytics> getOrderAnalytics(const Text &startDate = {}, const Text &endDate = {},
                                                  const Text &groupBy = {});
    QCoro::Task<PaymentStats> getPaymentStats(const Text &startDate = {}, const Text &endDate = {});
    QCoro::Task<MenuAnalysis> getMenuPerformance(const Text &startDate = {}, const Text &endDate = {},
                                                 Number limit = {});
    QCoro::Task<HourlyTrends> getHourlyTrends(const Text &startDate = {}, const Text &endDate = {});

    // Reviews and loyalty.
    QCoro::Task<GoogleReviewStatsResponse> getGoogleReviewStats();
    QCoro::Task<GoogleReviewSettingsResponse> getGoogleReviewSettings();
    QCoro::Task<GoogleReviewSettingsResponse> updateGoogleReviewSettings(const Json &body);
    QCoro::Task<LoyaltyProgramResponse> getLoyaltyProgram();
    QCoro::Task<LoyaltyProgramResponse> updateLoyaltyProgram(const Json &body);
    QCoro::Task<LoyaltyStatsResponse> getLoyaltyStats();
    QCoro::Task<LoyaltyCustomersResponse> getLoyaltyCustomers(const Text &search = {}, Number page = {});
    QCoro::Task<LoyaltyProgressResponse> getLoyaltyCustomer(const QString &id);
    QCoro::Task<OrderLoyaltyResponse> getOrderLoyalty(const QString &orderId);
    QCoro::Task<OrderLoyaltyResponse> applyOrderLoyaltyReward(const QString &orderId, const Json &body);
    QCoro::Task<OrderLoyaltyResponse> removeOrderLoyaltyReward(const QString &orderId);

    // Notifications.
    QCoro::Task<CommonResponse> deleteFcmToken(const Json &body);
    QCoro::Task<NotificationHistoryResponce> getNotificationHistory(const Text &mobileNumber = {},
                                                                    Number page = {}, Number limit = {});
    QCoro::Task<CountNotificationResponce> getUnreadNotificationCount(const QString &mobileNumber);
    QCoro::Task<CommonResponse> markNotificationAsRead(const QString &id, const Json &body);
    QCoro::Task<CommonResponse> deleteNotification(const QString &id, const QString &mobileNumber);

    // Guests.
    QCoro::Task<LoyaltyStatusResponse> getLoyaltyStatus(const Text &restaurantId = {},
                                                        const Text &mobile = {});
    QCoro::Task<MyRewardsResponse> getMyLoyaltyRewards(const QString &mobile);
    QCoro::Task<QrInfoResponse> getTableInfo(const QString &qrPayload);
    QCoro::Task<UserMenuResponse> userGetMenu(const UserMenuRequest &request);
    QCoro::Task<GetFullMenuResponse> getFullMenu(const Text &restaurantId = {});
    QCoro::Task<PlaceOrderResponse> placeOrder(const PlaceOrderRequest &request);
    QCoro::Task<OrderHistoryResponse> getUserOrders(const Text &mobile = {}, const Text &restaurantId = {});
    QCoro::Task<UserInvoicesResponse> getUserInvoices(const Text &mobile = {});
    QCoro::Task<UserInvoiceDetailsResponse> getUserInvoicesDetails(const QString &id);
    QCoro::Task<UserFeedbackResponse> getUserFeedback();
    QCoro::Task<UserFeedbackResponse> submitUserFeedback(const UserFeedbackRequest &request);

    // What one call puts on the wire besides the table's fixed parts.
    struct CallArgs {
        QString id;                          // the path identifier, for paths with "{id}"
        QList<std::optional<QString>> query; // values of the table's non-fixed query keys, in order
        Json json;                           // the JSON body
        QStringList texts;                   // multipart text values, in the table's field order
        Files files;                         // multipart file parts
    };

private:
    template <class Answer> QCoro::Task<Answer> call(const Endpoint<Answer> &endpoint, CallArgs args);

    HttpClient &_client;
};
