/*
 * Turns each typed ApiService method into one HTTP exchange and a typed answer. A method packs its
 * arguments into CallArgs with one of the with… helpers and passes them to call() with an endpoint
 * constant; call() has buildRequest lay them out by the spec, awaits the client, and gives the
 * response to readAnswer, whose specialisations decide what counts as an answer. The values in
 * CallArgs carry no names, so the order in each method has to follow the endpoint's key or field
 * list. Answers that cannot be accepted leave as exceptions through the task.
 */
#include "services/network/api_service.h"

#include "core/models/json_read.h"
#include "core/models/response_model/user_order/qr_info_lenient.h"
#include "core/utils/pool_task.h"
#include "platform/dev_log.h"
#include "services/network/api_endpoints.h"
#include "services/network/http_client.h"

namespace
{

using CallArgs = ApiService::CallArgs;

// Keeps "not given" apart from zero: an absent number stays absent and its optional key is
// dropped, while 0 becomes the text "0" and is sent.
std::optional<QString> numberText(std::optional<int> value)
{
    if (!value)
        return std::nullopt;
    // QString::number ignores the locale, so 1000 gives "1000" with no group separator that would
    // spoil a query value.
    return QString::number(*value);
}

// Merges the fixed shape of an endpoint with the values of one call. `args` is taken by value so
// that its JSON and files can be moved into the request instead of copied.
HttpRequest buildRequest(const EndpointSpec &spec, CallArgs args)
{
    HttpRequest request;
    request.method = spec.method;
    request.path = QString::fromLatin1(spec.path);
    request.readOffThread = spec.readOffThread;
    // The id goes through pathSegment before it is inserted, so a slash inside it stays part of
    // the id and does not start a new path level.
    if (request.path.contains(QLatin1String("{id}")))
        request.path.replace(QLatin1String("{id}"), pathSegment(args.id));

    // Index into the caller's values, kept apart from the position in spec.query because fixed
    // keys have no caller value. For getMenuList with page 3, `limit` is fixed and leaves it at 0,
    // so `page` reads value 0, "3".
    qsizetype next = 0;
    for (const QueryKey &key : spec.query) {
        // Unused slots of the seven-entry array have a null name; the first one ends the list, so
        // a key placed after a gap would never be sent.
        if (key.name == nullptr)
            break;
        const QString name = QString::fromLatin1(key.name);
        // Skips the read below on purpose: advancing `next` here would shift each later key to its
        // neighbour's value.
        if (key.fixedValue != nullptr) {
            request.query.append({name, QString::fromLatin1(key.fixedValue)});
            continue;
        }
        // The index moves on even when the value is absent, which keeps later keys lined up: with
        // status missing and page 2, `page` still reads entry 1. QList::value() gives an empty
        // optional past the end, so a short list just leaves the last keys without a value.
        const std::optional<QString> value = args.query.value(next++);
        // Presence decides, not content: a value that is present but empty is still appended. Only
        // an absent one drops the key, unless the key is marked always, which then goes out with
        // empty text.
        if (value || key.always)
            request.query.append({name, value.value_or(QString())});
    }

    switch (spec.body) {
    case BodyKind::none:
        break;
    case BodyKind::json:
        request.body = std::move(args.json);
        break;
    case BodyKind::multipart: {
        MultipartForm form;
        // Both conditions are needed: shorter lists end at a null name, while the menu's seven
        // fields fill the array and end at its size. A text the caller did not supply comes back
        // from value() as an empty string, so the field is sent empty rather than left out.
        for (std::size_t i = 0; i < spec.textFields.size() && spec.textFields[i] != nullptr; ++i)
            form.fields.append({QString::fromLatin1(spec.textFields[i]), args.texts.value(qsizetype(i))});
        // Each file is sent under the same field name, which is how several dish images travel in
        // one form. An endpoint that is given files therefore needs its fileField set. The files
        // are moved out of `args`, which is this call's own copy.
        for (UploadFile &file : args.files)
            form.files.append({QString::fromLatin1(spec.fileField), std::move(file)});
        request.body = std::move(form);
        request.headers.insert("Content-Type", "multipart/form-data");
        break;
    }
    }
    return request;
}

// A 2xx answer that is no JSON object is not the endpoint's answer (a proxy's page): the request may never
// have reached the backend, so the caller treats it as a failure to try again.
template <class Answer> Answer readAnswer(const HttpResponse &response)
{
    if (!response.json || !response.json->root().isObject())
        throw HttpException::unreadableAnswer(response);
    // A JsonReadError is not caught here: for most endpoints one field of the wrong kind fails the
    // whole call.
    return Answer::fromJson(response.json->root());
}

// A change the backend accepted (2xx) counts as done when its answer is empty or a JSON object of another
// shape; a body that is no JSON object at all is not the backend's answer.
template <> CommonResponse readAnswer<CommonResponse>(const HttpResponse &response)
{
    // The emptiness test comes first so that a body without JSON can still pass. A body of blanks
    // counts as empty and goes on; the text OK or a JSON array is refused.
    if (!response.body.trimmed().isEmpty() && (!response.json || !response.json->root().isObject()))
        throw HttpException::unreadableAnswer(response);
    // A record that parses is returned as it is, so a success of false inside a 2xx answer still
    // reaches the caller. If parsing fails, the exception is swallowed and control falls through
    // to the record built below.
    if (response.json) {
        try {
            return CommonResponse::fromJson(response.json->root());
        } catch (const JsonReadError &) {
        }
    }
    CommonResponse accepted;
    accepted.success = true;
    return accepted;
}

// The table answer keeps what it can: a part of the wrong kind is left out (and logged) rather than costing
// the guest the whole table.
template <> QrInfoResponse readAnswer<QrInfoResponse>(const HttpResponse &response)
{
    if (!response.json || !response.json->root().isObject())
        throw HttpException::unreadableAnswer(response);
    // Needs a JSON object at the root, which the check above ensures; below that level, misfits
    // are collected in `dropped`.
    LenientQrInfo read = readQrInfoLeniently(response.json->root());
    for (const QString &dropped : read.dropped)
        devLog(QStringLiteral("⚠️ Table information: left out ") + dropped);
    // The explicit move matters: `info` is a member of a local, which a plain return would copy.
    return std::move(read.info);
}

// The `_id` of the record `member` of an answer, whatever the rest of the answer holds.
std::optional<QString> createdId(const JsonView &root, const char *member)
{
    // The part is tested for presence and kind before its member is asked for, so a missing part
    // or one that is, say, a plain string gives no id instead of an error.
    const auto part = root.member(member);
    const auto id = part && part->isObject() ? part->member("_id") : std::nullopt;
    // A numeric `_id` is treated as absent; no text is made from it.
    if (!id || !id->isString())
        return std::nullopt;
    // Decodes into a string of its own, so the id does not depend on the response's buffer. The
    // length is passed along, so nothing relies on a closing zero byte.
    return QString::fromUtf8(id->string().data(), static_cast<qsizetype>(id->string().size()));
}

// The answer to a write that creates an order (a counter bill, a guest's order) must name that order: its
// `_id` is the only proof that the backend holds the write. The answer is read whole, else leniently for the
// created records' `_id`s (`fromIds`), so another field of another kind does not matter. An answer without
// the order's `_id` (an empty object, `{"success":true}`, a body of another shape) is no answer of the
// endpoint: whether the order exists is unknown, and the caller looks or sends again with its key rather
// than take it as placed.
template <class Answer, class FromIds> Answer readNamingOrder(const HttpResponse &response, FromIds fromIds)
{
    if (!response.json || !response.json->root().isObject())
        throw HttpException::unreadableAnswer(response);
    const JsonView root = response.json->root();
    // Declared outside the try because either branch fills it. Answer has to be
    // default-constructible for this.
    Answer created;
    try {
        created = Answer::fromJson(root);
    } catch (const JsonReadError &) {
        // The fallback record holds ids and nothing else, so a caller must not count on totals or
        // items being set even though the call succeeded.
        created = fromIds(root);
    }
    // Checked for both ways of reading, since a strict parse can succeed with the order missing.
    // The tests run from the outside in, so no empty optional is dereferenced;
    // {"order":{"_id":""}} fails at the last one.
    if (!created.order || !created.order->id || created.order->id->isEmpty())
        throw HttpException::unreadableAnswer(response);
    return created;
}

// Like the other specialisations, this must stay above the methods that use call() for its record:
// declaring it after the general template has been instantiated for that type is an error. The
// lambda is run only when the strict read throws.
template <> ManualBillingResponce readAnswer<ManualBillingResponce>(const HttpResponse &response)
{
    return readNamingOrder<ManualBillingResponce>(response, [](const JsonView &root) {
        ManualBillingResponce created;
        // With no usable id, `order` stays empty and readNamingOrder then refuses the answer.
        if (const auto orderId = createdId(root, "order"))
            created.order = manual_billing_res::Order{.id = orderId};
        // The invoice's id is a bonus: its absence is not checked, so the bill is accepted and
        // `invoice` is left unset.
        if (const auto invoiceId = createdId(root, "invoice"))
            created.invoice = manual_billing_res::Invoice{.id = invoiceId};
        return created;
    });
}

// Same rule as for the counter bill, with the order as the only part worth rescuing.
template <> PlaceOrderResponse readAnswer<PlaceOrderResponse>(const HttpResponse &response)
{
    return readNamingOrder<PlaceOrderResponse>(response, [](const JsonView &root) {
        PlaceOrderResponse placed;
        if (const auto orderId = createdId(root, "order"))
            placed.order = place_order_response::OrderResponse{.id = orderId};
        return placed;
    });
}

// For endpoints with a JSON body and no path id; the query, texts and files stay empty.
CallArgs withBody(Json body)
{
    CallArgs args;
    args.json = std::move(body);
    return args;
}

// The body may be left out for GET and DELETE routes: their spec says BodyKind::none, so
// buildRequest never reads it.
CallArgs withId(const QString &id, Json body = {})
{
    CallArgs args;
    args.id = id;
    args.json = std::move(body);
    return args;
}

// Takes one entry per caller-supplied key, in the endpoint's order. A missing value has to be
// passed as an empty optional, not skipped, or the values after it would slide to the wrong keys.
CallArgs withQuery(QList<std::optional<QString>> query)
{
    CallArgs args;
    args.query = std::move(query);
    return args;
}

// The id comes last with an empty default because the create forms have none; updates pass it to
// fill the path.
CallArgs withForm(QStringList texts, ApiService::Files files, const QString &id = {})
{
    CallArgs args;
    args.id = id;
    args.texts = std::move(texts);
    args.files = std::move(files);
    return args;
}

// Seven texts in the order of kMenuFields, the list createMenu and updateMenu share. A form has
// only text values, so the time becomes digits and the flag the word true or false: 15 minutes
// goes third as "15", availability sixth.
QStringList menuTexts(const MenuForm &form)
{
    return {form.name,
            form.categoryId,
            QString::number(form.preparationTime),
            form.description,
            form.variants,
            form.isAvailable ? QStringLiteral("true") : QStringLiteral("false"),
            form.foodType};
}

} // namespace

