#pragma once
// The one controller of the restaurant's settings pages: the profile form and the logo, the payment settings
// with their charge rows, the operating hours with order acceptance, and this device's table-QR colour
// theme. It copies from the signed-in account (SessionState) into its fields and writes the server's answers
// back there. Registered permanently by an admin sign-in and removed at sign-out; a settings page that finds
// none registers one of its own.
//
//   auto *profile = Get::findOrPut<AdminProfileController>([] { return new AdminProfileController; });
//   co_await profile->updateRestaurantProfile();

#include "core/models/response_model/payment/payment_gst_response.h"
#include "core/models/response_model/restaurant/common_restaurant.h"
#include "features/admin/settings/controller/charge_item.h"
#include "features/admin/settings/controller/picked_file.h"
#include "gui/kit/text_field_controller.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QProperty>
#include <QStringList>
#include <array>
#include <optional>
#include <qcorotask.h>

class ApiService;
class HttpClient;

using common_restaurant::Schedule;

class AdminProfileController : public QObject
{
    Q_OBJECT
public:
    // `client` is the REST client of every request (the application's DioClient when none).
    explicit AdminProfileController(HttpClient *client = nullptr, QObject *parent = nullptr);
    ~AdminProfileController() override;

    // Registry lifecycle: restores the theme, then runs onReady on the next turn of the event loop.
    void onInit();
    // Starts the payment load without waiting, then fills the hours and the profile form.
    void onReady();
    // Marks the controller disposed and drops its charge rows.
    void onClose();

    // Payment settings.
    TextFieldController gstNumberCtrl;
    TextFieldController upiIdCtrl;
    // Set by onClose: answers that arrive later are dropped.
    bool isDisposed = false;

    // The profile form.
    TextFieldController usernameCtrl;
    TextFieldController emailCtrl;
    TextFieldController mobileCtrl;
    TextFieldController restaurantNameCtrl;
    TextFieldController addressCtrl;
    TextFieldController phoneCtrl;
    TextFieldController latitudeCtrl;
    TextFieldController longitudeCtrl;

    // The charge rows, owned by this controller; chargeItemsChanged after every change of the list.
    const QList<ChargeItem *> &chargeItems() const { return _chargeItems; }

    std::optional<CommonRestaurant> restaurant() const { return _restaurant; }
    QBindable<std::optional<CommonRestaurant>> bindableRestaurant() { return &_restaurant; }
    QList<PickedFile> logoFiles() const { return _logoFiles; }
    void setLogoFiles(QList<PickedFile> files) { _logoFiles = std::move(files); }
    QBindable<QList<PickedFile>> bindableLogoFiles() { return &_logoFiles; }
    QStringList logoUrls() const { return _logoUrls; }
    void setLogoUrls(QStringList urls) { _logoUrls = std::move(urls); }
    QBindable<QStringList> bindableLogoUrls() { return &_logoUrls; }
    QString logoUrl() const { return _logoUrl; }
    QBindable<QString> bindableLogoUrl() { return &_logoUrl; }

    // Operating hours and order acceptance.
    bool is24x7() const { return _is24x7; }
    QBindable<bool> bindableIs24x7() { return &_is24x7; }
    bool isAcceptingOrders() const { return _isAcceptingOrders; }
    QBindable<bool> bindableIsAcceptingOrders() { return &_isAcceptingOrders; }
    TextFieldController orderAcceptanceMessageCtrl;
    QList<Schedule> weekSchedule() const { return _weekSchedule; }
    QBindable<QList<Schedule>> bindableWeekSchedule() { return &_weekSchedule; }

    // Profile and logo.
    void initializeProfileControllers();
    void loadRestaurantData();
    // Checks the profile form; shows the first problem and returns false.
    bool validateProfileForm();
    QCoro::Task<void> updateRestaurantProfile();
    QCoro::Task<void> _saveProfileCache();
    QCoro::Task<void> pickAndUploadLogo();
    // Fails again, after reporting, when the upload failed (a dialog can then stay open).
    QCoro::Task<void> uploadLogo();

    // Payment settings.
    QCoro::Task<void> getPaymentGST();
    QCoro::Task<void> createPaymentGST();
    void addCharge();
    void removeCharge(int index);
    void addDefaultCharges();
    void _handlePaymentGstResponse(const PaymentGstResponse &response);
    // The rows as sent: a compact JSON array, or none (with the message shown) when a value is refused.
    std::optional<QString> chargesText();

    // Operating hours.
    void toggleAcceptingOrders(bool value) { _isAcceptingOrders = value; }
    void toggle24x7(bool value) { _is24x7 = value; }
    void updateDaySchedule(int index, const Schedule &schedule);
    // Switches a day on (times back to 09:00–22:00) or off (times kept).
    void setDayOpen(int index, bool open);
    QCoro::Task<void> updateRestaurantWorkingHours();
    // The body of the hours save.
    Json workingHoursBody() const;

Q_SIGNALS:
    void chargeItemsChanged();
    void restaurantChanged();
    void logoFilesChanged();
    void logoUrlsChanged();
    void logoUrlChanged();
    void is24x7Changed();
    void isAcceptingOrdersChanged();
    void weekScheduleChanged();

private:
    ApiService &api() const { return *_api; }
    void clearChargeItems();
    void appendCharge(ChargeItem *item);

    HttpClient *_client;
    ApiService *_api;
    QList<ChargeItem *> _chargeItems;

    Q_OBJECT_BINDABLE_PROPERTY(AdminProfileController, std::optional<CommonRestaurant>, _restaurant,
                               &AdminProfileController::restaurantChanged)
    Q_OBJECT_BINDABLE_PROPERTY(AdminProfileController, QList<PickedFile>, _logoFiles,
                               &AdminProfileController::logoFilesChanged)
    Q_OBJECT_BINDABLE_PROPERTY(AdminProfileController, QStringList, _logoUrls,
                               &AdminProfileController::logoUrlsChanged)
    Q_OBJECT_BINDABLE_PROPERTY(AdminProfileController, QString, _logoUrl,
                               &AdminProfileController::logoUrlChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(AdminProfileController, bool, _is24x7, false,
                                         &AdminProfileController::is24x7Changed)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(AdminProfileController, bool, _isAcceptingOrders, true,
                                         &AdminProfileController::isAcceptingOrdersChanged)
    Q_OBJECT_BINDABLE_PROPERTY(AdminProfileController, QList<Schedule>, _weekSchedule,
                               &AdminProfileController::weekScheduleChanged)
};
