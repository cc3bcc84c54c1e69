/*
 * Lets the user pick one image for a category and previews it. The controller holds the state:
 * pick() writes the chosen file to pickedFiles, and notifiers on pickedFiles and existingImageUrls
 * call rebuildPreview(), which draws from those two values. No handler here edits the preview
 * directly, so changes made elsewhere, such as loading a category into the form, show up by the
 * same path.
 */
#include "features/admin/categories/widgets/category_image_field.h"

#include "features/admin/categories/controller/categories_controller.h"
#include "gui/kit/menu_item_picture.h"
#include "gui/theme/app_theme.h"
#include "platform/get.h"
#include "platform/guarded_zone.h"
#include "platform/image_picker.h"
#include "platform/translator.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{

constexpr int kPreviewSize = 120;
constexpr int kImageQuality = 85;

// Draws from the bytes when the pick carries them, otherwise from the file at its path. Scaling by
// expanding makes the shorter side 120 pixels and crops nothing: a 400 by 200 image becomes 240 by
// 120.
QWidget *pickedPreview(const PickedImage &picked)
{
    auto *label = new QLabel;
    QPixmap pixmap;
    if (picked.bytes.isEmpty())
        pixmap.load(picked.path);
    else
        pixmap.loadFromData(picked.bytes);
    label->setPixmap(
        pixmap.scaled(kPreviewSize, kPreviewSize, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation));
    label->setToolTip(picked.name);
    return label;
}

} // namespace

CategoryImageField::CategoryImageField(CategoriesController *controller, QWidget *parent)
    : QWidget(parent), _controller(controller), _preview(new QWidget(this))
{
    setObjectName(QStringLiteral("categoryImageField"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto *title = new QLabel(trKey(QStringLiteral("categoryImage")), this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    column->addWidget(title);
    auto *bar = new QPushButton(trKey(QStringLiteral("uploadImages")), this);
    bar->setObjectName(QStringLiteral("categoryImagePick"));
    bar->setFixedHeight(45);
    bar->setCursor(Qt::PointingHandCursor);
    bar->setStyleSheet(QStringLiteral("QPushButton { border: 1px dashed %1; border-radius: 8px; color: %1; }")
                           .arg(AppTheme::primary.name()));
    // pick() is a coroutine and the click handler cannot await it, so it is handed to GuardedZone
    // to run on its own.
    connect(bar, &QPushButton::clicked, this, [this] { GuardedZone::spawn(pick()); });
    column->addWidget(bar);
    new QVBoxLayout(_preview);
    _preview->layout()->setContentsMargins(0, 0, 0, 0);
    column->addWidget(_preview);
    // A QPropertyNotifier stays registered for as long as it lives. Both are therefore kept as
    // members; dropping the return value would end the watch at once.
    _pickedWatch = controller->pickedFiles.addNotifier([this] { rebuildPreview(); });
    _existingWatch = controller->existingImageUrls.addNotifier([this] { rebuildPreview(); });
    // Registering a notifier does not call it, so values already in the controller need this first
    // draw.
    rebuildPreview();
}

// Waits for the user's choice and stores it as the only picked file. Without a registered picker
// nothing happens, and when no path comes back the earlier pick stays.
QCoro::Task<> CategoryImageField::pick()
{
    // The form may be closed while the picker is open. This pointer lives in the coroutine's
    // frame, so it can still be tested after the await, and it must be tested before any member is
    // read.
    QPointer<CategoryImageField> self(this);
    auto *picker = Get::maybeFind<ImagePicker>();
    if (!picker)
        co_return;
    const std::optional<QString> path = co_await picker->pickImage(kImageQuality);
    if (!self || !_controller || !path)
        co_return;
    const QFileInfo file(*path);
    // The list is replaced, not appended to, which keeps it at one entry. Bytes are left unset, so
    // the preview loads from the path.
    _controller->pickedFiles =
        QList<PickedImage>{{.path = *path, .name = file.fileName(), .size = file.size()}};
}

// Empties the slot and fills it again. A picked file takes precedence over a stored image, so
// removing the pick brings the stored one back; with neither, the slot stays empty.
void CategoryImageField::rebuildPreview()
{
    QLayout *slot = _preview->layout();
    while (QLayoutItem *item = slot->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (!_controller)
        return;
    const QList<PickedImage> picked = _controller->pickedFiles.value();
    const QStringList stored = _controller->existingImageUrls.value();
    if (!picked.isEmpty()) {
        auto *card = new QWidget;
        auto *row = new QHBoxLayout(card);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(pickedPreview(picked.first()));
        auto *remove = new QToolButton;
        remove->setObjectName(QStringLiteral("categoryImageRemove"));
        remove->setText(QStringLiteral("\u2715"));
        remove->setAccessibleName(QStringLiteral("Remove"));
        connect(remove, &QToolButton::clicked, this, [this] {
            if (_controller)
                _controller->pickedFiles = QList<PickedImage>();
        });
        row->addWidget(remove, 0, Qt::AlignTop);
        row->addStretch();
        slot->addWidget(card);
    } else if (!stored.isEmpty()) {
        auto *image = new MenuItemPicture(stored.first(), kPreviewSize);
        image->setFixedWidth(kPreviewSize);
        image->setObjectName(QStringLiteral("categoryStoredImage"));
        slot->addWidget(image);
    }
}