// The one path by which requests leave this class. `endpoint` is a reference held across a
// suspension, which works because the endpoint constants live as long as the program; a temporary
// Endpoint would dangle. `args` is by value, so it belongs to the coroutine. The template is
// defined in this file, so an answer type can be used only if a method here instantiates it.
template <class Answer> QCoro::Task<Answer> ApiService::call(const Endpoint<Answer> &endpoint, CallArgs args)
{
    HttpRequest request = buildRequest(endpoint.spec, std::move(args));
    // Stays in the coroutine frame until the task ends, which is what the reference captured for
    // the pool relies on.
    const HttpResponse response = co_await _client.send(std::move(request));
    // The pool task is awaited within this frame, so `response` outlives the lambda reading it. A
    // specialisation of readAnswer may thus run on a pool thread if its endpoint sets
    // readOffThread.
    if (endpoint.spec.readOffThread)
        co_return co_await onPool([&response] { return readAnswer<Answer>(response); });
    co_return readAnswer<Answer>(response);
}

namespace E = ApiEndpoints;

// ---- sign-in, restaurant settings and profile -------------------------------------------------------

QCoro::Task<LoginResponse> ApiService::login(const LoginRequest &request)
{
    // This method is no coroutine: toJson() runs before it returns, so `request` need not live
    // until the answer arrives. The same goes for the other methods taking a request record.
    return call(E::login, withBody(request.toJson()));
}

