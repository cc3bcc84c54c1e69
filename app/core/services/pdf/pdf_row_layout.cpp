/*
 * Builds a document as a list of rows and paints it later. Each call measures its content at once
 * and stores a height with a closure that draws at a given top; paint then walks the list and
 * hands out the tops, breaking pages on A4. Measuring and painting must therefore agree on fonts,
 * widths and a 72-unit device. The closures hold copies of their values, so a layout can be
 * copied, returned and painted more than once.
 */
#include "core/services/pdf/pdf_row_layout.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <algorithm>

namespace
{

// An inch is 25.4 mm and 72 points, so 80 mm paper is about 226.8 points wide.
constexpr double kPointsPerMm = 72.0 / 25.4;
constexpr double kA4Width = 595.28;
constexpr double kA4Height = 841.89;
constexpr double kA4Margin = 56.69;
constexpr double kRollMargin = 3;
constexpr double kChargeGap = 4;

double clampScaled(double base, double factor, double low, double high)
{
    return std::clamp(base * factor, low, high);
}

QFont pdfFont(double size, bool bold = false, bool italic = false)
{
    QFont font;
    font.setPointSizeF(size);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// Metrics at 72 dots an inch: one unit is one point, as on the page.
QFontMetricsF metrics(const QFont &font)
{
    // Built once and kept for the whole run; the buffer is static too because the writer keeps a
    // pointer to it.
    static QPdfWriter *device = [] {
        static QBuffer sink;
        sink.open(QIODevice::WriteOnly);
        auto *writer = new QPdfWriter(&sink);
        writer->setResolution(72);
        return writer;
    }();
    return QFontMetricsF(font, device);
}

} // namespace

// At 58 mm the factor is 0.725: the logo gets 31.9, but detail would be 6.16 and is raised to 6.5.
// At 210 mm the factor stops at 1.4, and the logo's 61.6 is cut to 60.
PdfScale::PdfScale(double paperWidthMm) : factor(std::clamp(paperWidthMm / 80.0, 0.68, 1.4))
{
    logo = clampScaled(44, factor, 30, 60);
    initial = clampScaled(22, factor, 16, 30);
    restaurantName = clampScaled(13.5, factor, 10, 18);
    detail = clampScaled(8.5, factor, 6.5, 11);
    tableTitle = clampScaled(9.5, factor, 7, 11.5);
    tableTotals = clampScaled(9.5, factor, 7.5, 12);
    grandTotal = clampScaled(11.5, factor, 9, 15);
    thanks = clampScaled(7.5, factor, 6, 10);
    itemPadding = clampScaled(1.5, factor, 1, 3);
    infoGap = clampScaled(4, factor, 2, 6);
    chargeColumn = clampScaled(55, factor, 40, 75);
    ruleSpace = clampScaled(6, factor, 4, 9);
    sectionGap = clampScaled(3, factor, 1.5, 5);
    footerGap = clampScaled(3, factor, 1.5, 6);
}

// Members are initialised in the order of their declaration, so _a4 must stay declared before
// _pageWidth and _margin, which read it.
PdfRowLayout::PdfRowLayout(double paperWidthMm)
    : _scale(paperWidthMm), _a4(paperWidthMm >= 200),
      _pageWidth(_a4 ? kA4Width : paperWidthMm * kPointsPerMm), _margin(_a4 ? kA4Margin : kRollMargin)
{
}

void PdfRowLayout::add(double height, std::function<void(QPainter &, double)> draw)
{
    _rows.append({height, std::move(draw), _inTable});
}

void PdfRowLayout::gap(double height)
{
    // The empty body is needed: paint calls draw on each row, and an unset std::function would
    // throw.
    add(height, [](QPainter &, double) {});
}

void PdfRowLayout::centred(const QString &text, double size, bool bold, bool italic)
{
    const QFont font = pdfFont(size, bold, italic);
    const double width = _pageWidth - 2 * _margin;
    const QRectF needed =
        metrics(font).boundingRect(QRectF(0, 0, width, 1e6), Qt::AlignHCenter | Qt::TextWordWrap, text);
    // Empty text measures no height, so the font height keeps the row at least one line tall.
    const double height = std::max(needed.height(), metrics(font).height());
    // Copies _margin under a new name. Reading the member inside would capture this, which dangles
    // once the layout has been copied or returned; the other draw closures follow the same rule.
    add(height, [=, left = _margin](QPainter &p, double top) {
        p.setFont(font);
        p.drawText(QRectF(left, top, width, height), Qt::AlignHCenter | Qt::TextWordWrap, text);
    });
}

void PdfRowLayout::pair(const QString &left, const QString &right, double size, bool bold)
{
    // The right text takes what it needs; the left one the free width before it, wrapping when it must.
    const QFont font = pdfFont(size, bold);
    const QFontMetricsF fm = metrics(font);
    const double width = _pageWidth - 2 * _margin;
    // With 220.8 points free and a right text of 60, the right box is 61 and the left one 155.8
    // after the gap. The cap at half the width keeps room for the left text.
    const double rightWidth = std::min(fm.horizontalAdvance(right) + 1, width / 2);
    const double leftWidth = width - rightWidth - kChargeGap;
    const double height = std::max(
        fm.height(),
        fm.boundingRect(QRectF(0, 0, leftWidth, 1e6), Qt::TextWordWrap | Qt::AlignLeft, left).height());
    add(height, [=, x = _margin](QPainter &p, double top) {
        p.setFont(font);
        p.drawText(QRectF(x, top, leftWidth, height), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, left);
        p.drawText(QRectF(x + width - rightWidth, top, rightWidth, height), Qt::AlignRight | Qt::AlignTop,
                   right);
    });
}

void PdfRowLayout::rule(double space, bool dashed)
{
    const double band = space < 0 ? _scale.ruleSpace : space;
    add(band, [=, left = _margin, right = _pageWidth - _margin](QPainter &p, double top) {
        QPen pen(QColor(0x75, 0x75, 0x75), 0.5);
        if (dashed)
            pen.setDashPattern({6, 6}); // 3 on, 3 off at a width of 0.5
        p.setPen(pen);
        p.drawLine(QPointF(left, top + band / 2), QPointF(right, top + band / 2));
        // Text rows set a font but no pen, so without this reset they would print in the rule's
        // grey.
        p.setPen(Qt::black);
    });
}

void PdfRowLayout::logo(const std::optional<QImage> &picture, const QString &initial)
{
    const double diameter = _scale.logo;
    const QFont font = pdfFont(_scale.initial, true);
    add(diameter, [=, centre = _pageWidth / 2](QPainter &p, double top) {
        const QRectF circle(centre - diameter / 2, top, diameter, diameter);
        QPainterPath clip;
        clip.addEllipse(circle);
        // save and restore keep the clip, the brush and the white pen from reaching the rows
        // below.
        p.save();
        if (picture && !picture->isNull()) {
            p.setClipPath(clip);
            // Scales the picture until it covers the circle: 200 by 100 becomes 88 by 44 for a
            // diameter of 44, centred, and the clip cuts 22 from each side.
            const QSizeF cover =
                QSizeF(picture->size()).scaled(circle.size(), Qt::KeepAspectRatioByExpanding);
            p.drawImage(QRectF(circle.center() - QPointF(cover.width() / 2, cover.height() / 2), cover),
                        *picture);
        } else {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0x42, 0x42, 0x42));
            p.drawEllipse(circle);
            p.setPen(Qt::white);
            p.setFont(font);
            p.drawText(circle, Qt::AlignCenter, initial);
        }
        p.restore();
    });
}

