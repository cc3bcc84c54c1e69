#include "features/admin/settings/view/profile_form_fields.h"

#include "features/admin/settings/controller/admin_profile_controller.h"
#include "gui/kit/bound_text_field.h"
#include "platform/translator.h"

namespace ProfileFormFields
{
namespace
{

struct FieldSpec {
    TextFieldController AdminProfileController::*field;
    const char *labelKey; // keys of the translation table
    const char *hintKey;
    bool starredOnWideForm;
    AppIcon icon;
    KeyboardType keyboard;
    const char *name;
};

const FieldSpec fieldSpecs[] = {
    {&AdminProfileController::usernameCtrl, "userNameLabel", "enterUserName", true, AppIcon::person,
     KeyboardType::text, "usernameField"},
    {&AdminProfileController::emailCtrl, "email", "enterEmailHint", true, AppIcon::chat,
     KeyboardType::emailAddress, "emailField"},
    {&AdminProfileController::mobileCtrl, "mobileNumber", "enterMobileNumberHint", false, AppIcon::support,
     KeyboardType::phone, "mobileField"},
    {&AdminProfileController::restaurantNameCtrl, "restaurantName", "enterRestaurantName", true,
     AppIcon::restaurantMenu, KeyboardType::text, "restaurantNameField"},
    {&AdminProfileController::phoneCtrl, "restaurantPhone", "enterRestaurantPhone", false, AppIcon::support,
     KeyboardType::phone, "phoneField"},
    {&AdminProfileController::addressCtrl, "address", "enterRestaurantAddress", false, AppIcon::home,
     KeyboardType::text, "addressField"},
    {&AdminProfileController::latitudeCtrl, "latitude", "enterLatitude", false, AppIcon::search,
     KeyboardType::signedDecimal, "latitudeField"},
    {&AdminProfileController::longitudeCtrl, "longitude", "enterLongitude", false, AppIcon::search,
     KeyboardType::signedDecimal, "longitudeField"},
};

} // namespace

QList<AppTextField *> build(AdminProfileController &controller, Stars stars, QWidget *parent)
{
    QList<AppTextField *> fields;
    for (const FieldSpec &spec : fieldSpecs) {
        AppTextField::Options options;
        options.label = trKey(QString::fromLatin1(spec.labelKey));
        if (stars == Stars::wideForm && spec.starredOnWideForm)
            options.label += QStringLiteral(" *");
        options.isRequired = stars == Stars::everyField;
        options.hint = trKey(QString::fromLatin1(spec.hintKey));
        options.prefixIcon = spec.icon;
        options.keyboardType = spec.keyboard;
        fields << boundTextField(controller.*spec.field, options, QString::fromLatin1(spec.name), parent);
    }
    return fields;
}

} // namespace ProfileFormFields