QCoro::Task<LoginResponse> ApiService::getLoggedInUser()
{
    return call(E::getLoggedInUser, {});
}

QCoro::Task<AuthBanerResponse> ApiService::getBanners()
{
    return call(E::getBanners, {});
}

QCoro::Task<SendOtpResponse> ApiService::createSendOtp(const SendeOtpRequest &request)
{
    return call(E::createSendOtp, withBody(request.toJson()));
}

QCoro::Task<CreateVerifyOtpResponse> ApiService::createVerifyOtp(const CreateVerifyOtpRequest &request)
{
    return call(E::createVerifyOtp, withBody(request.toJson()));
}

QCoro::Task<ForgetPasswordResponse> ApiService::forgotPassword(const ForgetPasswordRequest &request)
{
    return call(E::forgotPassword, withBody(request.toJson()));
}

QCoro::Task<PaymentGstResponse> ApiService::getPaymentGST()
{
    return call(E::getPaymentGST, {});
}

// The files are copied into the call's own arguments, so the later move in buildRequest leaves the
// caller's list as it was.
QCoro::Task<PaymentGstResponse> ApiService::paymentGST(const QString &upiId, const QString &gstNumber,
                                                       const QString &charges, const Files &qrCode)
{
    return call(E::paymentGST, withForm({upiId, gstNumber, charges}, qrCode));
}

