#pragma once
// Choosing an image file from the user's pictures. The host registers the desktop implementation with
// Get::put<ImagePicker>; tests register a fake that answers at once.

#include <QString>
#include <optional>
#include <qcorotask.h>

class ImagePicker
{
public:
    virtual ~ImagePicker() = default;
    // The path of the chosen image, none when the user cancelled. `quality` (per cent) is the re-encoding
    // quality a picker that re-encodes uses.
    virtual QCoro::Task<std::optional<QString>> pickImage(int quality) = 0;
};

// The desktop's open-file dialog, filtered to PNG and JPEG images in the pictures folder; the file is used
// as it is, so `quality` has no effect.
class DesktopImagePicker : public ImagePicker
{
public:
    QCoro::Task<std::optional<QString>> pickImage(int quality) override;
};
