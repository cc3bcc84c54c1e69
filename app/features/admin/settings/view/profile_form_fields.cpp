/*
 * Turns a table of field descriptions into the input widgets of the profile form. build() walks
 * the table from top to bottom, translates the texts, applies the chosen way of marking fields and
 * binds each widget to the matching text controller. Adding or changing a field is thus mostly a
 * matter of one table row.
 */
#include "features/admin/settings/view/profile_form_fields.h"

#include "features/admin/settings/controller/admin_profile_controller.h"
#include "gui/kit/bound_text_area.h"
#include "gui/kit/bound_text_field.h"
#include "platform/translator.h"

namespace ProfileFormFields
{
namespace
{

// One row of the table. The texts are held as keys, not as translations, so each build looks them
// up in the language of that moment.
struct FieldSpec {
    // Names a member of the class, not of one object, which lets the constant table serve whatever
    // controller build() is given.
    TextFieldController AdminProfileController::*field;
    const char *labelKey; // keys of the translation table
    const char *hintKey;
    bool starredOnWideForm;
    AppIcon icon;
    KeyboardType keyboard;
    const char *name;
    // Above 1 the field becomes a text area, and `keyboard` is then not used. Rows that leave it
    // out keep a single line.
    int lines = 1;
};

// The order here is the order of the returned list. The administrator's rows have to stay first
// and match adminFieldCount, or a form that splits the list there would put a field in the wrong
// group.
const FieldSpec fieldSpecs[] = {
    {&AdminProfileController::usernameCtrl, "userNameLabel", "enterUserName", true, AppIcon::person,
     KeyboardType::text, "usernameField"},
    {&AdminProfileController::emailCtrl, "email", "enterEmailHint", true, AppIcon::email,
     KeyboardType::emailAddress, "emailField"},
    {&AdminProfileController::mobileCtrl, "mobileNumber", "enterMobileNumberHint", false, AppIcon::smartphone,
     KeyboardType::phone, "mobileField"},
    {&AdminProfileController::restaurantNameCtrl, "restaurantName", "enterRestaurantName", true,
     AppIcon::restaurantMenu, KeyboardType::text, "restaurantNameField"},
    {&AdminProfileController::phoneCtrl, "restaurantPhone", "enterRestaurantPhone", false, AppIcon::phone,
     KeyboardType::phone, "phoneField"},
    {&AdminProfileController::addressCtrl, "address", "enterRestaurantAddress", false, AppIcon::locationPin,
     KeyboardType::text, "addressField", 2},
    {&AdminProfileController::latitudeCtrl, "latitude", "enterLatitude", false, AppIcon::myLocation,
     KeyboardType::decimal, "latitudeField"},
    {&AdminProfileController::longitudeCtrl, "longitude", "enterLongitude", false, AppIcon::myLocation,
     KeyboardType::decimal, "longitudeField"},
};

} // namespace

// The two markings exclude each other: the wide form changes the label's text and leaves
// isRequired false, the other sets isRequired and leaves the label alone. With Stars::wideForm the
// e-mail label gets " *" and the mobile label stays plain. Each call creates a new set of widgets.
QList<QWidget *> build(AdminProfileController &controller, Stars stars, QWidget *parent)
{
    QList<QWidget *> fields;
    for (const FieldSpec &spec : fieldSpecs) {
        QString label = trKey(QString::fromLatin1(spec.labelKey));
        if (stars == Stars::wideForm && spec.starredOnWideForm)
            label += QStringLiteral(" *");
        const bool starred = stars == Stars::everyField;
        const QString hint = trKey(QString::fromLatin1(spec.hintKey));
        const QString name = QString::fromLatin1(spec.name);
        if (spec.lines > 1) {
            fields << boundTextArea(controller.*spec.field,
                                    {.label = label,
                                     .isRequired = starred,
                                     .hint = hint,
                                     .prefixIcon = spec.icon,
                                     .lines = spec.lines},
                                    name, parent);
            continue;
        }
        AppTextField::Options options;
        options.label = label;
        options.isRequired = starred;
        options.hint = hint;
        options.prefixIcon = spec.icon;
        options.keyboardType = spec.keyboard;
        fields << boundTextField(controller.*spec.field, options, name, parent);
    }
    return fields;
}

} // namespace ProfileFormFields