QCoro::Task<LoginResponse> ApiService::uplodeLogo(const Files &logo)
{
    // The empty list matches an endpoint without text fields; a text passed here would be ignored.
    return call(E::uplodeLogo, withForm({}, logo));
}

QCoro::Task<LoginResponse> ApiService::updateRestaurantProfile(const Json &body)
{
    return call(E::updateRestaurantProfile, withBody(body));
}

QCoro::Task<RestaurantSettingsResponse> ApiService::updateRestaurantWorkingHours(const Json &body)
{
    return call(E::updateRestaurantWorkingHours, withBody(body));
}

QCoro::Task<GetInventoryResponse> ApiService::getInventory()
{
    return call(E::getInventory, {});
}

// ---- orders and billing ------------------------------------------------------------------------------

QCoro::Task<AdminOrderResponse> ApiService::getAdminOrders(const AdminOrderQuery &query)
{
    // Seven values for seven keys, in the order getAdminOrders lists them. With only page 2 and
    // limit 50 set, the query is page=2 and limit=50.
    return call(E::getAdminOrders,
                withQuery({query.status, numberText(query.page), numberText(query.limit), query.search,
                           query.startDate, query.endDate, query.afterOrderId}));
}

QCoro::Task<OrderCountResponse> ApiService::getOrdersCount()
{
    return call(E::getOrdersCount, {});
}

QCoro::Task<SingleOrderResponse> ApiService::getOrderById(const QString &id)
{
    return call(E::getOrderById, withId(id));
}

// An empty 2xx answer gives success set to true, so a caller cannot expect a message in the
// result.
QCoro::Task<CommonResponse> ApiService::updateOrderStatus(const QString &id, const Json &body)
{
    return call(E::updateOrderStatus, withId(id, body));
}

