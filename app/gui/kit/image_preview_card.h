#pragma once
// One image of the image field, 110 × 110: a stored address loaded from the network (a relative one from
// the API host), or a picked file shown from disk, cropped to cover the card; a grey placeholder when it
// cannot be shown. A red remove button sits in the top right corner (unless the card is given no removal)
// and the position number (index + 1) in the bottom left. Under the mouse the card grows to 1.05 times its
// size, its frame and number badge take the brand colour and the remove button becomes fully opaque and
// larger, animated over 200 ms.

#include "gui/kit/custom_image_picker.h"

#include <functional>

class GrowEffect;
class HoverLift;
class ImageRemoveButton;
class QLabel;

class ImagePreviewCard : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kSize = 110;
    static constexpr qreal kHoverScale = 1.05;
    static constexpr int kHoverMs = 200;

    ImagePreviewCard(int index, const CustomImagePicker::DisplayItem &item, std::function<void()> onRemove,
                     QWidget *parent = nullptr);

    // True while the placeholder is shown in place of a picked file.
    bool showsPlaceholder() const { return _placeholder; }
    // The size the card is drawn at: 1 at rest, kHoverScale under the mouse.
    qreal scale() const;
    // Null for a card given no removal.
    const ImageRemoveButton *removeButton() const { return _remove; }

protected:
    void enterEvent(QEnterEvent *) override;
    void leaveEvent(QEvent *) override;
    void paintEvent(QPaintEvent *) override;

private:
    QWidget *localPicture(const QString &path);
    void applyHover(qreal progress);

    bool _placeholder = false;
    bool _isHovered = false;
    GrowEffect *_grow;
    HoverLift *_hover;
    ImageRemoveButton *_remove = nullptr;
    QLabel *_number;
};
