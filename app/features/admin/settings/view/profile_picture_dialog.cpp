#include "features/admin/settings/view/profile_picture_dialog.h"

#include "features/admin/settings/controller/admin_profile_controller.h"
#include "features/admin/settings/view/logo_avatar.h"
#include "platform/get.h"
#include "platform/guarded_zone.h"
#include "platform/image_picker.h"
#include "services/network/error_handler.h"
#include "session/session_state.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

constexpr int kDesktopWidth = 1024;
constexpr int kPickQuality = 85;

QString usernameInitial()
{
    const auto user = SessionState::instance().currentUser();
    return user ? user->username.value_or(QString()).left(1).toUpper() : QString();
}

} // namespace

ProfilePictureDialog::ProfilePictureDialog(QWidget *parent)
    : QDialog(parent), _controller(Get::find<AdminProfileController>()), _preview(new LogoAvatar(65)),
      _remove(new QPushButton(QStringLiteral("Remove")))
{
    setObjectName(QStringLiteral("profilePictureDialog"));
    setWindowTitle(QStringLiteral("Update Profile Logo"));
    const QWidget *host = parent ? parent->window() : nullptr;
    if (host && host->width() >= kDesktopWidth)
        setMaximumSize(500, 600);
    else
        setMaximumHeight(500);

    const QString current = _controller->logoUrl();
    _controller->setLogoFiles({});
    _controller->setLogoUrls(current.isEmpty() ? QStringList() : QStringList{current});

    auto *layout = new QVBoxLayout(this);
    auto *header = new QHBoxLayout;
    header->addWidget(new QLabel(QStringLiteral("Update Profile Logo")), 1);
    auto *close = new QPushButton(QStringLiteral("✕"));
    close->setObjectName(QStringLiteral("closeLogoDialog"));
    close->setAccessibleName(QStringLiteral("Close"));
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    header->addWidget(close);
    layout->addLayout(header);

    layout->addWidget(new QLabel(QStringLiteral("Profile Logo")));
    _preview->setObjectName(QStringLiteral("logoPreview"));
    _preview->setAccessibleName(QStringLiteral("Choose Image"));
    connect(_preview, &QAbstractButton::clicked, this, [this] { GuardedZone::spawn(pickLogo()); });
    layout->addWidget(_preview, 0, Qt::AlignHCenter);
    _remove->setObjectName(QStringLiteral("removeLogo"));
    connect(_remove, &QPushButton::clicked, this, &ProfilePictureDialog::removeLogo);
    layout->addWidget(_remove, 0, Qt::AlignHCenter);

    auto *save = new QPushButton(QStringLiteral("Save Logo"));
    save->setObjectName(QStringLiteral("saveLogo"));
    save->setFixedHeight(48);
    save->setDefault(true);
    connect(save, &QPushButton::clicked, this, [this] { GuardedZone::spawn(saveLogo()); });
    layout->addWidget(save);
    refresh();
}

void ProfilePictureDialog::refresh()
{
    const QString letter = usernameInitial();
    const QList<PickedFile> files = _controller ? _controller->logoFiles() : QList<PickedFile>();
    const QStringList urls = _controller ? _controller->logoUrls() : QStringList();
    if (!files.isEmpty())
        _preview->showImage(files.first().bytes, letter);
    else
        _preview->showLogo(urls.value(0), letter);
    _remove->setVisible(!files.isEmpty() || !urls.isEmpty());
}

QCoro::Task<void> ProfilePictureDialog::pickLogo()
{
    QPointer<ProfilePictureDialog> self(this);
    try {
        const std::optional<QString> path = co_await Get::find<ImagePicker>()->pickImage(kPickQuality);
        if (!path || !self || !self->_controller)
            co_return;
        self->_controller->setLogoFiles({readPickedFile(*path)});
        self->refresh();
    } catch (...) {
        ErrorHandler::handleError(std::current_exception());
    }
}

void ProfilePictureDialog::removeLogo()
{
    if (_controller) {
        _controller->setLogoFiles({});
        _controller->setLogoUrls({});
    }
    refresh();
}

QCoro::Task<void> ProfilePictureDialog::saveLogo()
{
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
