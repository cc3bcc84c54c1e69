#pragma once
// Choosing an image file from the user's pictures. The host registers the desktop implementation with
// Get::put<ImagePicker>; tests register a fake that answers at once.

#include <QString>
#include <QStringList>
#include <optional>
#include <qcorotask.h>

class ImagePicker
{
public:
    virtual ~ImagePicker() = default;
    // The path of the chosen image, none when the user cancelled. `quality` (per cent) is the re-encoding
    // quality a picker that re-encodes uses.
    virtual QCoro::Task<std::optional<QString>> pickImage(int quality) = 0;
    // The paths of the chosen images in the order the picker gives them; empty when the user cancelled.
    // A picker that cannot choose several answers the one image of pickImage(85).
    virtual QCoro::Task<QStringList> pickImages();
};

// The desktop's open-file dialog in the pictures folder, filtered to the image kinds the program decodes
// (jpg, jpeg, png, bmp, webp, gif, tif, tiff, apng); the file is used as it is, so `quality` has no effect.
class DesktopImagePicker : public ImagePicker
{
public:
    QCoro::Task<std::optional<QString>> pickImage(int quality) override;
    QCoro::Task<QStringList> pickImages() override;
};
