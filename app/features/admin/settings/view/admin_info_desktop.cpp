#include "features/admin/settings/view/admin_info_desktop.h"

#include "features/admin/settings/controller/admin_profile_controller.h"
#include "features/admin/settings/view/logo_avatar.h"
#include "features/admin/settings/view/profile_picture_dialog.h"
#include "features/admin/settings/view/settings_view_parts.h"
#include "gui/kit/settings_card.h"
#include "gui/kit/widget_retiring.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/navigator.h"
#include "platform/page_routes.h"
#include "platform/translator.h"
#include "session/session_state.h"
#include "session/settings_rights.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace
{

QString orNa(const std::optional<QString> &text)
{
    return text && !text->isEmpty() ? *text : QStringLiteral("NA");
}

QString when(const std::optional<DateTime> &time)
{
    return time ? time->toLocalTime().toString(QStringLiteral("d MMM yyyy, h:mm AP")) : QStringLiteral("-");
}

QLabel *named(QLabel *label, const char *name)
{
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

} // namespace

AdminInfoDesktop::AdminInfoDesktop(QWidget *parent) : QWidget(parent), _layout(new QVBoxLayout(this))
{
    SettingsViewParts::ensureProfileController();
    _layout->setContentsMargins(Spacing::s5, Spacing::s4, Spacing::s5, Spacing::s4);
    rebuild();
    _layout->addStretch(1);
    SessionState &session = SessionState::instance();
    for (auto signal : {&SessionState::currentUserChanged, &SessionState::currentRestaurantChanged})
        connect(&session, signal, this, &AdminInfoDesktop::rebuild);
}

void AdminInfoDesktop::rebuild()
{
    const auto user = SessionState::instance().currentUser();
    QWidget *card = nullptr;
    if (!user) {
        card = named(new QLabel(trKey(QStringLiteral("noUserFound"))), "noUserFound");
    } else {
        auto *settingsCard = new SettingsCard(false, this);
        QVBoxLayout *content = settingsCard->content();
        const QString username = user->username.value_or(QString());
        auto *avatar = new LogoAvatar(40);
        avatar->setObjectName(QStringLiteral("userAvatar"));
        const auto restaurant = SessionState::instance().currentRestaurant();
        avatar->showLogo(restaurant ? restaurant->logoUrl.value_or(QString()) : QString(),
                         username.left(1).toUpper());
        // Only a role that may change the logo gets the pencil and the upload.
        if (SettingsRights::currentUserMay(SettingsRight::logo)) {
            avatar->showPencilBadge();
            avatar->setAccessibleName(QStringLiteral("Update Profile Logo"));
            connect(avatar, &QAbstractButton::clicked, this, [this] {
                auto *dialog =
                    new ProfilePictureDialog(SettingsViewParts::ensureProfileController(), window());
                dialog->setAttribute(Qt::WA_DeleteOnClose);
                dialog->open();
            });
        } else {
            avatar->setAccessibleName(QStringLiteral("Restaurant Logo"));
            avatar->setFocusPolicy(Qt::NoFocus);
            avatar->setCursor(Qt::ArrowCursor);
        }
        auto *head = new QHBoxLayout;
        head->addWidget(avatar);
        head->addWidget(named(new QLabel(orNa(user->username).toUpper()), "userName"), 1);
        // The role stands in a chip tinted in the brand colour.
        QLabel *role = named(new QLabel(orNa(user->role).toUpper()), "userRole");
        StyleRole::set(role, Style::Role::tint);
        StyleRole::setTone(role, Style::Tone::primary);
        head->addWidget(role, 0, Qt::AlignVCenter);
        content->addLayout(head);
        auto *contact = new QHBoxLayout;
        contact->addWidget(new QLabel(trKey(QStringLiteral("contactInformation"))), 1);
        if (SettingsRights::currentUserMay(SettingsRight::restaurantProfile)) {
            auto *edit = new QPushButton(trKey(QStringLiteral("edit")));
            edit->setObjectName(QStringLiteral("editProfile"));
            edit->setAccessibleName(edit->text());
            edit->setFixedSize(80, 30);
            StyleRole::set(edit, Style::Role::outline);
            StyleRole::setTone(edit, Style::Tone::primary);
            connect(edit, &QPushButton::clicked, this,
                    [] { Navigator::instance().to(PageRoutes::editAdminInfo); });
            contact->addWidget(edit);
        }
        content->addLayout(contact);
        content->addWidget(named(
            new QLabel(trKey(QStringLiteral("emailAddress")) + u'\n' + orNa(user->email)), "userEmail"));
        content->addWidget(named(
            new QLabel(trKey(QStringLiteral("mobileNumber")) + u'\n' + orNa(user->mobile)), "userMobile"));
        auto *dates = new QHBoxLayout;
        dates->addWidget(new QLabel(trKey(QStringLiteral("joinedOn")) + u'\n' + when(user->createdAt)));
        dates->addWidget(new QLabel(trKey(QStringLiteral("lastUpdated")) + u'\n' + when(user->updatedAt)));
        content->addLayout(dates);
        card = settingsCard;
    }
    replaceWidgetLater(_layout, _card, card);
}