// A returned record has a non-empty order id; its invoice may be unset. An unreadable answer
// throws although the bill may exist, so a plain repeat could create a second one.
QCoro::Task<ManualBillingResponce> ApiService::createManualBilling(const ManualBillingRequest &request)
{
    return call(E::createManualBilling, withBody(request.toJson()));
}

QCoro::Task<CreateInvoicesResponse> ApiService::createInvoice(const CreateInvoicesRequest &request)
{
    return call(E::createInvoice, withBody(request.toJson()));
}

QCoro::Task<CommonResponse> ApiService::updateInvoice(const QString &id, const Json &body)
{
    return call(E::updateInvoice, withId(id, body));
}

// The page is a plain int here, so it is sent on each call, unlike the optional pages of other
// lists.
QCoro::Task<GetInvoicesResponce> ApiService::getInvoices(const Text &userName, const Text &userMobile,
                                                         int page)
{
    return call(E::getInvoices, withQuery({userName, userMobile, numberText(page)}));
}

QCoro::Task<CreateInvoicesResponse> ApiService::getInvoiceById(const QString &id)
{
    return call(E::getInvoiceById, withId(id));
}

// ---- menu and categories -----------------------------------------------------------------------------

QCoro::Task<CategoriesResponse> ApiService::getCategoryList(const Text &query, Number limit, Number page)
{
    // Limit goes before page, as in the endpoint's list; both are numbers, so swapping them would
    // compile and ask for the wrong slice.
    return call(E::getCategoryList, withQuery({query, numberText(limit), numberText(page)}));
}

QCoro::Task<CreateCategoryResponse> ApiService::createCategory(const QString &name, const Files &image)
{
    return call(E::createCategory, withForm({name}, image));
}

// The id only fills the path; the form carries the name and any image, just as on creation.
QCoro::Task<UpdateCategoryResponse> ApiService::updateCategory(const QString &id, const QString &name,
                                                               const Files &image)
{
    return call(E::updateCategory, withForm({name}, image, id));
}

QCoro::Task<CommonResponse> ApiService::deleteCategory(const QString &id)
{
    return call(E::deleteCategory, withId(id));
}

QCoro::Task<MenuResponse> ApiService::getMenuList(Number page)
{
    // The page is the only value passed, though it is the second key: the fixed limit before it
    // takes none.
    return call(E::getMenuList, withQuery({numberText(page)}));
}

QCoro::Task<CreateMenuResponse> ApiService::createMenu(const MenuForm &form, const Files &images)
{
    return call(E::createMenu, withForm(menuTexts(form), images));
}

QCoro::Task<CreateMenuResponse> ApiService::updateMenu(const QString &id, const MenuForm &form,
                                                       const Files &images)
{
    // Sends all seven fields, not just the changed ones, so `form` has to hold the dish's full
    // state.
    return call(E::updateMenu, withForm(menuTexts(form), images, id));
}

QCoro::Task<CommonResponse> ApiService::deleteMenu(const QString &id)
{
    return call(E::deleteMenu, withId(id));
}

QCoro::Task<CommonResponse> ApiService::updateMenuAvailability(const QString &id, const Json &body)
{
    return call(E::updateMenuAvailability, withId(id, body));
}

// ---- tables ------------------------------------------------------------------------------------------

QCoro::Task<TableResponse> ApiService::getTableList(Number limit, Number page)
{
    return call(E::getTableList, withQuery({numberText(limit), numberText(page)}));
}

QCoro::Task<CreateTableResponse> ApiService::createTable(const CreateTableRequest &request)
{
    return call(E::createTable, withBody(request.toJson()));
}

// Takes the creation record, so the body has the same shape for a new table and a changed one.
QCoro::Task<UpdateTableResponse> ApiService::updateTable(const QString &id, const CreateTableRequest &request)
{
    return call(E::updateTable, withId(id, request.toJson()));
}

