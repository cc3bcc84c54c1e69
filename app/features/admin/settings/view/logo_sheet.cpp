#include "features/admin/settings/view/logo_sheet.h"

#include "features/admin/settings/controller/admin_profile_controller.h"
#include "gui/kit/hover_widget.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/camera.h"
#include "platform/get.h"
#include "platform/guarded_zone.h"
#include "platform/image_picker.h"
#include "platform/navigator.h"
#include "platform/translator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

constexpr int kLogoQuality = 85;

// One choice of the sheet: its title above its subtitle; a tap closes the sheet and takes the image.
QWidget *choiceRow(LogoSheet *sheet, LogoSheet::Source source, const QString &title, const QString &subtitle,
                   const char *name)
{
    auto *row = new HoverWidget(sheet);
    row->setObjectName(QString::fromLatin1(name));
    row->setAccessibleName(title);
    row->setAccessibleDescription(subtitle);
    auto *texts = new QVBoxLayout(row);
    // The texts start at the sheet title's left edge; the subtitle sits close under its title.
    texts->setContentsMargins(0, Spacing::s2, 0, Spacing::s2);
    texts->setSpacing(Spacing::hair);
    auto *heading = new QLabel(title);
    heading->setObjectName(QString::fromLatin1(name) + QStringLiteral("Title"));
    heading->setFont(AppTheme::font(AppTheme::textBody, QFont::Bold));
    auto *detail = new QLabel(subtitle);
    detail->setObjectName(QString::fromLatin1(name) + QStringLiteral("Subtitle"));
    detail->setWordWrap(true);
    StyleRole::set(detail, Style::Role::caption);
    texts->addWidget(heading);
    texts->addWidget(detail);
    row->setOnTap([sheet, source] {
        Navigator::instance().closeDialog(QVariant(), sheet);
        GuardedZone::spawn(LogoSheet::uploadFrom(source));
    });
    return row;
}

} // namespace

LogoSheet::LogoSheet(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("logoSheet"));
    setAttribute(Qt::WA_StyledBackground);
    StyleRole::set(this, Style::Role::sheet);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(Spacing::s5, Spacing::s4, Spacing::s5, Spacing::s6);
    auto *header = new QHBoxLayout;
    auto *title = new QLabel(QStringLiteral("Upload Image"));
    title->setObjectName(QStringLiteral("logoSheetTitle"));
    title->setFont(AppTheme::font(AppTheme::textHeading, QFont::Bold));
    header->addWidget(title, 1);
    auto *close = new QPushButton(AppIcons::icon(AppIcon::close, AppTheme::nearBlack), QString());
    close->setObjectName(QStringLiteral("closeLogoSheet"));
    close->setAccessibleName(trKey(QStringLiteral("close")));
    close->setFixedSize(32, 32);
    StyleRole::set(close, Style::Role::icon);
    StyleRole::setTone(close, Style::Tone::neutral);
    close->setIconSize(QSize(20, 20));
    connect(close, &QPushButton::clicked, this,
            [this] { Navigator::instance().closeDialog(QVariant(), this); });
    header->addWidget(close);
    layout->addLayout(header);

    layout->addWidget(choiceRow(this, Source::gallery, QStringLiteral("Choose from Gallery"),
                                QStringLiteral("Select an existing photo from your library"),
                                "chooseFromGallery"));
    const Camera &camera = Camera::current();
    QWidget *photo = choiceRow(this, Source::camera, QStringLiteral("Take Photo"),
                               camera.isAvailable() ? QStringLiteral("Use your camera to snap a new photo")
                                                    : camera.unavailableReason(),
                               "takePhoto");
    // Without a camera the row stays in view, greyed out, with the reason as its subtitle.
    photo->setEnabled(camera.isAvailable());
    photo->setToolTip(camera.unavailableReason());
    layout->addWidget(photo);
}

void LogoSheet::open()
{
    Navigator::instance().openBottomSheet([] { return new LogoSheet; },
                                          {.name = QStringLiteral("logoSheet")});
}

QCoro::Task<void> LogoSheet::uploadFrom(Source source)
{
    QPointer<AdminProfileController> controller(Get::find<AdminProfileController>());
    // One co_await per statement: GCC 12 mishandles co_await inside a conditional expression.
    std::optional<QString> path;
    if (source == Source::gallery)
        path = co_await Get::find<ImagePicker>()->pickImage(kLogoQuality);
    else
        path = co_await Camera::current().takePhoto(kLogoQuality);
    if (!path || !controller)
        co_return;
    PickedFile file;
    try {
        file = readPickedFile(*path);
    } catch (...) {
        co_return; // an unreadable image is dropped without a message
    }
    controller->setLogoFiles({file});
    try {
        co_await controller->uploadLogo();
    } catch (...) {
        // Already reported by the upload.
    }
}
