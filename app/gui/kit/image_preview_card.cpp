/*
 * Builds one card of the image field and drives its hover look from a single progress value. The
 * constructor chooses a network picture or a local one and lays the remove button and the number
 * badge over it. Enter and leave set the target of HoverLift, whose callback, applyHover, scales
 * the card, passes the emphasis to the button and asks for repaints. The frame and the badge
 * backdrop read the same progress when they paint.
 */
#include "gui/kit/image_preview_card.h"

#include "gui/kit/grow_effect.h"
#include "gui/kit/hover_lift.h"
#include "gui/kit/image_remove_button.h"
#include "gui/kit/menu_item_picture.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/translator.h"

#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QPainter>

namespace
{

// 20 MiB, measured on the file before decoding; a file of exactly this size is still read.
constexpr qint64 kMaxLocalImageBytes = 20 * 1024 * 1024;
constexpr int kFrame = 2;
// 110 - 2 * 2 = 106 pixels a side.
constexpr int kPicture = ImagePreviewCard::kSize - 2 * kFrame;

// The prefix matches https addresses as well; the comparison is case-sensitive.
bool isNetworkAddress(const QString &path)
{
    return path.startsWith(QLatin1String("http"));
}

// The image scaled to cover a square of `side` pixels, cropped around its centre.
QPixmap cover(const QImage &image, int side)
{
    // For a side of 106, a 400 × 200 image becomes 212 × 106, and the copy starts at x = (212 -
    // 106) / 2 = 53.
    const QImage scaled = image.scaled(side, side, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    return QPixmap::fromImage(
        scaled.copy((scaled.width() - side) / 2, (scaled.height() - side) / 2, side, side));
}

// Returned without a parent; the constructor puts it on the card, which then owns it.
QLabel *placeholderBox(int side)
{
    auto *box = new QLabel;
    box->setObjectName(QStringLiteral("imagePlaceholder"));
    box->setFixedSize(side, side);
    box->setAlignment(Qt::AlignCenter);
    box->setPixmap(AppIcons::pixmap(AppIcon::errorCircle, AppTheme::grey, 32));
    StyleRole::set(box, Style::Role::rule);
    return box;
}

// Paints the number badge's rounded backdrop under its text: dark and see-through at rest, turning to the
// brand colour as the card is hovered.
class PreviewNumberBackdrop : public QObject
{
public:
    // The badge owns this filter. The progress is read at paint time, so whatever changes it must
    // also update the badge, as applyHover does.
    PreviewNumberBackdrop(QLabel *badge, const HoverLift *hover)
        : QObject(badge), _badge(badge), _hover(hover)
    {
        badge->installEventFilter(this);
    }

    // The filter runs before the badge's own painting and lets the event pass on, so the number
    // lands on top of the backdrop.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == _badge && event->type() == QEvent::Paint) {
            QPainter painter(_badge);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(AppTheme::blend(AppTheme::withOpacity(AppTheme::black, 0.6), AppTheme::primary,
                                             _hover->progress()));
            painter.drawRoundedRect(QRectF(_badge->rect()), kBadgeRadius, kBadgeRadius);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static constexpr qreal kBadgeRadius = 4;
    QLabel *_badge;
    const HoverLift *_hover;
};

} // namespace

ImagePreviewCard::ImagePreviewCard(int index, const CustomImagePicker::DisplayItem &item,
                                   std::function<void()> onRemove, QWidget *parent)
    : QWidget(parent), _grow(new GrowEffect(this)),
      _hover(new HoverLift(
          kHoverMs, [this](qreal progress) { applyHover(progress); }, this))
{
    setObjectName(QStringLiteral("imagePreviewCard%1").arg(index + 1));
    setFixedSize(kSize, kSize);
    setAttribute(Qt::WA_Hover);
    setGraphicsEffect(_grow);
    const QString address =
        std::holds_alternative<QString>(item) ? std::get<QString>(item) : std::get<PickedImage>(item).path;
    // A stored address goes to the network picture whatever its form, while a picked image does so
    // only if its path is a web address.
    const bool stored = std::holds_alternative<QString>(item);
    // The picture sits inside the 2-pixel frame the card paints.
    QWidget *picture =
        stored || isNetworkAddress(address) ? new MenuItemPicture(address, kPicture) : localPicture(address);
    picture->setParent(this);
    picture->setGeometry(kFrame, kFrame, kPicture, kPicture);
    // Keeps the picture at the bottom of the stack, beneath the button and the badge.
    picture->lower();

    // A card whose image may not be removed has no remove button.
    if (onRemove) {
        _remove = new ImageRemoveButton(this);
        _remove->setObjectName(QStringLiteral("imageRemoveButton"));
        _remove->setAccessibleName(trKey(QStringLiteral("removeImage")) +
                                   QStringLiteral(" %1").arg(index + 1));
        // The drawn circle sits 4 pixels in from the top right corner when it is at its hover size.
        constexpr int kRemoveInset =
            4 - (ImageRemoveButton::kBox - int(ImageRemoveButton::kHoverDiameter)) / 2;
        // The hover circle leaves (28 - 26) / 2 = 1 pixel of the box free, so the inset is 4 - 1 =
        // 3 and the button lands at x = 110 - 28 - 3 = 79.
        _remove->move(kSize - ImageRemoveButton::kBox - kRemoveInset, kRemoveInset);
        connect(_remove, &QAbstractButton::clicked, this, [onRemove = std::move(onRemove)] { onRemove(); });
    }

    _number = new QLabel(QString::number(index + 1), this);
    _number->setObjectName(QStringLiteral("imageNumber"));
    _number->setAlignment(Qt::AlignCenter);
    _number->setFont(AppTheme::font(AppTheme::textSmall, QFont::DemiBold));
    StyleRole::set(_number, Style::Role::onPrimary);
    new PreviewNumberBackdrop(_number, _hover);
    _number->setFixedSize(22, 18);
    _number->move(4, kSize - 18 - 4);
    // Sets the rest look, and comes last because applyHover uses _number and, where there is one,
    // _remove.
    applyHover(0);
}

qreal ImagePreviewCard::scale() const
{
    return _grow->scale();
}

// Runs for each progress value of the hover animation. Half way, the scale is 1 + 0.05 * 0.5 =
// 1.025.
void ImagePreviewCard::applyHover(qreal progress)
{
    _grow->setScale(1.0 + (kHoverScale - 1.0) * progress);
    if (_remove)
        _remove->setEmphasis(progress);
    _number->update();
    update();
}

// The size is checked before decoding, so an oversized file is never loaded into memory. An
// oversized, missing or unreadable file leaves the image null and ends in the placeholder.
QWidget *ImagePreviewCard::localPicture(const QString &path)
{
    QImageReader reader(path);
    // Applies the orientation stored in the file, so that a photo taken sideways appears upright.
    reader.setAutoTransform(true);
    QImage image;
    if (QFileInfo(path).size() <= kMaxLocalImageBytes)
        image = reader.read();
    if (image.isNull()) {
        _placeholder = true;
        return placeholderBox(kPicture);
    }
    auto *label = new QLabel;
    label->setObjectName(QStringLiteral("pickedImagePicture"));
    label->setPixmap(cover(image, kPicture));
    return label;
}

void ImagePreviewCard::enterEvent(QEnterEvent *event)
{
    _isHovered = true;
    _hover->setTarget(true);
    QWidget::enterEvent(event);
}

void ImagePreviewCard::leaveEvent(QEvent *event)
{
    _isHovered = false;
    _hover->setTarget(false);
    QWidget::leaveEvent(event);
}

void ImagePreviewCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(AppTheme::blend(AppTheme::white, AppTheme::primary, _hover->progress()), 2));
    painter.setBrush(Qt::NoBrush);
    // The 2-pixel pen is centred on a rectangle moved in by 1, so the line fills just the outer 2
    // pixels that kFrame keeps free of the picture.
    painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), AppTheme::fieldRadius,
                            AppTheme::fieldRadius);
}