QCoro::Task<CommonResponse> ApiService::deleteTable(const QString &id)
{
    return call(E::deleteTable, withId(id));
}

// ---- analytics ---------------------------------------------------------------------------------------

QCoro::Task<AnalyticsDashboardResponse> ApiService::getAnalyticsDashboard(const Text &startDate,
                                                                          const Text &endDate)
{
    // Each date is dropped on its own when missing, so a range with one open end can be asked for.
    return call(E::getAnalyticsDashboard, withQuery({startDate, endDate}));
}

QCoro::Task<RevenueAnalytics> ApiService::getRevenueAnalytics(const Text &startDate, const Text &endDate,
                                                              const Text &groupBy)
{
    return call(E::getRevenueAnalytics, withQuery({startDate, endDate, groupBy}));
}

QCoro::Task<OrderAnalytics> ApiService::getOrderAnalytics(const Text &startDate, const Text &endDate,
                                                          const Text &groupBy)
{
    return call(E::getOrderAnalytics, withQuery({startDate, endDate, groupBy}));
}

QCoro::Task<PaymentStats> ApiService::getPaymentStats(const Text &startDate, const Text &endDate)
{
    return call(E::getPaymentStats, withQuery({startDate, endDate}));
}

QCoro::Task<MenuAnalysis> ApiService::getMenuPerformance(const Text &startDate, const Text &endDate,
                                                         Number limit)
{
    // The number is third here, where the grouped reports pass their groupBy text.
    return call(E::getMenuPerformance, withQuery({startDate, endDate, numberText(limit)}));
}

QCoro::Task<HourlyTrends> ApiService::getHourlyTrends(const Text &startDate, const Text &endDate)
{
    return call(E::getHourlyTrends, withQuery({startDate, endDate}));
}

// ---- reviews and loyalty -----------------------------------------------------------------------------

QCoro::Task<GoogleReviewStatsResponse> ApiService::getGoogleReviewStats()
{
    return call(E::getGoogleReviewStats, {});
}

QCoro::Task<GoogleReviewSettingsResponse> ApiService::getGoogleReviewSettings()
{
    return call(E::getGoogleReviewSettings, {});
}

QCoro::Task<GoogleReviewSettingsResponse> ApiService::updateGoogleReviewSettings(const Json &body)
{
    return call(E::updateGoogleReviewSettings, withBody(body));
}

QCoro::Task<LoyaltyProgramResponse> ApiService::getLoyaltyProgram()
{
    return call(E::getLoyaltyProgram, {});
}

QCoro::Task<LoyaltyProgramResponse> ApiService::updateLoyaltyProgram(const Json &body)
{
    return call(E::updateLoyaltyProgram, withBody(body));
}

QCoro::Task<LoyaltyStatsResponse> ApiService::getLoyaltyStats()
{
    return call(E::getLoyaltyStats, {});
}

QCoro::Task<LoyaltyCustomersResponse> ApiService::getLoyaltyCustomers(const Text &search, Number page)
{
    // Passes search and page; the fixed limit of 20 is added by the endpoint.
    return call(E::getLoyaltyCustomers, withQuery({search, numberText(page)}));
}

QCoro::Task<LoyaltyProgressResponse> ApiService::getLoyaltyCustomer(const QString &id)
{
    return call(E::getLoyaltyCustomer, withId(id));
}

QCoro::Task<OrderLoyaltyResponse> ApiService::getOrderLoyalty(const QString &orderId)
{
    return call(E::getOrderLoyalty, withId(orderId));
}

QCoro::Task<OrderLoyaltyResponse> ApiService::applyOrderLoyaltyReward(const QString &orderId,
                                                                      const Json &body)
{
    return call(E::applyOrderLoyaltyReward, withId(orderId, body));
}

// No body is sent: the order id in the path alone says whose reward goes.
QCoro::Task<OrderLoyaltyResponse> ApiService::removeOrderLoyaltyReward(const QString &orderId)
{
    return call(E::removeOrderLoyaltyReward, withId(orderId));
}

