#pragma once
// ESC/POS command generator for 58 mm and 80 mm thermal printers. Every method gives the bytes of one
// command; the caller appends them. The generator remembers the styles in force, so a style command is
// written only when a line needs a different one.
//
//   EscPosGenerator gen(PaperSize::mm80);
//   QByteArray bytes = gen.reset();
//   bytes += gen.text(QStringLiteral("TOTAL"), {.bold = true, .align = PosAlign::center});
//   bytes += gen.row({{QStringLiteral("Tea"), 8, {}}, {QStringLiteral("20"), 4, {.align =
//   PosAlign::right}}}); bytes += gen.cut();

#include "app_services/printing/pos_styles.h"

#include <QByteArray>
#include <QImage>

class EscPosGenerator
{
public:
    // `spaceBetweenRows` is the gap in dots left at the right end of every column of a row.
    explicit EscPosGenerator(PaperSize paper, int spaceBetweenRows = 5);

    PaperSize paper() const { return _paper; }
    // The font the next text prints in when its style names none.
    PosFontType fontInForce() const { return _styles.fontType.value_or(PosFontType::fontA); }

    // ESC @ and the Windows-1252 code page (ESC t 16); the printer's styles are back to their defaults.
    QByteArray reset();
    // The text in its style, then `linesAfter` + 1 line feeds.
    QByteArray text(const QString &text, const PosStyles &styles = {}, int linesAfter = 0);
    // One line of columns, each placed at its absolute position (ESC $) inside its share of the paper.
    // The widths must add up to 12. With `multiLine`, a text too long for its column continues on the
    // lines below; without it, the text prints whole from its column's position on.
    QByteArray row(const QList<PosColumn> &columns, bool multiLine = true);
    // A full line of `ch` in the font in force.
    QByteArray hr(char ch = '-', int linesAfter = 0);
    // ESC d n: prints the buffer and feeds n lines (0 to 255).
    QByteArray feed(int lines);
    QByteArray emptyLines(int lines);
    // Five line feeds, to bring the last line past the cutter, then the full cut GS V 0.
    QByteArray cut();
    // The picture as a column-format bit image (ESC * 33, 24 dots a band), aligned on the paper. A pixel
    // prints black when it is opaque and darker than mid-grey.
    QByteArray image(const QImage &picture, PosAlign align = PosAlign::center);

private:
    QByteArray setStyles(const PosStyles &styles);
    double charWidth(const PosStyles &styles) const;
    double columnStart(int twelfths) const;

    PaperSize _paper;
    int _spaceBetweenRows;
    PosStyles _styles; // in force on the printer
};
