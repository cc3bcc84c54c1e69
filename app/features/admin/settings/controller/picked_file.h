#pragma once
// A file the user picked, as the settings screens hold it until it is uploaded: the same record as the
// shared image field's picked image, so the logo dialog's image field edits the controller's list directly.

#include "platform/picked_image.h"

#include <QString>

using PickedFile = PickedImage;

// The file at `path` with its name, size and bytes; throws std::runtime_error when it cannot be read.
PickedFile readPickedFile(const QString &path);