// ---- notifications -----------------------------------------------------------------------------------

QCoro::Task<CommonResponse> ApiService::deleteFcmToken(const Json &body)
{
    // A POST, so what identifies the token travels in the body, not in the path.
    return call(E::deleteFcmToken, withBody(body));
}

QCoro::Task<NotificationHistoryResponce> ApiService::getNotificationHistory(const Text &mobileNumber,
                                                                            Number page, Number limit)
{
    return call(E::getNotificationHistory, withQuery({mobileNumber, numberText(page), numberText(limit)}));
}

// A plain QString always makes a present value, so an empty number is sent as an empty key.
QCoro::Task<CountNotificationResponce> ApiService::getUnreadNotificationCount(const QString &mobileNumber)
{
    return call(E::getUnreadNotificationCount, withQuery({mobileNumber}));
}

QCoro::Task<CommonResponse> ApiService::markNotificationAsRead(const QString &id, const Json &body)
{
    return call(E::markNotificationAsRead, withId(id, body));
}

QCoro::Task<CommonResponse> ApiService::deleteNotification(const QString &id, const QString &mobileNumber)
{
    // No helper sets both an id and a query, so the query is added by hand to what withId()
    // returns.
    CallArgs args = withId(id);
    args.query = {mobileNumber};
    return call(E::deleteNotification, std::move(args));
}

// ---- guests ------------------------------------------------------------------------------------------

QCoro::Task<LoyaltyStatusResponse> ApiService::getLoyaltyStatus(const Text &restaurantId, const Text &mobile)
{
    return call(E::getLoyaltyStatus, withQuery({restaurantId, mobile}));
}

QCoro::Task<MyRewardsResponse> ApiService::getMyLoyaltyRewards(const QString &mobile)
{
    return call(E::getMyLoyaltyRewards, withQuery({mobile}));
}

QCoro::Task<QrInfoResponse> ApiService::getTableInfo(const QString &qrPayload)
{
    // The payload is used whole as a single path segment; nothing is parsed out of it first.
    return call(E::getTableInfo, withId(qrPayload));
}

QCoro::Task<UserMenuResponse> ApiService::userGetMenu(const UserMenuRequest &request)
{
    // The endpoint has readOffThread set, so the menu is built on a pool thread while this task
    // waits.
    return call(E::userGetMenu, withBody(request.toJson()));
}

QCoro::Task<GetFullMenuResponse> ApiService::getFullMenu(const Text &restaurantId)
{
    return call(E::getFullMenu, withQuery({restaurantId}));
}

// Throws when the answer names no order, which does not prove that none was placed; the guest's
// order list can tell.
QCoro::Task<PlaceOrderResponse> ApiService::placeOrder(const PlaceOrderRequest &request)
{
    return call(E::placeOrder, withBody(request.toJson()));
}

QCoro::Task<OrderHistoryResponse> ApiService::getUserOrders(const Text &mobile, const Text &restaurantId)
{
    // Mobile first, then restaurant, the reverse of getLoyaltyStatus; both are text, so the
    // compiler would not notice a swap.
    return call(E::getUserOrders, withQuery({mobile, restaurantId}));
}

QCoro::Task<UserInvoicesResponse> ApiService::getUserInvoices(const Text &mobile)
{
    return call(E::getUserInvoices, withQuery({mobile}));
}

QCoro::Task<UserInvoiceDetailsResponse> ApiService::getUserInvoicesDetails(const QString &id)
{
    return call(E::getUserInvoicesDetails, withId(id));
}

QCoro::Task<UserFeedbackResponse> ApiService::getUserFeedback()
{
    // Empty arguments suffice, since both query keys carry their values in the endpoint.
    return call(E::getUserFeedback, {});
}

QCoro::Task<UserFeedbackResponse> ApiService::submitUserFeedback(const UserFeedbackRequest &request)
{
    return call(E::submitUserFeedback, withBody(request.toJson()));
}
