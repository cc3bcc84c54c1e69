/*
 * Builds the staff form and carries its input to the staff controller. The constructor stores the
 * optional account first, because buildCard() reads it to pick texts, start values and which
 * permission boxes are locked. A click on save runs validate(), gathers the fields and boxes into
 * one set of values, and spawns a coroutine that awaits either the create or the update. The form
 * closes through leave() only when that call reports success; otherwise it stays open with its
 * input. Since the request can outlast the widget, the coroutine holds copies and guarded pointers
 * rather than the form itself.
 */
#include "features/admin/staff/view/add_edit_waiter_screen.h"

#include "features/admin/staff/controller/staff_form_rules.h"
#include "features/admin/staff/controller/staff_permission_rows.h"
#include "features/admin/staff/controller/waiter_management_controller.h"
#include "features/admin/staff/widgets/staff_label.h"
#include "gui/frame/sub_page_frame.h"
#include "gui/kit/app_text_field.h"
#include "gui/kit/icon_view.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/get.h"
#include "platform/guarded_zone.h"
#include "platform/navigator.h"
#include "platform/translator.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{

// The person-add icon before the form's title.
constexpr int kTitleIconSize = 24;

// Gives the field and its inner line edit separate object names, so a lookup by name tells them
// apart: "staffName" is the field, "staffNameEdit" the line edit inside it.
AppTextField *formField(AppTextField::Options options, const QString &name, QWidget *parent)
{
    // Copied before the options are moved into the field; reading options.label afterwards would
    // read a moved-from string.
    const QString label = options.label;
    auto *field = new AppTextField(std::move(options), parent);
    field->setObjectName(name);
    field->lineEdit()->setObjectName(name + QStringLiteral("Edit"));
    field->lineEdit()->setAccessibleName(label);
    return field;
}

QWidget *divider(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    StyleRole::set(line, Style::Role::divider);
    return line;
}

// The filled form takes the primary role and the other the secondary one; the visible text doubles
// as the accessible name.
QPushButton *formButton(const QString &text, const QString &name, bool filled, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAccessibleName(text);
    button->setCursor(Qt::PointingHandCursor);
    StyleRole::set(button, filled ? Style::Role::primary : Style::Role::secondary);
    return button;
}

} // namespace

