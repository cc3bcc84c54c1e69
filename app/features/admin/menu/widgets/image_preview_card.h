#pragma once
// One image of the image field, 110 × 110: a stored address loaded from the network (a relative one from
// the API host), or a picked file shown from disk, cropped to cover the card; a grey placeholder when it
// cannot be shown. A red remove button sits in the top right corner and the position number (index + 1) in
// the bottom left; the frame takes the brand colour under the mouse.

#include "features/admin/menu/widgets/custom_image_picker.h"

#include <functional>

class ImagePreviewCard : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kSize = 110;

    ImagePreviewCard(int index, const CustomImagePicker::DisplayItem &item, std::function<void()> onRemove,
                     QWidget *parent = nullptr);

    // True while the placeholder is shown in place of a picked file.
    bool showsPlaceholder() const { return _placeholder; }

protected:
    void enterEvent(QEnterEvent *) override;
    void leaveEvent(QEvent *) override;
    void paintEvent(QPaintEvent *) override;

private:
    QWidget *localPicture(const QString &path);

    bool _placeholder = false;
    bool _isHovered = false;
};
