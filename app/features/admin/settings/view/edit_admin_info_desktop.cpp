#include "features/admin/settings/view/edit_admin_info_desktop.h"

#include "features/admin/settings/controller/admin_profile_controller.h"
#include "features/admin/settings/view/logo_avatar.h"
#include "features/admin/settings/view/profile_form_fields.h"
#include "features/admin/settings/view/settings_view_parts.h"
#include "gui/kit/hover_widget.h"
#include "gui/kit/width_columns.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "platform/guarded_zone.h"
#include "session/session_state.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace
{

constexpr int kLogoBoxIcon = 22;

// The logo box: the signed-in restaurant's logo as a thumbnail with "Click to change", or an invitation to
// browse; a tap picks and uploads a logo.
QWidget *logoBox(AdminProfileController &controller, QWidget *owner)
{
    auto *thumbnail = new LogoAvatar(27);
    thumbnail->setObjectName(QStringLiteral("logoThumbnail"));
    thumbnail->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *mark = new QLabel;
    mark->setObjectName(QStringLiteral("logoBoxIcon"));
    auto *caption = new QLabel;
    caption->setWordWrap(true);
    const auto show = [thumbnail, mark, caption] {
        const auto restaurant = SessionState::instance().currentRestaurant();
        const QString logoUrl = restaurant ? restaurant->logoUrl.value_or(QString()) : QString();
        const auto user = SessionState::instance().currentUser();
        thumbnail->setVisible(!logoUrl.isEmpty());
        thumbnail->showLogo(logoUrl, user ? user->username.value_or(QString()).left(1).toUpper() : QString());
        // An upload arrow invites a first logo; a pencil offers to change the one shown.
        mark->setPixmap(AppIcons::pixmap(logoUrl.isEmpty() ? AppIcon::upload : AppIcon::edit,
                                         AppTheme::primary, kLogoBoxIcon, mark->devicePixelRatioF()));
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
    row->addWidget(mark);
    row->addWidget(caption, 1);
    box->setObjectName(QStringLiteral("logoBox"));
    box->setAccessibleName(QStringLiteral("Upload Your Organization Logo"));
    return box;
}

QFrame *rowDivider(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    StyleRole::set(line, Style::Role::divider);
    return line;
}

} // namespace

EditAdminInfoDesktop::EditAdminInfoDesktop(bool embedded, QWidget *parent) : QWidget(parent)
{
    AdminProfileController &controller = SettingsViewParts::ensureProfileController();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(embedded ? Spacing::s5 : Spacing::s6, Spacing::s4, Spacing::s5, Spacing::s4);
    layout->setSpacing(Spacing::s4);
    auto *logoRow = new QWidget(this);
    logoRow->setObjectName(QStringLiteral("profileRow1"));
    auto *logoColumn = new QVBoxLayout(logoRow);
    logoColumn->setContentsMargins(0, 0, 0, 0);
    logoColumn->addWidget(new QLabel(QStringLiteral("Upload Your Organization Logo"), logoRow));
    logoColumn->addWidget(logoBox(controller, logoRow));
    layout->addWidget(logoRow);
    // Two fields to a row while the row is at least kPairedFrom wide, one above the other below that.
    const QList<QWidget *> fields =
        ProfileFormFields::build(controller, ProfileFormFields::Stars::wideForm, this);
    for (qsizetype i = 0; i < fields.size(); i += 2) {
        layout->addWidget(rowDivider(this));
        // The two captions of a row stay level when one field is taller (the two-line address).
        auto *row = new WidthColumns({.twoColumnsFrom = kPairedFrom,
                                      .spacing = Spacing::s4,
                                      .singleSpacing = Spacing::s3,
                                      .cellAlignment = Qt::AlignTop},
                                     this);
        row->setObjectName(QStringLiteral("profileRow%1").arg(i / 2 + 2));
        row->addWidget(fields[i]);
        if (i + 1 < fields.size())
            row->addWidget(fields[i + 1]);
        layout->addWidget(row);
    }
    layout->addStretch(1);
}
