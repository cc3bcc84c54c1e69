/*
 * Shows an upload field and runs the picking behind it. The bound lists existingImageUrls and
 * pickedFiles hold the state; a change to either calls rebuild(), which derives the status, badge
 * and preview cards from displayItems(). Each card carries its position back to removeAt(), so
 * both methods must agree on the order: stored images first, picked files after them.
 * _pickImages() reads the chosen files and hands them to onFilesChanged; it does not write
 * pickedFiles itself.
 */
#include "gui/kit/custom_image_picker.h"

#include "gui/kit/hover_card.h"
#include "gui/kit/image_preview_card.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/get.h"
#include "platform/guarded_zone.h"
#include "platform/image_picker.h"
#include "platform/translator.h"
#include "platform/user_feedback.h"

#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace
{

// Picking allows this many images whatever the texts announce.
constexpr int kMultipleLimit = 5;

// The pick bar: its border is stronger once images are held; under the mouse it takes the brand colour's
// border and a faint tint of it (200 ms).
HoverCard::Look pickBarLook(bool holdsImages)
{
    // Normal and hover state share one width, so hovering changes the colours but not the
    // thickness of the border.
    const qreal width = holdsImages ? 1.5 : 1.0;
    return {.border = holdsImages ? AppTheme::withOpacity(AppTheme::primary, 0.6) : AppTheme::lightGrey,
            .hoverBorder = AppTheme::primary,
            .borderWidth = width,
            .hoverBorderWidth = width,
            .hoverFill = AppTheme::blend(AppTheme::white, AppTheme::primary, 0.06),
            .shadow = Qt::transparent,
            .hoverShadow = Qt::transparent,
            .radius = AppTheme::fieldRadius,
            .durationMs = 200};
}

// A label styled by `role` (none for plain text), in the theme's small text when `small`, bold when `bold`.
QLabel *textLabel(const QString &text, Style::Role role, bool small, bool bold, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    StyleRole::set(label, role);
    // Starts from the label's own font and changes only size and weight, so a label that is not
    // small keeps the size it already had.
    QFont font = label->font();
    if (small)
        font.setPixelSize(AppTheme::textSmall);
    font.setWeight(bold ? QFont::DemiBold : QFont::Normal);
    label->setFont(font);
    return label;
}

// The file at `path` read whole; none when it cannot be read.
std::optional<PickedImage> readPicked(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The size is filled in from the bytes actually read, so the two agree even if the file
    // changes on disk afterwards.
    PickedImage picked{path, QFileInfo(path).fileName(), 0, file.readAll()};
    picked.size = picked.bytes.size();
    return picked;
}

} // namespace

