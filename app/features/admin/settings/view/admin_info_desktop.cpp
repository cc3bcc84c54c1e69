/*
 * Shows the signed-in user as one card that is built anew whenever the session reports another
 * user or restaurant. The constructor builds the first card and then subscribes to both signals.
 * Each rebuild reads the user, the restaurant and the role's rights afresh, so the actions on
 * offer change with the account. No label is updated in place; a finished card takes the place of
 * the former one.
 */
#include "features/admin/settings/view/admin_info_desktop.h"

#include "features/admin/settings/controller/admin_profile_controller.h"
#include "features/admin/settings/view/logo_avatar.h"
#include "features/admin/settings/view/profile_picture_dialog.h"
#include "features/admin/settings/view/settings_view_parts.h"
#include "gui/kit/icon_view.h"
#include "gui/kit/settings_card.h"
#include "gui/kit/widget_retiring.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/navigator.h"
#include "platform/page_routes.h"
#include "platform/translator.h"
#include "session/session_state.h"
#include "session/settings_rights.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace
{

// Missing and empty text both become "NA", so the card never shows a blank value.
QString orNa(const std::optional<QString> &text)
{
    return text && !text->isEmpty() ? *text : QStringLiteral("NA");
}

// Converts to the viewer's time zone before formatting, on a twelve-hour clock: 14:07 local time
// reads 2:07 PM. A missing time gives a dash.
QString when(const std::optional<DateTime> &time)
{
    return time ? time->toLocalTime().toString(QStringLiteral("d MMM yyyy, h:mm AP")) : QStringLiteral("-");
}

// Hands the label back so that it can be created and named in one expression.
QLabel *named(QLabel *label, const char *name)
{
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

QFrame *divider()
{
    // Has no parent yet; the card's layout adopts it when it is added.
    auto *line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    StyleRole::set(line, Style::Role::divider);
    return line;
}

// A fact of the card: its caption in small grey text above its value; `name` names the value.
QWidget *fact(const QString &caption, const QString &value, const char *name)
{
    auto *pair = new QWidget;
    auto *column = new QVBoxLayout(pair);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(Spacing::hair);
    auto *captionLabel = new QLabel(caption, pair);
    StyleRole::set(captionLabel, Style::Role::caption);
    captionLabel->setFont(AppTheme::font(AppTheme::textSmall));
    column->addWidget(captionLabel);
    QLabel *valueLabel = named(new QLabel(value, pair), name);
    // QLabel otherwise guesses the format, and a value that looks like markup would be rendered
    // instead of shown as entered.
    valueLabel->setTextFormat(Qt::PlainText);
    valueLabel->setFont(AppTheme::font(AppTheme::textBody, QFont::DemiBold));
    column->addWidget(valueLabel);
    return pair;
}

// A fact with its icon before it.
QLayout *iconFact(AppIcon icon, const QString &caption, const QString &value, const char *name)
{
    // The row has no parent, so the caller must add it to a layout, which then owns it.
    auto *row = new QHBoxLayout;
    row->setSpacing(Spacing::s3);
    row->addWidget(new IconView(icon, AppTheme::primary, 20), 0, Qt::AlignVCenter);
    row->addWidget(fact(caption, value, name), 1);
    return row;
}

} // namespace

AdminInfoDesktop::AdminInfoDesktop(QWidget *parent) : QWidget(parent), _layout(new QVBoxLayout(this))
{
    SettingsViewParts::ensureProfileController();
    _layout->setContentsMargins(Spacing::s5, Spacing::s4, Spacing::s5, Spacing::s4);
    rebuild();
    // Added once, after the first card, so that it takes up the spare height below. rebuild leaves
    // it alone.
    _layout->addStretch(1);
    SessionState &session = SessionState::instance();
    // Both signals matter, since the name and contact details come from the user and the logo from
    // the restaurant. They share one signature, which lets a single loop connect them.
    for (auto signal : {&SessionState::currentUserChanged, &SessionState::currentRestaurantChanged})
        connect(&session, signal, this, &AdminInfoDesktop::rebuild);
}

void AdminInfoDesktop::rebuild()
{
    const auto user = SessionState::instance().currentUser();
    QWidget *card = nullptr;
    if (!user) {
        // Without a user a single label stands in for the whole card, and none of the code that
        // reads the user runs.
        card = named(new QLabel(trKey(QStringLiteral("noUserFound"))), "noUserFound");
    } else {
        auto *settingsCard = new SettingsCard(false, this);
        QVBoxLayout *content = settingsCard->content();
        const QString username = user->username.value_or(QString());
        auto *avatar = new LogoAvatar(40);
        avatar->setObjectName(QStringLiteral("userAvatar"));
        const auto restaurant = SessionState::instance().currentRestaurant();
        // The picture is the restaurant's logo, not one of the user's own. The upper-case first
        // letter of the user name goes along with it, and is empty when there is no name.
        avatar->showLogo(restaurant ? restaurant->logoUrl.value_or(QString()) : QString(),
                         username.left(1).toUpper());
        // Only a role that may change the logo gets the pencil and the upload.
        if (SettingsRights::currentUserMay(SettingsRight::logo)) {
            avatar->showPencilBadge();
            avatar->setAccessibleName(trKey(QStringLiteral("updateProfileLogo")));
            connect(avatar, &QAbstractButton::clicked, this, [this] {
                auto *dialog =
                    new ProfilePictureDialog(SettingsViewParts::ensureProfileController(), window());
                // The window would otherwise keep every closed dialog until it is destroyed
                // itself.
                dialog->setAttribute(Qt::WA_DeleteOnClose);
                dialog->open();
            });
        } else {
            avatar->setAccessibleName(QStringLiteral("Restaurant Logo"));
            // The avatar is still a button, so without the right it is taken out of the Tab order
            // and given the plain arrow; no click handler is connected either.
            avatar->setFocusPolicy(Qt::NoFocus);
            avatar->setCursor(Qt::ArrowCursor);
        }
        // Beside the avatar the name, and under it the role in a chip tinted in the brand colour.
        auto *head = new QHBoxLayout;
        head->setSpacing(Spacing::s4);
        head->addWidget(avatar);
        auto *identity = new QVBoxLayout;
        identity->setSpacing(Spacing::s1);
        identity->addStretch(1);
        QLabel *name = named(new QLabel(orNa(user->username).toUpper()), "userName");
        // The user name and the role are shown as entered too, for the same reason as the values
        // in fact().
        name->setTextFormat(Qt::PlainText);
        name->setFont(AppTheme::font(AppTheme::textHeading, QFont::Bold));
        identity->addWidget(name);
        QLabel *role = named(new QLabel(orNa(user->role).toUpper()), "userRole");
        role->setTextFormat(Qt::PlainText);
        StyleRole::set(role, Style::Role::tint);
        StyleRole::setTone(role, Style::Tone::primary);
        identity->addWidget(role, 0, Qt::AlignLeft);
        identity->addStretch(1);
        head->addLayout(identity, 1);
        content->addLayout(head);
        content->addWidget(divider());
        auto *contact = new QHBoxLayout;
        auto *heading = new QLabel(trKey(QStringLiteral("contactInformation")));
        heading->setObjectName(QStringLiteral("contactHeading"));
        heading->setFont(AppTheme::font(AppTheme::textTitle, QFont::Bold));
        contact->addWidget(heading, 1);
        // The button is created only for a role that may edit the profile. Because rebuild asks
        // again each time, a change of account adds or drops it.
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
        content->addLayout(
            iconFact(AppIcon::email, trKey(QStringLiteral("emailAddress")), orNa(user->email), "userEmail"));
        content->addLayout(iconFact(AppIcon::phone, trKey(QStringLiteral("mobileNumber")), orNa(user->mobile),
                                    "userMobile"));
        content->addWidget(divider());
        auto *dates = new QHBoxLayout;
        // Both dates get the same stretch, so they share the width of the card.
        dates->addWidget(fact(trKey(QStringLiteral("joinedOn")), when(user->createdAt), "userJoinedOn"), 1);
        dates->addWidget(fact(trKey(QStringLiteral("lastUpdated")), when(user->updatedAt), "userLastUpdated"),
                         1);
        content->addLayout(dates);
        card = settingsCard;
    }
    // _card is still the former card here, and null on the first run. The exchange comes last,
    // when the new card is complete.
    replaceWidgetLater(_layout, _card, card);
}
