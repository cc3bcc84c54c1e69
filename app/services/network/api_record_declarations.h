/*
 * Forward declarations that let a header name the endpoint records in signatures without pulling
 * in their definitions. The types stay incomplete here: they can be used for references, pointers
 * and declared return types, but creating one, reading a member or calling fromJson() needs the
 * full header. Each struct is declared in the namespace that defines it and then lifted into the
 * global one by a using-declaration further down, so two records with the same short name could
 * not both be listed.
 */
#pragma once
// The names of the request and answer records of the endpoint client, for code that passes them on
// without reading them. A file that reads or builds a record includes that record's own header.

#include "core/models/response_model/analytics/analytics_declarations.h"
#include "core/models/response_model/google_review/google_review_declarations.h"
#include "core/models/response_model/loyalty/loyalty_declarations.h"

namespace admin_order_response
{
// The list answer and the single-order answer share this namespace but are separate records, for
// getAdminOrders and getOrderById.
struct AdminOrderResponse;
struct SingleOrderResponse;
} // namespace admin_order_response

namespace auth_banner_response
{
struct AuthBanerResponse;
} // namespace auth_banner_response

namespace category_response
{
struct CategoriesResponse;
} // namespace category_response

namespace common_menu_res
{
// Serves both creating and updating a dish.
struct CreateMenuResponse;
} // namespace common_menu_res

namespace common_response
{
// The answer of writes whose result carries no record of its own. It has its own readAnswer, which
// can build one with success set when the body is empty.
struct CommonResponse;
} // namespace common_response

namespace count_notification
{
// The spelling is part of the type's name. Another spelling here would declare a second type that
// never becomes complete, and the error would show only where the record is used.
struct CountNotificationResponce;
} // namespace count_notification

namespace create_category_response
{
struct CreateCategoryResponse;
} // namespace create_category_response

namespace create_invoice_req
{
// A request record: ApiService calls its toJson(), so a file making that call needs the
// definition.
struct CreateInvoicesRequest;
} // namespace create_invoice_req

namespace create_invoice_response
{
struct CreateInvoicesResponse;
} // namespace create_invoice_response

namespace create_table_request
{
// Also the body of updateTable, so a field added for creation is sent on updates too if toJson()
// writes it.
struct CreateTableRequest;
} // namespace create_table_request

namespace create_table_response
{
struct CreateTableResponse;
} // namespace create_table_response

namespace full_menu_response
{
struct GetFullMenuResponse;
} // namespace full_menu_response

namespace get_invoice_res
{
struct GetInvoicesResponce;
} // namespace get_invoice_res

namespace inventory_response
{
struct GetInventoryResponse;
} // namespace inventory_response

namespace login_request
{
struct LoginRequest;
} // namespace login_request

namespace login_response
{
// Shared by four endpoints: login, getLoggedInUser, uplodeLogo and updateRestaurantProfile. A
// stricter fromJson() would affect all four.
struct LoginResponse;
} // namespace login_response

namespace manual_billing_req
{
struct ManualBillingRequest;
} // namespace manual_billing_req

namespace manual_billing_res
{
// This namespace also holds the Order and Invoice parts that the fallback reader fills with bare
// ids.
struct ManualBillingResponce;
} // namespace manual_billing_res

namespace menu_response
{
struct MenuResponse;
} // namespace menu_response

namespace notification_history
{
struct NotificationHistoryResponce;
} // namespace notification_history

namespace order_count_response
{
struct OrderCountResponse;
} // namespace order_count_response

namespace order_history_response
{
struct OrderHistoryResponse;
} // namespace order_history_response

namespace password_recovery_requests
{
// The three recovery requests live in one namespace and their answers in the next, so each
// using-declaration has to name the right one.
struct CreateVerifyOtpRequest;
struct ForgetPasswordRequest;
struct SendeOtpRequest;
} // namespace password_recovery_requests

