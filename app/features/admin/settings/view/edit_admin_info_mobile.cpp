#include "features/admin/settings/view/edit_admin_info_mobile.h"

#include "features/admin/settings/controller/admin_profile_controller.h"
#include "features/admin/settings/view/logo_avatar.h"
#include "features/admin/settings/view/logo_sheet.h"
#include "features/admin/settings/view/profile_form_fields.h"
#include "features/admin/settings/view/profile_picture_dialog.h"
#include "features/admin/settings/view/settings_view_parts.h"
#include "gui/frame/sub_page_frame.h"
#include "gui/helpers/helpers.h"
#include "gui/kit/app_text_field.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "session/session_state.h"

#include <QLabel>
#include <QPointer>
#include <QResizeEvent>
#include <QVBoxLayout>
#include <algorithm>

namespace
{

QLabel *formHeading(const QString &text)
{
    auto *heading = new QLabel(text);
    heading->setFont(AppTheme::font(AppTheme::textHeading, QFont::Bold));
    return heading;
}

} // namespace

EditAdminInfoMobile::EditAdminInfoMobile(QWidget *parent) : QWidget(parent), _logo(new LogoAvatar(40))
{
    setObjectName(QStringLiteral("editAdminInfoMobile"));
    AdminProfileController &controller = SettingsViewParts::ensureProfileController();
    auto *body = new QWidget;
    auto *form = new QVBoxLayout(body);
    form->setContentsMargins(Spacing::s4, Spacing::s4, Spacing::s4, Spacing::s6);

    _logo->setObjectName(QStringLiteral("logoAvatar"));
    _logo->setAccessibleName(QStringLiteral("Tap To Change Logo"));
    connect(_logo, &QAbstractButton::clicked, this,
            [this, profile = QPointer<AdminProfileController>(&controller)] {
                if (Helpers::isDesktop()) {
                    if (!profile)
                        return;
                    auto *dialog = new ProfilePictureDialog(*profile, window());
                    dialog->setAttribute(Qt::WA_DeleteOnClose);
                    dialog->open();
                } else {
                    LogoSheet::open();
                }
            });
    form->addWidget(_logo, 0, Qt::AlignHCenter);
    auto *tapHint = new QLabel(QStringLiteral("Tap To Change Logo"));
    StyleRole::set(tapHint, Style::Role::caption);
    form->addWidget(tapHint, 0, Qt::AlignHCenter);

    const QList<QWidget *> fields =
        ProfileFormFields::build(controller, ProfileFormFields::Stars::everyField, body);
    form->addWidget(formHeading(QStringLiteral("Admin Information")));
    for (int i = 0; i < fields.size(); ++i) {
        if (i == ProfileFormFields::adminFieldCount)
            form->addWidget(formHeading(QStringLiteral("Restaurant Information")));
        form->addWidget(fields[i]);
    }
    form->addStretch(1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(
        subPageFrame(QStringLiteral("Edit Your Profile"), body,
                     SettingsViewParts::saving(&AdminProfileController::updateRestaurantProfile)));
    showLogo();
    connect(&SessionState::instance(), &SessionState::currentRestaurantChanged, this,
            &EditAdminInfoMobile::showLogo);
    sizeLogo();
}

int EditAdminInfoMobile::logoRadius(int availableWidth)
{
    return std::clamp(availableWidth * 18 / 100, 40, 65);
}

int EditAdminInfoMobile::badgeIconSize(int radius)
{
    return std::clamp(radius * 35 / 100, 14, 22);
}

void EditAdminInfoMobile::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    sizeLogo();
}

void EditAdminInfoMobile::showLogo()
{
    const auto restaurant = SessionState::instance().currentRestaurant();
    const auto user = SessionState::instance().currentUser();
    _logo->showLogo(restaurant ? restaurant->logoUrl.value_or(QString()) : QString(),
                    user ? user->username.value_or(QString()).left(1).toUpper() : QString());
}

void EditAdminInfoMobile::sizeLogo()
{
    const int radius = logoRadius(width());
    _logo->setRadius(radius);
    _logo->showCameraBadge(badgeIconSize(radius));
}
