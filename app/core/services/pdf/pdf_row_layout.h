#pragma once
// A small top-down layout for PDF documents in points: rows of text, column rows, dashed rules, gaps and a
// round logo, stacked in one column. Paper narrower than 200 mm gives one roll page exactly as tall as the
// content; from 200 mm A4 pages, where a table continues on the next page under its repeated heading.

#include "platform/pdf_print_dialog.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

class QPainter;
class QPagedPaintDevice;

// Sizes that follow the paper: base × (width / 80 clamped to 0.68..1.4), each clamped to its own range.
struct PdfScale {
    explicit PdfScale(double paperWidthMm);
    double factor;
    double logo, initial, restaurantName, detail, tableTitle, tableTotals, grandTotal, thanks;
    double itemPadding, infoGap, chargeColumn, ruleSpace, sectionGap, footerGap;
};

struct PdfColumn {
    QString text;
    int share = 1;
    Qt::Alignment align = Qt::AlignLeft;
};

class PdfRowLayout
{
public:
    explicit PdfRowLayout(double paperWidthMm);

    const PdfScale &scale() const { return _scale; }
    bool isA4() const { return _a4; }

    void gap(double height);
    void centred(const QString &text, double size, bool bold = false, bool italic = false);
    // `left` at the left edge, `right` at the right edge.
    void pair(const QString &left, const QString &right, double size, bool bold = false);
    // A rule in a band `space` high (the scale's rule space when negative).
    void rule(double space = -1, bool dashed = true);
    // A filled circle: the picture covering it, or a dark grey disc with `initial`.
    void logo(const std::optional<QImage> &picture, const QString &initial);
    void columns(const QList<PdfColumn> &columns, double size, bool bold = false, double padding = 0);
    // The heading row (bold) with a rule below; repeated at the top of every further page until endTable.
    void beginTable(const QList<PdfColumn> &heading, double size);
    // A table row; the first column wraps onto at most two lines.
    void tableRow(const QList<PdfColumn> &columns, double size, double padding);
    void endTable();
    // A right-aligned label, a 4-point gap and the value right-aligned in the charge column.
    void charge(const QString &label, const QString &value, double size);

    // Sets the page size and paints the pages on `device`, which must count 72 units an inch; false when the
    // device could not be painted on.
    bool paint(QPagedPaintDevice &device) const;
    QByteArray render() const;
    // The rendered PDF with this layout kept to paint the same pages on a printer.
    PrintablePdf printable() const;

private:
    struct Row {
        double height = 0;
        std::function<void(QPainter &, double top)> draw;
        bool inTable = false;
    };
    void add(double height, std::function<void(QPainter &, double top)> draw);
    double columnsHeight(const QList<PdfColumn> &columns, double size, bool bold, int firstColumnLines) const;
    std::function<void(QPainter &, double)> drawColumns(const QList<PdfColumn> &columns, double size,
                                                        bool bold, double padding,
                                                        int firstColumnLines) const;

    PdfScale _scale;
    bool _a4;
    double _pageWidth;
    double _margin;
    QList<Row> _rows;
    QList<Row> _tableHeading;
    bool _inTable = false;
};
