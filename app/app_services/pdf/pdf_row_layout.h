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

class QPainter;
class QPagedPaintDevice;

struct PdfColumn {
    QString text;
    int share = 1;
    Qt::Alignment align = Qt::AlignLeft;
};

class PdfRowLayout
{
public:
    explicit PdfRowLayout(double paperWidthMm);
    // One roll page `pageWidth` points wide with `margin` points on every side, as tall as its content. The
    // PDF's page box holds whole points (QPdfWriter rounds it): 226.4 gives a page of 226.
    static PdfRowLayout rollInPoints(double pageWidth, double margin);

    bool isA4() const { return _a4; }

    void gap(double height);
    void centred(const QString &text, double size, bool bold = false, bool italic = false);
    // `left` at the left edge, wrapping in the width `right` leaves free; `right` at the right edge.
    void pair(const QString &left, const QString &right, double size, bool bold = false);
    // As pair, with `left` kept on one line: set smaller until it fits the free width, and cut short with an
    // ellipsis only where even 5 points would not fit.
    void pairOnOneLine(const QString &left, const QString &right, double size);
    // A grey rule in the middle of a band `space` high.
    void rule(double space, bool dashed = true);
    // A circle of `diameter`, centred, filled by `picture` scaled to cover it.
    void roundPicture(const QImage &picture, double diameter);
    // A dark grey disc of `diameter`, centred, with `initial` in bold white of `initialSize` at its centre.
    void initialDisc(const QString &initial, double diameter, double initialSize);
    void columns(const QList<PdfColumn> &columns, double size, bool bold = false, double padding = 0);
    // The heading row (bold, 2 points of padding) with a rule in a band `ruleSpace` high below; repeated at
    // the top of every further page until endTable.
    void beginTable(const QList<PdfColumn> &heading, double size, double ruleSpace);
    // A table row; the first column wraps onto at most two lines.
    void tableRow(const QList<PdfColumn> &columns, double size, double padding);
    void endTable();
    // A right-aligned label, a 4-point gap and the value right-aligned in a column `valueWidth` wide at
    // the right edge; 1 point of padding above and below.
    void charge(const QString &label, const QString &value, double size, double valueWidth);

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
    void addPair(const QString &left, const QString &right, double size, bool bold, bool leftOnOneLine);
    double columnsHeight(const QList<PdfColumn> &columns, double size, bool bold, int firstColumnLines) const;
    std::function<void(QPainter &, double)> drawColumns(const QList<PdfColumn> &columns, double size,
                                                        bool bold, double padding,
                                                        int firstColumnLines) const;

    bool _a4;
    double _pageWidth;
    double _margin;
    QList<Row> _rows;
    QList<Row> _tableHeading;
    bool _inTable = false;
};
