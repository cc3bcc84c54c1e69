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
    const char *label;
    const char *hint;
    bool starredOnWideForm;
    AppIcon icon;
    KeyboardType keyboard;
    const char *name;
};

const FieldSpec fieldSpecs[] = {
    {&AdminProfileController::usernameCtrl, "User Name", "Enter User Name", true, AppIcon::person,
     KeyboardType::text, "usernameField"},
    {&AdminProfileController::emailCtrl, "Email", "Enter Email", true, AppIcon::chat,
     KeyboardType::emailAddress, "emailField"},
    {&AdminProfileController::mobileCtrl, "Mobile Number", "Enter Mobile Number", false, AppIcon::support,
     KeyboardType::phone, "mobileField"},
    {&AdminProfileController::restaurantNameCtrl, "Restaurant Name", "Enter Restaurant Name", true,
     AppIcon::restaurantMenu, KeyboardType::text, "restaurantNameField"},
    {&AdminProfileController::phoneCtrl, "Restaurant Phone", "Enter Restaurant Phone", false,
     AppIcon::support, KeyboardType::phone, "phoneField"},
    {&AdminProfileController::addressCtrl, "Address", "Enter Restaurant Address", false, AppIcon::home,
     KeyboardType::text, "addressField"},
    {&AdminProfileController::latitudeCtrl, "Latitude", "Enter Latitude", false, AppIcon::search,
     KeyboardType::signedDecimal, "latitudeField"},
    {&AdminProfileController::longitudeCtrl, "Longitude", "Enter Longitude", false, AppIcon::search,
     KeyboardType::signedDecimal, "longitudeField"},
};

} // namespace

QList<AppTextField *> build(AdminProfileController &controller, Stars stars, QWidget *parent)
{
    QList<AppTextField *> fields;
    for (const FieldSpec &spec : fieldSpecs) {
        AppTextField::Options options;
        options.label = trKey(QString::fromLatin1(spec.label));
        if (stars == Stars::wideForm && spec.starredOnWideForm)
            options.label += QStringLiteral(" *");
        options.isRequired = stars == Stars::everyField;
        options.hint = trKey(QString::fromLatin1(spec.hint));
        options.prefixIcon = spec.icon;
        options.keyboardType = spec.keyboard;
        fields << boundTextField(controller.*spec.field, options, QString::fromLatin1(spec.name), parent);
    }
    return fields;
}

} // namespace ProfileFormFields
