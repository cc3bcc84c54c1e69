#include "features/admin/settings/view/edit_admin_info_desktop.h"

#include "features/admin/settings/controller/admin_profile_controller.h"
#include "features/admin/settings/view/logo_avatar.h"
#include "features/admin/settings/view/profile_form_fields.h"
#include "features/admin/settings/view/settings_view_parts.h"
#include "gui/kit/app_text_field.h"
#include "gui/kit/hover_widget.h"
#include "gui/theme/app_theme.h"
#include "platform/guarded_zone.h"
#include "session/session_state.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace
{

// The logo box: the signed-in restaurant's logo as a thumbnail with "Click to change", or an invitation to
// browse; a tap picks and uploads a logo.
QWidget *logoBox(AdminProfileController &controller, QWidget *owner)
{
    auto *thumbnail = new LogoAvatar(27);
    thumbnail->setObjectName(QStringLiteral("logoThumbnail"));
    thumbnail->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *caption = new QLabel;
    caption->setWordWrap(true);
    const auto show = [thumbnail, caption] {
        const auto restaurant = SessionState::instance().currentRestaurant();
        const QString logoUrl = restaurant ? restaurant->logoUrl.value_or(QString()) : QString();
        const auto user = SessionState::instance().currentUser();
        thumbnail->setVisible(!logoUrl.isEmpty());
        thumbnail->showLogo(logoUrl, user ? user->username.value_or(QString()).left(1).toUpper() : QString());
        caption->setText(logoUrl.isEmpty() ? QStringLiteral("Click to Browse  (PNG, JPG)")
                                           : QStringLiteral("Click to change"));
    };
    show();
    QObject::connect(&SessionState::instance(), &SessionState::currentRestaurantChanged, caption, show);
    QPointer<AdminProfileController> held(&controller);
    auto *box = new HoverWidget(owner);
    box->setOnTap([held] {
        if (held)
            GuardedZone::spawn(held->pickAndUploadLogo());
    });
    auto *row = new QHBoxLayout(box);
    row->addWidget(thumbnail);
    row->addWidget(caption, 1);
    box->setObjectName(QStringLiteral("logoBox"));
    box->setAccessibleName(QStringLiteral("Upload Your Organization Logo"));
    return box;
}

} // namespace

EditAdminInfoDesktop::EditAdminInfoDesktop(bool embedded, QWidget *parent) : QWidget(parent)
{
    AdminProfileController &controller = SettingsViewParts::ensureProfileController();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(embedded ? 20 : 24, 16, 20, 16);
    layout->addWidget(new QLabel(QStringLiteral("Upload Your Organization Logo")));
    layout->addWidget(logoBox(controller, this));
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(16);
    int index = 0;
    for (AppTextField *field :
         ProfileFormFields::build(controller, ProfileFormFields::Stars::wideForm, this)) {
        grid->addWidget(field, index / 2, index % 2);
        ++index;
    }
    layout->addLayout(grid);
    layout->addStretch(1);
}