// Only the first column can make a row taller. Its wrapped height is held between one line and
// firstColumnLines lines, so a name needing three lines gets the height of two in a table. The
// shares must not add up to zero.
double PdfRowLayout::columnsHeight(const QList<PdfColumn> &columns, double size, bool bold,
                                   int firstColumnLines) const
{
    const QFontMetricsF fm = metrics(pdfFont(size, bold));
    if (firstColumnLines <= 1 || columns.isEmpty())
        return fm.height();
    int shares = 0;
    for (const PdfColumn &c : columns)
        shares += c.share;
    const double width = (_pageWidth - 2 * _margin) * columns.first().share / shares;
    const double wrapped =
        fm.boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap | Qt::AlignLeft, columns.first().text)
            .height();
    return std::clamp(wrapped, fm.height(), fm.height() * firstColumnLines);
}

std::function<void(QPainter &, double)> PdfRowLayout::drawColumns(const QList<PdfColumn> &columns,
                                                                  double size, bool bold, double padding,
                                                                  int firstColumnLines) const
{
    const double height = columnsHeight(columns, size, bold, firstColumnLines);
    return [=, left = _margin, width = _pageWidth - 2 * _margin](QPainter &p, double top) {
        int shares = 0;
        for (const PdfColumn &c : columns)
            shares += c.share;
        p.setFont(pdfFont(size, bold));
        double x = left;
        for (int i = 0; i < columns.size(); ++i) {
            const double w = width * columns[i].share / shares;
            const int flags = int(columns[i].align | Qt::AlignTop) | (i == 0 ? Qt::TextWordWrap : 0);
            p.drawText(QRectF(x, top + padding, w, height), flags, columns[i].text);
            x += w;
        }
    };
}

