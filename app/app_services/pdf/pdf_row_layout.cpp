/*
 * Collects rows, each a height and a draw function, and paints them top to bottom once the content
 * is complete. Text is measured when its row is added, because a roll page is as tall as the sum
 * of its rows and that must be known before painting starts. Rows added between beginTable and
 * endTable carry a mark that makes paint repeat the heading when one of them opens a new A4 page.
 * render and printable both go through paint, so the PDF and the printed pages come from the same
 * rows; add everything before calling them.
 */
#include "app_services/pdf/pdf_row_layout.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <algorithm>

namespace
{

// An inch is 72 points or 25.4 mm. The lengths below are in points: A4 is 210 by 297 mm and its
// margin 20 mm, while the roll margin is 3 points, not millimetres.
constexpr double kPointsPerMm = 72.0 / 25.4;
constexpr double kA4Width = 595.28;
constexpr double kA4Height = 841.89;
constexpr double kA4Margin = 56.69;
constexpr double kRollMargin = 3;
constexpr double kPairGap = 4;
constexpr double kSmallestOneLineSize = 5;

// The page's two greys: its rules and the disc behind an initial. The PDF keeps its own colours, printed the
// same whatever the screen's theme.
const QColor kPdfRuleGrey = QColor::fromRgb(0x75, 0x75, 0x75);
const QColor kPdfDiscGrey = QColor::fromRgb(0x42, 0x42, 0x42);

// Measuring and drawing both take their fonts from here. A row whose two steps used different
// sizes or weights would get a height that does not fit its text.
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
    // One writer is made at the first call and kept for the rest of the program. It exists to be
    // measured against; the buffer is there because the writer needs somewhere to write.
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

// 80 mm becomes 226.77 points, of which 220.77 lie between the margins; A4 leaves 481.9. _a4 is
// declared first in the class and so is set before the other two read it.
PdfRowLayout::PdfRowLayout(double paperWidthMm)
    : _a4(paperWidthMm >= 200), _pageWidth(_a4 ? kA4Width : paperWidthMm * kPointsPerMm),
      _margin(_a4 ? kA4Margin : kRollMargin)
{
}

PdfRowLayout PdfRowLayout::rollInPoints(double pageWidth, double margin)
{
    PdfRowLayout layout(pageWidth / kPointsPerMm);
    // The constructor takes a width from 200 mm, about 567 points, for A4, so the flag, width and
    // margin are all set again to give a roll of any width.
    layout._a4 = false;
    layout._pageWidth = pageWidth;
    layout._margin = margin;
    return layout;
}

void PdfRowLayout::add(double height, std::function<void(QPainter &, double)> draw)
{
    // The draw function runs later, in paint, and perhaps from a copy of the layout. It must
    // therefore hold its values by copy and never `this`, which is why the callers copy _margin
    // and _pageWidth into named captures.
    _rows.append({height, std::move(draw), _inTable});
}

void PdfRowLayout::gap(double height)
{
    add(height, [](QPainter &, double) {});
}

void PdfRowLayout::centred(const QString &text, double size, bool bold, bool italic)
{
    const QFont font = pdfFont(size, bold, italic);
    const double width = _pageWidth - 2 * _margin;
    // The very tall box lets the text wrap freely, so the result is the height it really needs.
    // Drawing must use the same width and flags, or the lines would break elsewhere.
    const QRectF needed =
        metrics(font).boundingRect(QRectF(0, 0, width, 1e6), Qt::AlignHCenter | Qt::TextWordWrap, text);
    // At least one line high, so an empty text still takes up its row.
    const double height = std::max(needed.height(), metrics(font).height());
    add(height, [=, left = _margin](QPainter &p, double top) {
        p.setFont(font);
        p.drawText(QRectF(left, top, width, height), Qt::AlignHCenter | Qt::TextWordWrap, text);
    });
}

void PdfRowLayout::pair(const QString &left, const QString &right, double size, bool bold)
{
    addPair(left, right, size, bold, false);
}

void PdfRowLayout::pairOnOneLine(const QString &left, const QString &right, double size)
{
    addPair(left, right, size, false, true);
}

void PdfRowLayout::addPair(const QString &left, const QString &right, double size, bool bold,
                           bool leftOnOneLine)
{
    // The right text takes what it needs (at most half the width); the left one the free width before it.
    const QFont font = pdfFont(size, bold);
    const QFontMetricsF fm = metrics(font);
    const double width = _pageWidth - 2 * _margin;
    // The extra point keeps rounding from making the box narrower than its text.
    const double rightWidth = std::min(fm.horizontalAdvance(right) + 1, width / 2);
    const double leftWidth = width - rightWidth - kPairGap;
    if (leftOnOneLine) {
        // Set smaller until it fits, so that nothing of it is lost; cut short only below a readable size.
        QFont leftFont = font;
        const double needed = fm.horizontalAdvance(left);
        // Scales the size by the width available, less 2 percent because text does not shrink
        // exactly in step with its size. With 150 points free, 180 needed and size 9 this gives 9
        // * 150 / 180 * 0.98 = 7.35.
        if (needed > leftWidth)
            leftFont.setPointSizeF(std::max(kSmallestOneLineSize, size * leftWidth / needed * 0.98));
        const QString shown = metrics(leftFont).elidedText(left, Qt::ElideRight, leftWidth);
        // Height and baseline come from the full-size font, so a reduced left text still stands on
        // the same line as the right one.
        add(fm.height(), [=, x = _margin, baseline = fm.ascent()](QPainter &p, double top) {
            p.setFont(leftFont);
            p.drawText(QPointF(x, top + baseline), shown);
            p.setFont(font);
            p.drawText(QPointF(x + width - fm.horizontalAdvance(right), top + baseline), right);
        });
        return;
    }
    const int leftFlags = int(Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
    // Only the left text can make the row taller, as the right one is drawn without wrapping.
    const double height =
        std::max(fm.height(), fm.boundingRect(QRectF(0, 0, leftWidth, 1e6), leftFlags, left).height());
    add(height, [=, x = _margin](QPainter &p, double top) {
        p.setFont(font);
        p.drawText(QRectF(x, top, leftWidth, height), leftFlags, left);
        p.drawText(QRectF(x + width - rightWidth, top, rightWidth, height), Qt::AlignRight | Qt::AlignTop,
                   right);
    });
}

void PdfRowLayout::rule(double band, bool dashed)
{
    add(band, [=, left = _margin, right = _pageWidth - _margin](QPainter &p, double top) {
        QPen pen(kPdfRuleGrey, 0.5);
        if (dashed)
            pen.setDashPattern({6, 6}); // 3 on, 3 off at a width of 0.5
        p.setPen(pen);
        p.drawLine(QPointF(left, top + band / 2), QPointF(right, top + band / 2));
        // The painter is shared by all rows and text is drawn with its current pen, so without
        // this the following rows would come out grey.
        p.setPen(Qt::black);
    });
}

void PdfRowLayout::roundPicture(const QImage &picture, double diameter)
{
    add(diameter, [=, centre = _pageWidth / 2](QPainter &p, double top) {
        const QRectF circle(centre - diameter / 2, top, diameter, diameter);
        QPainterPath clip;
        clip.addEllipse(circle);
        p.save();
        p.setClipPath(clip);
        // Scales until the shorter side fills the circle, and the clip removes the rest: a 200 by
        // 100 picture in a circle of 50 becomes 100 by 50, losing its left and right ends. The
        // restore below lifts the clip, which would otherwise hide later rows.
        const QSizeF cover = QSizeF(picture.size()).scaled(circle.size(), Qt::KeepAspectRatioByExpanding);
        p.drawImage(QRectF(circle.center() - QPointF(cover.width() / 2, cover.height() / 2), cover), picture);
        p.restore();
    });
}

void PdfRowLayout::initialDisc(const QString &initial, double diameter, double initialSize)
{
    const QFont font = pdfFont(initialSize, true);
    add(diameter, [=, centre = _pageWidth / 2](QPainter &p, double top) {
        const QRectF circle(centre - diameter / 2, top, diameter, diameter);
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(kPdfDiscGrey);
        p.drawEllipse(circle);
        // White is needed for the initial alone; save and restore give the next row its former
        // pen, brush and font.
        p.setPen(Qt::white);
        p.setFont(font);
        p.drawText(circle, Qt::AlignCenter, initial);
        p.restore();
    });
}

double PdfRowLayout::columnsHeight(const QList<PdfColumn> &columns, double size, bool bold,
                                   int firstColumnLines) const
{
    const QFontMetricsF fm = metrics(pdfFont(size, bold));
    // A row limited to one line needs no wrapping measure, and an empty list has no first column
    // to measure.
    if (firstColumnLines <= 1 || columns.isEmpty())
        return fm.height();
    int shares = 0;
    for (const PdfColumn &c : columns)
        shares += c.share;
    const double width = (_pageWidth - 2 * _margin) * columns.first().share / shares;
    const double wrapped =
        fm.boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap | Qt::AlignLeft, columns.first().text)
            .height();
    // A name that wraps to three lines in a two-line row is held to two, and an empty one still
    // gets one line.
    return std::clamp(wrapped, fm.height(), fm.height() * firstColumnLines);
}

std::function<void(QPainter &, double)> PdfRowLayout::drawColumns(const QList<PdfColumn> &columns,
                                                                  double size, bool bold, double padding,
                                                                  int firstColumnLines) const
{
    // Must be worked out with the same arguments as the row height passed to add, since the text
    // box and the row have to agree.
    const double height = columnsHeight(columns, size, bold, firstColumnLines);
    return [=, left = _margin, width = _pageWidth - 2 * _margin](QPainter &p, double top) {
        int shares = 0;
        for (const PdfColumn &c : columns)
            shares += c.share;
        p.setFont(pdfFont(size, bold));
        double x = left;
        for (int i = 0; i < columns.size(); ++i) {
            const double w = width * columns[i].share / shares;
            // Wrapping is for the first column alone, the one columnsHeight measures.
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

void PdfRowLayout::beginTable(const QList<PdfColumn> &heading, double size, double ruleSpace)
{
    const qsizetype first = _rows.size();
    columns(heading, size, true, 2);
    rule(ruleSpace);
    // Copies the heading and its rule for later pages. The mark is set after they are added, so a
    // heading that itself falls on a page break is not preceded by a repeat of itself.
    _tableHeading = _rows.mid(first);
    _inTable = true;
}

void PdfRowLayout::tableRow(const QList<PdfColumn> &columns, double size, double padding)
{
    add(columnsHeight(columns, size, false, 2) + 2 * padding, drawColumns(columns, size, false, padding, 2));
}

void PdfRowLayout::endTable()
{
    // The heading is kept, as paint reads it long after this call. There is room for one heading,
    // so a layout serves one table.
    _inTable = false;
}

void PdfRowLayout::charge(const QString &label, const QString &value, double size, double valueWidth)
{
    const QFont font = pdfFont(size);
    const double height = metrics(font).height() + 2;
    add(height, [=, right = _pageWidth - _margin](QPainter &p, double top) {
        p.setFont(font);
        const QRectF valueBox(right - valueWidth, top + 1, valueWidth, height - 2);
        p.drawText(valueBox, Qt::AlignRight | Qt::AlignVCenter, value);
        // The label's box starts at the page edge and ends 4 points before the value. With 80 mm
        // paper and a value column of 60, the value starts at 163.77 and the label ends at 159.77.
        p.drawText(QRectF(0, top + 1, valueBox.left() - kPairGap, height - 2),
                   Qt::AlignRight | Qt::AlignVCenter, label);
    });
}

bool PdfRowLayout::paint(QPagedPaintDevice &device) const
{
    double contentHeight = 0;
    for (const Row &row : _rows)
        contentHeight += row.height;
    const double pageHeight = _a4 ? kA4Height : contentHeight + 2 * _margin;

    // Set before the painter begins, so that it applies to the first page. The device margins are
    // zero because the rows already keep their distance through _margin.
    device.setPageLayout(QPageLayout(QPageSize(QSizeF(_pageWidth, pageHeight), QPageSize::Point),
                                     QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Point));
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    double y = _margin;
    const double bottom = pageHeight - _margin;
    for (const Row &row : _rows) {
        // A row moves on when it would pass the bottom margin, at 785.2 points on A4. The last
        // test keeps a row taller than a page from leaving an empty page behind it. Roll paper
        // never breaks.
        if (_a4 && y + row.height > bottom && y > _margin) {
            device.newPage();
            y = _margin;
            // The repeated heading takes its height from the new page before the row is drawn.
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
    // Makes one painter unit one point, matching the measurements and the page size.
    writer.setResolution(72);
    writer.setCreator(QStringLiteral("TUNZo"));
    paint(writer);
    return out;
}

PrintablePdf PdfRowLayout::printable() const
{
    // The function holds its own copy of the layout, so it can be called after this object is
    // gone, and rows added later do not reach it.
    return {render(), [layout = *this](QPagedPaintDevice &device) { return layout.paint(device); }};
}