// Looks the controller up without creating one, so the pointer is null when none is registered and
// save() then sends nothing. The card is built here once; a different account needs a new form.
AddEditWaiterScreen::AddEditWaiterScreen(std::optional<WaiterModel> waiter, std::function<void()> onBack,
                                         bool embedded, QWidget *parent)
    : QWidget(parent), _waiter(std::move(waiter)), _onBack(std::move(onBack)), _embedded(embedded),
      _controller(Get::maybeFind<WaiterManagementController>())
{
    setObjectName(QStringLiteral("addEditWaiterScreen"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(Spacing::s4, Spacing::s4, Spacing::s4, Spacing::s4);
    // Centred and at most 600 wide, but laid out by the layout rather than by alignment: an aligned card gets
    // its size hint, whose height ignores the wrapped texts, and squashes the fields.
    auto *centred = new QHBoxLayout;
    // The stretches 1:10:1 give the card ten twelfths of the width until its maximum of 600
    // applies. With 1200 to share it would get 1000, is held at 600, and the two sides take 300
    // each.
    centred->addStretch(1);
    centred->addWidget(buildCard(), 10);
    centred->addStretch(1);
    column->addLayout(centred);
    column->addStretch(1);
}

// Creates every widget of the form and fills the member pointers that validate(), save() and
// setPasswordVisible() use, so it has to run before any of them.
QWidget *AddEditWaiterScreen::buildCard()
{
    const bool editing = isEditMode();
    auto *card = new QFrame(this);
    card->setObjectName(QStringLiteral("staffFormCard"));
    card->setMaximumWidth(600);
    StyleRole::set(card, Style::Role::card);
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(Spacing::s6, Spacing::s6, Spacing::s6, Spacing::s6);
    column->setSpacing(Spacing::s3);

    auto *titleRow = new QHBoxLayout;
    // Only the embedded form carries its own back arrow; it runs the same leave() as the cancel
    // button.
    if (_embedded) {
        auto *back = new QToolButton(card);
        back->setObjectName(QStringLiteral("staffFormBack"));
        back->setIcon(AppIcons::icon(AppIcon::arrowBack, AppTheme::nearBlack));
        back->setIconSize(QSize(Spacing::s6, Spacing::s6));
        StyleRole::set(back, Style::Role::icon);
        back->setToolTip(trKey(QStringLiteral("staffBackToList")));
        back->setAccessibleName(back->toolTip());
        connect(back, &QToolButton::clicked, this, &AddEditWaiterScreen::leave);
        titleRow->addWidget(back);
    }
    auto *titleIcon = new IconView(AppIcon::personAdd, AppTheme::primary, kTitleIconSize, card);
    titleIcon->setObjectName(QStringLiteral("staffFormIcon"));
    titleRow->addWidget(titleIcon);
    auto *titles = new QVBoxLayout;
    titles->addWidget(staffLabel(
        trKey(editing ? QStringLiteral("staffEditTitle") : QStringLiteral("staffAddTitle")),
        QStringLiteral("staffFormTitle"), Style::Role::title, card, AppTheme::textHeading, QFont::Bold));
    titles->addWidget(
        staffLabel(trKey(editing ? QStringLiteral("staffEditLine") : QStringLiteral("staffAddLine")),
                   QStringLiteral("staffFormSubtitle"), Style::Role::caption, card));
    titleRow->addLayout(titles, 1);
    column->addLayout(titleRow);
    column->addWidget(divider(card));

    // An edit starts with the displayed name, and save() sends whatever stands here, so an
    // untouched field returns that displayed name.
    _name = formField({.label = trKey(QStringLiteral("staffName")),
                       .hint = trKey(QStringLiteral("staffNameHint")),
                       .prefixIcon = AppIcon::person,
                       .initialText = editing ? _waiter->displayName() : QString()},
                      QStringLiteral("staffName"), card);
    _mobile = formField({.label = trKey(QStringLiteral("staffMobile")),
                         .hint = trKey(QStringLiteral("staffMobileHint")),
                         .keyboardType = KeyboardType::phone,
                         .initialText = editing ? _waiter->mobile : QString()},
                        QStringLiteral("staffMobile"), card);
    // Created before the password field, which takes it as its suffix widget. It has no parent at
    // this point.
    _eye = new QToolButton;
    _eye->setObjectName(QStringLiteral("staffPasswordVisibility"));
    _eye->setAutoRaise(true);
    _eye->setCursor(Qt::PointingHandCursor);
    connect(_eye, &QToolButton::clicked, this, [this] { setPasswordVisible(!_passwordVisible); });
    _password =
        formField({.label = trKey(editing ? QStringLiteral("staffPasswordKeep") : QStringLiteral("password")),
                   .hint = trKey(editing ? QStringLiteral("staffNewPasswordHint")
                                         : QStringLiteral("staffPasswordHint")),
                   .prefixIcon = AppIcon::lock,
                   .suffixWidget = _eye},
                  QStringLiteral("staffPassword"), card);
    // Needs both _eye and _password, so it follows their creation. It sets the hidden echo mode
    // together with the matching icon and accessible name.
    setPasswordVisible(false);
    column->addWidget(_name);
    column->addWidget(_mobile);
    column->addWidget(_password);

    column->addWidget(staffLabel(trKey(QStringLiteral("staffPermissionsHeading")),
                                 QStringLiteral("staffPermissionsHeading"), Style::Role::title, card,
                                 AppTheme::textTitle, QFont::Bold));
    column->addWidget(staffLabel(trKey(QStringLiteral("staffPermissionsLine")),
                                 QStringLiteral("staffPermissionsLine"), Style::Role::caption, card));
    // An edit shows the account's present rights; a new account starts from a default-constructed
    // set.
    const UserPermissions start = editing ? _waiter->permissions : UserPermissions{};
    // The editing test comes first because _waiter is empty for a new account and must not be
    // dereferenced.
    const bool ownAccount = editing && WaiterManagementController::isOwnAccount(_waiter->id);
    for (const StaffPermissionRow &row : staffPermissionRows()) {
        // No box exists yet for the first row, so dividers stand between rows and not above the
        // first one.
        if (!_permissionBoxes.isEmpty())
            column->addWidget(divider(card));
        // A permission the translation table has is shown in the page's language.
        const QString titleKey = row.titleTranslationKey();
        // A result equal to the key counts as "no translation", and the row's own label is shown
        // instead.
        const QString label = trKey(titleKey) != titleKey ? trKey(titleKey) : row.label;
        // A box reads "&" as the mark of a shortcut letter; doubled, it shows as written.
        auto *box = new QCheckBox(QString(label).replace(u'&', QStringLiteral("&&")), card);
        box->setObjectName(QStringLiteral("permission_") + row.key);
        box->setAccessibleName(label);
        // The row's flag is a pointer to a member of UserPermissions, so start.*row.flag reads the
        // one right this row stands for. save() writes through the same pointer.
        box->setChecked(start.*row.flag);
        // A disabled box keeps its checked state, so saving one's own account still passes on the
        // rights it was loaded with.
        box->setEnabled(!ownAccount);
        QFont semiBold = box->font();
        semiBold.setWeight(QFont::DemiBold);
        box->setFont(semiBold);
        column->addWidget(box);
        // The detail stands under the box's text, past its indicator.
        QLabel *detail =
            staffLabel(trKey(row.key + QStringLiteral("Detail")),
                       QStringLiteral("permissionDetail_") + row.key, Style::Role::caption, card);
        detail->setContentsMargins(Spacing::s6, 0, 0, 0);
        column->addWidget(detail);
        // Appended once per row, without skipping any: save() pairs box i with row i, and a gap
        // would shift each later right to the wrong flag.
        _permissionBoxes << box;
    }
    if (ownAccount) {
        QLabel *note = staffLabel(WaiterManagementController::kOwnPermissions,
                                  QStringLiteral("ownPermissionsNote"), Style::Role::none, card);
        StyleRole::setTone(note, Style::Tone::warningText);
        column->addWidget(note);
    }

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto *cancel =
        formButton(trKey(QStringLiteral("cancel")), QStringLiteral("staffFormCancel"), false, card);
    auto *save = formButton(trKey(editing ? QStringLiteral("staffUpdate") : QStringLiteral("staffSave")),
                            QStringLiteral("staffFormSave"), true, card);
    connect(cancel, &QPushButton::clicked, this, &AddEditWaiterScreen::leave);
    connect(save, &QPushButton::clicked, this, &AddEditWaiterScreen::save);
    buttons->addWidget(cancel);
    buttons->addWidget(save);
    column->addLayout(buttons);
    return card;
}

// Keeps the flag, the echo mode and the eye button in step. The eye's click handler passes the
// negated flag, so each click flips the state.
void AddEditWaiterScreen::setPasswordVisible(bool visible)
{
    _passwordVisible = visible;
    _password->lineEdit()->setEchoMode(visible ? QLineEdit::Normal : QLineEdit::Password);
    // The open eye while the text shows, the crossed-out one while it is hidden.
    _eye->setIcon(AppIcons::icon(visible ? AppIcon::visibility : AppIcon::visibilityOff, AppTheme::greyText));
    // The accessible name tells what the next click does, not the present state: "hide" while the
    // text shows.
    _eye->setAccessibleName(trKey(visible ? QStringLiteral("hidePassword") : QStringLiteral("showPassword")));
    _eye->setProperty("revealed", visible);
}

// Checks all three fields before returning, so a user sees every problem at once instead of one
// per attempt.
bool AddEditWaiterScreen::validate()
{
    // The problems are computed while the array is filled; an empty optional means the field is
    // fine. The password rule also gets the edit mode, as an edit may leave the password out.
    const struct {
        AppTextField *field;
        std::optional<QString> problem;
    } checks[] = {
        {_name, StaffFormRules::nameProblem(_name->text())},
        {_mobile, StaffFormRules::mobileProblem(_mobile->text())},
        {_password, StaffFormRules::passwordProblem(_password->text(), isEditMode())},
    };
    bool valid = true;
    for (const auto &check : checks) {
        // Runs for fields without a problem too, passing an empty text and false, so that an error
        // from an earlier attempt does not stay.
        check.field->setErrorText(check.problem.value_or(QString()), check.problem.has_value());
        // Once false it stays false: a bad name followed by a good mobile number and password
        // still gives false.
        valid = valid && !check.problem;
    }
    return valid;
}

// Starts the request and returns at once; the result is handled inside the spawned coroutine.
void AddEditWaiterScreen::save()
{
    // While a request is running a further click does nothing, which prevents a second account
    // from a double click. Validation comes before the controller test, so field errors appear
    // even without a controller.
    if (_saving || !validate() || !_controller)
        return;
    UserPermissions permissions;
    // Relies on the boxes standing in the order of staffPermissionRows().
    for (qsizetype i = 0; i < _permissionBoxes.size(); ++i)
        permissions.*staffPermissionRows().at(i).flag = _permissionBoxes.at(i)->isChecked();
    const QString name = _name->text().trimmed();
    const QString mobile = _mobile->text().trimmed();
    const QString password = _password->text().trimmed();
    QPointer<AddEditWaiterScreen> self(this);
    QPointer<WaiterManagementController> controller = _controller;
    // Decides between update and create: with an id the account is updated, without one a new
    // account is made.
    const std::optional<QString> editedId = _waiter ? std::optional(_waiter->id) : std::nullopt;
    _saving = true;
    // The lambda captures nothing and takes everything as by-value parameters. Parameters are
    // copied into the coroutine's frame, while captures would live in the temporary lambda object,
    // which is gone once this statement ends, though the coroutine may still be suspended.
    GuardedZone::spawn([](QPointer<AddEditWaiterScreen> form, QPointer<WaiterManagementController> c,
                          std::optional<QString> id, QString n, QString m, QString p,
                          UserPermissions rights) -> QCoro::Task<void> {
        const bool saved =
            id ? co_await c->updateWaiter(*id, n, m, p, rights) : co_await c->createWaiter(n, m, p, rights);
        // The form may have been destroyed during the request; the guarded pointer is then null
        // and no member may be touched.
        if (!form)
            co_return;
        // Cleared on success and failure alike, so that after a failed save the user can correct
        // the input and try again.
        form->_saving = false;
        if (saved)
            form->leave();
    }(self, controller, editedId, name, mobile, password, permissions));
}

// Shared by the back arrow, the cancel button and a successful save, so the caller's callback
// cannot tell a cancel from a save.
void AddEditWaiterScreen::leave()
{
    if (_onBack)
        _onBack();
    else
        Navigator::instance().back();
}

// Reads the route's argument while the page is being built. An argument that cannot become a
// WaiterModel, such as an empty QVariant, gives the form for a new account.
QWidget *addEditWaiterPage()
{
    const QVariant argument = Navigator::instance().arguments();
    std::optional<WaiterModel> waiter;
    if (argument.canConvert<WaiterModel>())
        waiter = argument.value<WaiterModel>();
    const QString title = trKey(waiter ? QStringLiteral("staffEditPage") : QStringLiteral("staffAddPage"));
    // The empty callback makes leave() go back through the navigator.
    return subPageFrame(title, new AddEditWaiterScreen(waiter, {}, false));
}
