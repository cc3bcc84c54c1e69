/*
 * Lets the user replace or remove the logo by editing two lists of the controller, the picked
 * files and the shown addresses. The constructor resets both lists to the current logo, the image
 * field then changes them, and saveLogo() reads them to decide between an upload, a local clearing
 * and simply closing. The dialog keeps no copy of the image, so the controller's lists are the
 * state to look at.
 */
#include "features/admin/settings/view/profile_picture_dialog.h"

#include "features/admin/settings/controller/admin_profile_controller.h"
#include "gui/kit/custom_image_picker.h"
#include "gui/kit/single_flight_action.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "platform/translator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

// The width of the parent's window from which the dialog is limited in both directions; on a
// narrower one the height alone is limited.
constexpr int kDesktopWidth = 1024;
constexpr int kPickBarHeight = 50;

} // namespace

ProfilePictureDialog::ProfilePictureDialog(AdminProfileController &profile, QWidget *parent)
    : QDialog(parent), _controller(&profile)
{
    setObjectName(QStringLiteral("profilePictureDialog"));
    setWindowTitle(QStringLiteral("Update Profile Logo"));
    // Without a parent there is no window to measure and the narrow limits apply. A window 1024
    // wide gives at most 500 by 600; at 1023 the width is left free and the height stops at 500.
    const QWidget *host = parent ? parent->window() : nullptr;
    if (host && host->width() >= kDesktopWidth)
        setMaximumSize(500, 600);
    else
        setMaximumHeight(500);

    AdminProfileController *controller = _controller;
    // An empty address becomes an empty list, not a list holding one empty string. saveLogo()
    // takes an empty list to mean that no logo is shown, so the difference matters.
    const QString current = controller->logoUrl();
    controller->setLogoFiles({});
    controller->setLogoUrls(current.isEmpty() ? QStringList() : QStringList{current});

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(Spacing::s4);
    auto *header = new QHBoxLayout;
    auto *icon = new QLabel;
    icon->setPixmap(AppIcons::pixmap(AppIcon::person, AppTheme::primary, 22));
    header->addWidget(icon);
    auto *title = new QLabel(QStringLiteral("Update Profile Logo"));
    title->setFont(AppTheme::font(AppTheme::textHeading, QFont::Bold));
    header->addWidget(title, 1);
    auto *close = new QPushButton;
    close->setObjectName(QStringLiteral("closeLogoDialog"));
    close->setIcon(AppIcons::icon(AppIcon::close, AppTheme::nearBlack));
    close->setAccessibleName(trKey(QStringLiteral("close")));
    // Closing this way changes nothing in the controller: a file picked before stays in its list
    // until the next dialog's constructor empties it.
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    header->addWidget(close);
    layout->addLayout(header);

    // The shared image field edits the controller's lists: a pick sets the logo file, a removal empties both.
    QPointer<AdminProfileController> held = controller;
    _picker = new CustomImagePicker({.owner = controller,
                                     .existingImageUrls = controller->bindableLogoUrls(),
                                     .pickedFiles = controller->bindableLogoFiles(),
                                     .onFilesChanged =
                                         [held](QList<PickedImage> files) {
                                             if (held)
                                                 held->setLogoFiles(std::move(files));
                                         },
                                     .title = trKey(QStringLiteral("profileLogo")),
                                     .height = kPickBarHeight,
                                     .isSingle = true,
                                     .maxImages = 5},
                                    this);
    _picker->setObjectName(QStringLiteral("logoImagePicker"));
    layout->addWidget(_picker);
    layout->addStretch(1);

    auto *save = new QPushButton(trKey(QStringLiteral("saveLogo")));
    save->setObjectName(QStringLiteral("saveLogo"));
    save->setAccessibleName(save->text());
    save->setFixedHeight(48);
    // Enter then presses Save. Push buttons in a dialog can take the default role by themselves,
    // and the close button comes first.
    save->setDefault(true);
    StyleRole::set(save, Style::Role::primary);
    // One upload at a time: the second press of a double click sends nothing.
    connect(save, &QPushButton::clicked, this, singleFlightAction(this, &ProfilePictureDialog::saveLogo));
    layout->addWidget(save);
}

// Returns the image field's own task, so whoever awaits this waits for the pick itself to finish.
QCoro::Task<void> ProfilePictureDialog::pickLogo()
{
    return _picker->_pickImages();
}

// Three outcomes: a picked file is uploaded; no file and no address clears the logo address; no
// file but an address means nothing changed. Opened on an existing logo and saved at once, the
// lists are empty and one long, so neither branch runs and the dialog just closes.
QCoro::Task<void> ProfilePictureDialog::saveLogo()
{
    // The dialog can be destroyed while the upload is awaited, for instance when it deletes itself
    // on close. After the await no member is touched except through this pointer, which is null by
    // then.
    QPointer<ProfilePictureDialog> self(this);
    AdminProfileController *controller = _controller;
    if (!controller)
        co_return;
    if (!controller->logoFiles().isEmpty()) {
        try {
            co_await controller->uploadLogo();
        } catch (...) {
            co_return; // already reported by the upload; the dialog stays open for another try
        }
    } else if (controller->logoUrls().isEmpty()) {
        controller->bindableLogoUrl().setValue(QString());
    }
    if (self)
        self->accept();
}