namespace password_recovery_responses
{
struct CreateVerifyOtpResponse;
struct ForgetPasswordResponse;
struct SendOtpResponse;
} // namespace password_recovery_responses

namespace payment_gst_response
{
struct PaymentGstResponse;
} // namespace payment_gst_response

namespace place_order_request
{
struct PlaceOrderRequest;
} // namespace place_order_request

namespace place_order_response
{
// Its order part is a type named OrderResponse, not Order as in the counter bill's answer.
struct PlaceOrderResponse;
} // namespace place_order_response

namespace qr_info_response
{
// Filled by the lenient reader, so code that reads it has to allow for parts left out.
struct QrInfoResponse;
} // namespace qr_info_response

namespace restaurant_settings_response
{
struct RestaurantSettingsResponse;
} // namespace restaurant_settings_response

namespace table_response
{
struct TableResponse;
} // namespace table_response

namespace update_category_response
{
struct UpdateCategoryResponse;
} // namespace update_category_response

namespace update_table_response
{
struct UpdateTableResponse;
} // namespace update_table_response

namespace user_feedback_req
{
struct UserFeedbackRequest;
} // namespace user_feedback_req

namespace user_feedback_response
{
// Used both for the list of feedback and for the answer to a submitted one.
struct UserFeedbackResponse;
} // namespace user_feedback_response

namespace user_invoice_details_response
{
struct UserInvoiceDetailsResponse;
} // namespace user_invoice_details_response

namespace user_invoices_response
{
struct UserInvoicesResponse;
} // namespace user_invoices_response

namespace user_menu_request
{
struct UserMenuRequest;
} // namespace user_menu_request

namespace user_menu_response
{
// Read on a pool thread, so its fromJson() must not touch objects bound to the main thread.
struct UserMenuResponse;
} // namespace user_menu_response

using admin_order_response::AdminOrderResponse;
using admin_order_response::SingleOrderResponse;
using auth_banner_response::AuthBanerResponse;
using category_response::CategoriesResponse;
using common_menu_res::CreateMenuResponse;
using common_response::CommonResponse;
using count_notification::CountNotificationResponce;
using create_category_response::CreateCategoryResponse;
using create_invoice_req::CreateInvoicesRequest;
using create_invoice_response::CreateInvoicesResponse;
using create_table_request::CreateTableRequest;
using create_table_response::CreateTableResponse;
using full_menu_response::GetFullMenuResponse;
using get_invoice_res::GetInvoicesResponce;
using inventory_response::GetInventoryResponse;
using login_request::LoginRequest;
using login_response::LoginResponse;
using manual_billing_req::ManualBillingRequest;
using manual_billing_res::ManualBillingResponce;
using menu_response::MenuResponse;
using notification_history::NotificationHistoryResponce;
using order_count_response::OrderCountResponse;
using order_history_response::OrderHistoryResponse;
using password_recovery_requests::CreateVerifyOtpRequest;
using password_recovery_requests::ForgetPasswordRequest;
using password_recovery_requests::SendeOtpRequest;
using password_recovery_responses::CreateVerifyOtpResponse;
using password_recovery_responses::ForgetPasswordResponse;
using password_recovery_responses::SendOtpResponse;
using payment_gst_response::PaymentGstResponse;
using place_order_request::PlaceOrderRequest;
using place_order_response::PlaceOrderResponse;
using qr_info_response::QrInfoResponse;
using restaurant_settings_response::RestaurantSettingsResponse;
using table_response::TableResponse;
using update_category_response::UpdateCategoryResponse;
using update_table_response::UpdateTableResponse;
using user_feedback_req::UserFeedbackRequest;
using user_feedback_response::UserFeedbackResponse;
using user_invoice_details_response::UserInvoiceDetailsResponse;
using user_invoices_response::UserInvoicesResponse;
using user_menu_request::UserMenuRequest;
using user_menu_response::UserMenuResponse;