// The options are moved into _options first, so _owner and the whole body read from the member;
// the parameter is already moved from. The bar, status, badge and preview row must exist before
// the final rebuild(), which uses them all.
CustomImagePicker::CustomImagePicker(Options options, QWidget *parent)
    : QWidget(parent), _options(std::move(options)), _owner(_options.owner)
{
    setObjectName(QStringLiteral("customImagePicker"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(Spacing::s2);

    auto *titleRow = new QHBoxLayout;
    auto *icon = new QLabel(this);
    icon->setPixmap(AppIcons::pixmap(AppIcon::noteAdd, AppTheme::primary, 18));
    titleRow->addWidget(icon);
    titleRow->addWidget(textLabel(_options.title, Style::Role::none, false, true, this));
    if (!_options.isSingle) {
        auto *max = textLabel(trKey(QStringLiteral("Max")) + u' ' + QString::number(_options.maxImages),
                              Style::Role::accent, true, false, this);
        max->setObjectName(QStringLiteral("imageMaxBadge"));
        titleRow->addWidget(max);
    }
    titleRow->addStretch();
    column->addLayout(titleRow);

    // A click starts the coroutine and returns at once; the rest of the pick continues after the
    // platform picker answers.
    auto *bar = _bar = new HoverCard(
        pickBarLook(false), [this] { GuardedZone::spawn(_pickImages()); }, this);
    bar->setObjectName(QStringLiteral("imagePickBar"));
    bar->setAccessibleName(trKey(QStringLiteral("chooseFile")));
    bar->setFixedHeight(_options.height);
    auto *barRow = new QHBoxLayout(bar);
    // The button sits inside the bar with the same inset on every side.
    barRow->setContentsMargins(Spacing::s2, Spacing::s2, Spacing::s2, Spacing::s2);
    auto *choose = textLabel(trKey(QStringLiteral("chooseFile")), Style::Role::solid, false, false, bar);
    choose->setObjectName(QStringLiteral("imageChooseFile"));
    StyleRole::setTone(choose, Style::Tone::primary);
    barRow->addWidget(choose);
    _status = new QLabel(bar);
    _status->setObjectName(QStringLiteral("imagePickStatus"));
    _status->setMinimumWidth(20);
    barRow->addWidget(_status, 1);
    _countBadge = new QLabel(bar);
    _countBadge->setObjectName(QStringLiteral("imageCountBadge"));
    StyleRole::set(_countBadge, Style::Role::outline);
    barRow->addWidget(_countBadge);
    column->addWidget(bar);

    _previewPanel = new QWidget(this);
    _previewPanel->setObjectName(QStringLiteral("selectedImagesPanel"));
    auto *panelColumn = new QVBoxLayout(_previewPanel);
    panelColumn->addWidget(
        textLabel(trKey(QStringLiteral("selectedImages")), Style::Role::none, false, true, _previewPanel));
    auto *strip = new QWidget;
    _previewRow = new QHBoxLayout(strip);
    // Room for a card that grows under the mouse.
    _previewRow->setContentsMargins(Spacing::s1, Spacing::s1, Spacing::s1, Spacing::s1);
    _previewRow->setSpacing(Spacing::s2);
    auto *scroll = new QScrollArea(_previewPanel);
    // The strip already has its layout here, as QScrollArea expects, and the scroll area takes
    // ownership of it. With a fixed height and no vertical bar the cards scroll sideways only.
    scroll->setWidget(strip);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFixedHeight(ImagePreviewCard::kSize + 20);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    panelColumn->addWidget(scroll);
    column->addWidget(_previewPanel);

    column->addWidget(
        textLabel(trKey(QStringLiteral("uploadGuidelines")), Style::Role::hint, true, false, this));

    // A Qt property notifier ends with its handle, so the handle is kept in a member for as long
    // as the picker should follow the list.
    if (_options.existingImageUrls.isValid())
        _existingWatch = _options.existingImageUrls.addNotifier([this] { rebuild(); });
    if (_options.pickedFiles.isValid())
        _pickedWatch = _options.pickedFiles.addNotifier([this] { rebuild(); });
    // Adding a notifier does not call it, so the first state has to be drawn by hand.
    rebuild();
}

// Gives the images in card order. In single mode a picked file hides the stored image, since it is
// going to replace it; otherwise 2 stored and 3 picked images give positions 0 to 1 and 2 to 4.
// With no owner the bound lists are not read and the result is empty.
QList<CustomImagePicker::DisplayItem> CustomImagePicker::displayItems() const
{
    QList<DisplayItem> items;
    if (!_owner)
        return items;
    const QList<PickedImage> picked =
        _options.pickedFiles.isValid() ? _options.pickedFiles.value() : QList<PickedImage>();
    if (!(_options.isSingle && !picked.isEmpty()) && _options.existingImageUrls.isValid())
        for (const QString &address : _options.existingImageUrls.value())
            items.append(address);
    for (const PickedImage &file : picked)
        items.append(file);
    return items;
}

// Counts what uses up room for picking, which can differ from what is shown: in single mode a
// stored image is displayed but counts as 0, so it does not stand in the way of its replacement.
int CustomImagePicker::heldCount() const
{
    if (!_owner)
        return 0;
    const qsizetype picked = _options.pickedFiles.isValid() ? _options.pickedFiles.value().size() : 0;
    if (_options.isSingle)
        return int(picked);
    return int(picked +
               (_options.existingImageUrls.isValid() ? _options.existingImageUrls.value().size() : 0));
}

QString CustomImagePicker::statusText() const
{
    const qsizetype n = displayItems().size();
    const QString max = QString::number(_options.maxImages);
    if (n > 0)
        return QString::number(n) + u' ' + trKey(QStringLiteral("Out of")) + u' ' + max + u' ' +
               trKey(QStringLiteral("fileSelected"));
    return trKey(QStringLiteral("noFileChosen")) + QStringLiteral(" (") + trKey(QStringLiteral("Max")) +
           u' ' + max + u')';
}

// Redraws everything that depends on the lists. The cards are made anew each time, which also
// renews the positions their remove callbacks have captured.
void CustomImagePicker::rebuild()
{
    const QList<DisplayItem> items = displayItems();
    const qsizetype n = items.size();
    _status->setText(statusText());
    StyleRole::set(_status, n > 0 ? Style::Role::accent : Style::Role::hint);
    QFont statusFont = _status->font();
    statusFont.setWeight(n > 0 ? QFont::DemiBold : QFont::Normal);
    _status->setFont(statusFont);
    _bar->setLook(pickBarLook(n > 0));
    _countBadge->setVisible(n > 0);
    _countBadge->setText(QString::number(n) + QStringLiteral(" / ") + QString::number(_options.maxImages));
    // The tone follows the picking limit and not the announced maxImages: 4 images keep the
    // primary tone, 5 switch to the cancelled one.
    StyleRole::setTone(_countBadge, n < kMultipleLimit ? Style::Tone::primary : Style::Tone::cancelled);
    _previewPanel->setVisible(n > 0);
    // The loop takes out the trailing stretch too, which has no widget. A card is deleted later
    // and not at once, because its own remove callback may be what led here; deleting the layout
    // item does not delete the card.
    while (QLayoutItem *old = _previewRow->takeAt(0)) {
        if (old->widget())
            old->widget()->deleteLater();
        delete old;
    }
    for (int i = 0; i < n; ++i) {
        // A QString item is a stored image, any other a picked file. Picked files can be removed
        // regardless of canRemoveStored; a stored image without that right gets an empty callback.
        const bool removable = _options.canRemoveStored || !std::holds_alternative<QString>(items.at(i));
        auto *card = new ImagePreviewCard(i, items.at(i),
                                          removable ? std::function<void()>([this, i] { removeAt(i); })
                                                    : std::function<void()>());
        _previewRow->addWidget(card);
    }
    _previewRow->addStretch();
}

// Takes a position from displayItems() and changes the bound lists; their notifiers then redraw
// the cards. Single mode ignores the position, as there is one slot to empty.
void CustomImagePicker::removeAt(int index)
{
    if (!_owner)
        return;
    if (_options.isSingle) {
        // Without the right to drop the stored image only the picked file goes, and the stored one shows
        // again.
        if (_options.canRemoveStored)
            _options.existingImageUrls.setValue(QStringList());
        _options.pickedFiles.setValue(QList<PickedImage>());
        if (_options.onFilesChanged)
            _options.onFilesChanged({});
        return;
    }
    QStringList stored = _options.existingImageUrls.value();
    if (index >= 0 && index < stored.size()) {
        if (_options.canRemoveStored) {
            stored.removeAt(index);
            _options.existingImageUrls.setValue(stored);
        }
        return;
    }
    QList<PickedImage> picked = _options.pickedFiles.value();
    // Picked files follow the stored ones, so the stored count is subtracted: with 2 stored
    // images, card 3 is picked file 1. A position outside both lists changes nothing.
    const qsizetype j = index - stored.size();
    if (j >= 0 && j < picked.size()) {
        picked.removeAt(j);
        _options.pickedFiles.setValue(picked);
    }
}

QCoro::Task<> CustomImagePicker::_pickImages()
{
    // One platform picker at a time: a second tap while it is open does nothing.
    if (_picking)
        co_return;
    const int max = limit();
    if (heldCount() >= max) {
        UserFeedback::instance().showMessage(
            trKey(QStringLiteral("Maximum")) + u' ' + QString::number(max) + u' ' +
            trKey(QStringLiteral("images allowed. Please remove an image first.")));
        co_return;
    }
    auto *picker = Get::maybeFind<ImagePicker>();
    if (!picker)
        co_return;
    // The widget can be destroyed while the picker is open. The guard lives in the coroutine and
    // is tested before any member is touched again.
    QPointer<CustomImagePicker> self(this);
    // Set only after the early exits above, so a refused pick does not block the next one.
    _picking = true;
    QStringList paths;
    try {
        if (_options.isSingle) {
            if (const std::optional<QString> path = co_await picker->pickImage(85))
                paths = {*path};
        } else {
            paths = co_await picker->pickImages();
        }
    } catch (...) {
        paths.clear(); // a failing picker changes nothing
    }
    if (!self || !_owner)
        co_return;
    // Cleared before the checks below, so a cancelled or failed pick leaves the bar usable again.
    _picking = false;
    // The lists may have changed while the picker was open: the room is counted again.
    const int room = max - heldCount();
    if (paths.isEmpty() || room <= 0)
        co_return;
    // With a limit of 5 and 3 images held the room is 2: of 4 chosen paths the first 2 stay and
    // the message names 2.
    if (!_options.isSingle && paths.size() > room) {
        paths = paths.mid(0, room);
        UserFeedback::instance().showMessage(QStringLiteral("Only ") + QString::number(room) +
                                             QStringLiteral(" more image(s) could be added (") +
                                             trKey(QStringLiteral("Max")) + u' ' + QString::number(max) +
                                             QStringLiteral(")."));
    }
    // Files that cannot be read are skipped silently; the callback runs only if at least one was
    // read.
    QList<PickedImage> added;
    for (const QString &path : paths)
        if (std::optional<PickedImage> picked = readPicked(path))
            added.append(std::move(*picked));
    if (added.isEmpty() || !_options.onFilesChanged)
        co_return;
    // In multiple mode the callback gets the complete picked list, earlier files first, and in
    // single mode just the new file.
    _options.onFilesChanged(_options.isSingle ? added : _options.pickedFiles.value() + added);
}
