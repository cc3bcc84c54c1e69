#pragma once
// The review poster on one A5 portrait page for printing: 24 point margins on every side, the picture
// centred and scaled to fit the space inside them whole.

#include "platform/pdf_print_dialog.h"

#include <QImage>
#include <QRectF>
#include <QSizeF>

namespace ReviewPosterPdf
{

inline constexpr double kMarginPoints = 24;

// Where a picture of `image` pixels stands on a page of `page` points.
QRectF placement(QSizeF image, QSizeF page);

// The page as PDF bytes and as the routine that paints it on a printer. Throws std::runtime_error when
// the picture is empty.
PrintablePdf build(const QImage &poster);

} // namespace ReviewPosterPdf
