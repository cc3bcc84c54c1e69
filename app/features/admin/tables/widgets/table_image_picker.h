#pragma once
// Picks one picture file for the table QR upload: the file dialog, then the file's bytes.

#include "app_services/qr_decoder_service.h"

#include <optional>
#include <qcorotask.h>

namespace TableImagePicker
{

// None when the user picked nothing; throws std::runtime_error when the picked file cannot be read.
QCoro::Task<std::optional<PickedImage>> pickImage();

} // namespace TableImagePicker
