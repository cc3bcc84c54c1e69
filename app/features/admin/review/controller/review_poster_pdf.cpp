/*
 * Lays the poster out on an A5 page and returns it both as finished PDF bytes and as a routine
 * that repaints it on another device. Both go through paintPage, which takes the picture's
 * rectangle from placement.
 */
#include "features/admin/review/controller/review_poster_pdf.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <stdexcept>

namespace ReviewPosterPdf
{
namespace
{

// A5, 148 by 210 mm, in exact points for the placement; the PDF's page box itself is in whole points (420 by
// 595), as Qt writes every page.
const QSizeF kA5Points = QSizeF(148, 210) * (72 / 25.4);

bool paintPage(QPagedPaintDevice &device, const QImage &poster)
{
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                     QPageLayout::Point));
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(placement(poster.size(), kA5Points), poster);
    return painter.end();
}

} // namespace

// On A5, about 419.5 by 595.3 points, the margins leave 371.5 by 547.3; a square picture becomes
// 371.5 wide and high and starts at about x 24, y 111.9.
QRectF placement(QSizeF image, QSizeF page)
{
    const QRectF area(kMarginPoints, kMarginPoints, page.width() - 2 * kMarginPoints,
                      page.height() - 2 * kMarginPoints);
    if (image.isEmpty() || area.isEmpty())
        return {};
    const QSizeF fitted = image.scaled(area.size(), Qt::KeepAspectRatio);
    return QRectF(area.center().x() - fitted.width() / 2, area.center().y() - fitted.height() / 2,
                  fitted.width(), fitted.height());
}

PrintablePdf build(const QImage &poster)
{
    if (poster.isNull())
        throw std::runtime_error("no poster picture");
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        // At 72 dots per inch one device unit is one point, the unit placement works in.
        writer.setResolution(72);
        writer.setCreator(QStringLiteral("TUNZo"));
        if (!paintPage(writer, poster))
            throw std::runtime_error("the poster page could not be drawn");
    }
    // The routine holds its own copy of the image, so it can run after build has returned.
    return {bytes, [poster](QPagedPaintDevice &device) { return paintPage(device, poster); }};
}

} // namespace ReviewPosterPdf