void PdfRowLayout::columns(const QList<PdfColumn> &columns, double size, bool bold, double padding)
{
    add(columnsHeight(columns, size, bold, 1) + 2 * padding, drawColumns(columns, size, bold, padding, 1));
}

void PdfRowLayout::beginTable(const QList<PdfColumn> &heading, double size)
{
    const qsizetype first = _rows.size();
    columns(heading, size, true, 2);
    rule();
    // Copies the heading and its rule after adding them as ordinary rows. The flag is set
    // afterwards, so the heading itself is not marked as a table row and cannot have a copy put
    // above it.
    _tableHeading = _rows.mid(first);
    _inTable = true;
}

void PdfRowLayout::tableRow(const QList<PdfColumn> &columns, double size, double padding)
{
    add(columnsHeight(columns, size, false, 2) + 2 * padding, drawColumns(columns, size, false, padding, 2));
}

void PdfRowLayout::endTable()
{
    _inTable = false;
}

void PdfRowLayout::charge(const QString &label, const QString &value, double size)
{
    const QFont font = pdfFont(size);
    const double height = metrics(font).height() + 2;
    // On 80 mm paper the value box runs from 168.8 to 223.8 and the label ends at 164.8, so labels
    // and values line up down the page.
    add(height, [=, right = _pageWidth - _margin, valueWidth = _scale.chargeColumn](QPainter &p, double top) {
        p.setFont(font);
        const QRectF valueBox(right - valueWidth, top + 1, valueWidth, height - 2);
        p.drawText(valueBox, Qt::AlignRight | Qt::AlignVCenter, value);
        p.drawText(QRectF(0, top + 1, valueBox.left() - kChargeGap, height - 2),
                   Qt::AlignRight | Qt::AlignVCenter, label);
    });
}

bool PdfRowLayout::paint(QPagedPaintDevice &device) const
{
    double contentHeight = 0;
    for (const Row &row : _rows)
        contentHeight += row.height;
    const double pageHeight = _a4 ? kA4Height : contentHeight + 2 * _margin;

    // Must come before begin, as the first page takes its size from the layout set by then.
    device.setPageLayout(QPageLayout(QPageSize(QSizeF(_pageWidth, pageHeight), QPageSize::Point),
                                     QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Point));
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    double y = _margin;
    const double bottom = pageHeight - _margin;
    for (const Row &row : _rows) {
        // On A4 the bottom is 785.2, so a 12-point row at 780 moves to a new page. The y > _margin
        // test keeps a row taller than the page from leaving an empty one first; it is drawn at
        // the top instead. A roll never breaks.
        if (_a4 && y + row.height > bottom && y > _margin) {
            device.newPage();
            y = _margin;
            if (row.inTable) {
                for (const Row &heading : _tableHeading) {
                    heading.draw(painter, y);
                    y += heading.height;
                }
            }
        }
        row.draw(painter, y);
        y += row.height;
    }
    return painter.end();
}

QByteArray PdfRowLayout::render() const
{
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(72);
    writer.setCreator(QStringLiteral("TUNZo"));
    paint(writer);
    return out;
}

PrintablePdf PdfRowLayout::printable() const
{
    // The closure keeps its own copy of the layout, so it still works when this one is gone.
    return {render(), [layout = *this](QPagedPaintDevice &device) { return layout.paint(device); }};
}
