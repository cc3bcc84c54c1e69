/*
 * Builds ESC/POS byte sequences and keeps a copy of the styles the printer is in, so style
 * commands are sent only on a change. That copy is right only if the bytes are sent whole and in
 * the order they were made, starting with reset(). Text, rows and images go through setStyles
 * first, and text and rows are encoded to one byte per printed character, which lets widths be
 * computed from byte counts.
 */
#include "app_services/printing/esc_pos_generator.h"

#include "app_services/printing/esc_pos_codec.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace
{

constexpr char ESC = 0x1B;
constexpr char GS = 0x1D;
constexpr char FS = 0x1C;
constexpr char LF = 0x0A;
constexpr char codePageWpc1252 = 16;

QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    out.reserve(static_cast<qsizetype>(values.size()));
    for (const int v : values)
        out += static_cast<char>(v);
    return out;
}

// GS ! stores each multiplier less one in three bits, hence 1 to 8.
int clampedMultiplier(int value)
{
    return std::clamp(value, 1, 8);
}

} // namespace

EscPosGenerator::EscPosGenerator(PaperSize paper, int spaceBetweenRows)
    : _paper(paper), _spaceBetweenRows(spaceBetweenRows)
{
    _styles.fontType = PosFontType::fontA;
}

// ESC @ clears the printer's styles, so the remembered copy must be cleared with it; otherwise the
// next setStyles would skip a command that is needed.
QByteArray EscPosGenerator::reset()
{
    _styles = PosStyles{};
    _styles.fontType = PosFontType::fontA;
    return bytes({ESC, '@', ESC, 't', codePageWpc1252});
}

QByteArray EscPosGenerator::setStyles(const PosStyles &styles)
{
    QByteArray out;
    if (styles.align != _styles.align)
        out += bytes({ESC, 'a', static_cast<int>(styles.align)});
    if (styles.bold != _styles.bold)
        out += bytes({ESC, 'E', styles.bold ? 1 : 0});
    // A style that names no font keeps the one in force instead of returning to font A.
    const PosFontType font = styles.fontType.value_or(fontInForce());
    if (font != fontInForce())
        out += bytes({ESC, 'M', font == PosFontType::fontB ? 1 : 0});
    const int height = clampedMultiplier(styles.height);
    const int width = clampedMultiplier(styles.width);
    // Width sits in the high half of the byte and height in the low half: width 2 and height 3
    // give (1 << 4) | 2 = 0x12.
    if (height != _styles.height || width != _styles.width)
        out += bytes({GS, '!', ((width - 1) << 4) | (height - 1)});
    // Single-byte text: the Kanji mode of Asian printers would read two bytes as one character.
    out += bytes({FS, '.'});
    // The clamped sizes and the resolved font are stored, not the request, so the next comparison
    // is with what the printer was really told.
    _styles = PosStyles{styles.bold, styles.align, height, width, font};
    return out;
}

QByteArray EscPosGenerator::text(const QString &text, const PosStyles &styles, int linesAfter)
{
    QByteArray out = setStyles(styles);
    out += EscPosCodec::encode(text);
    out += emptyLines(linesAfter + 1);
    return out;
}

double EscPosGenerator::charWidth(const PosStyles &styles) const
{
    const PosFontType font = styles.fontType.value_or(fontInForce());
    return double(paperDots(_paper)) / charsPerLine(_paper, font) * clampedMultiplier(styles.width);
}

double EscPosGenerator::columnStart(int twelfths) const
{
    return double(paperDots(_paper)) * twelfths / 12.0;
}

// Prints one line per call. What does not fit is collected in `continuation`, and the method calls
// itself with it until no text is left over. The widths are checked before any bytes are made.
QByteArray EscPosGenerator::row(const QList<PosColumn> &columns, bool multiLine)
{
    int total = 0;
    for (const PosColumn &column : columns) {
        if (column.width < 1 || column.width > 12)
            throw std::invalid_argument("ESC/POS row: a column is 1 to 12 twelfths wide");
        total += column.width;
    }
    if (total != 12)
        throw std::invalid_argument("ESC/POS row: the column widths must add up to 12");

    QByteArray out;
    QList<PosColumn> continuation;
    bool continues = false;
    int twelfths = 0;
    for (const PosColumn &column : columns) {
        const double width = charWidth(column.styles);
        const double from = columnStart(twelfths);
        const double to = columnStart(twelfths + column.width) - _spaceBetweenRows;
        twelfths += column.width;

        QByteArray encoded = EscPosCodec::encode(column.text);
        // Keeps its width and style even when empty, so the continuation row still adds up to 12
        // and its texts stay in their columns.
        PosColumn rest{QString(), column.width, column.styles};
        // At least one character is taken, even in a column narrower than one; otherwise the rest
        // would never shrink and the recursion would not end.
        const auto fits = static_cast<qsizetype>(std::max(1.0, std::floor((to - from) / width)));
        if (multiLine && encoded.size() > fits) {
            // Goes back to text with one character per byte, since the next call encodes it again.
            rest.text = QString::fromLatin1(encoded.mid(fits));
            encoded.truncate(fits);
            continues = true;
        }
        continuation.append(rest);

        const double length = double(encoded.size()) * width;
        double position = from;
        // For a column ending at dot 379, five characters of 12 dots start at 379 - 60 = 319.
        if (column.styles.align == PosAlign::right)
            position = to - length;
        else if (column.styles.align == PosAlign::center)
            position = from + (to - from - length) / 2;
        // Text longer than its column would get a start left of it when aligned right or centred;
        // it starts at the column's own edge instead. The position is sent low byte first, so 319
        // goes out as 0x3F, 0x01.
        const int dots = static_cast<int>(std::lround(std::max(position, from)));
        out += bytes({ESC, '$', dots & 0xFF, (dots >> 8) & 0xFF});
        // Columns place themselves; the printer's own justification stays at left for the whole line.
        PosStyles placed = column.styles;
        placed.align = PosAlign::left;
        out += setStyles(placed);
        out += encoded;
    }
    out += emptyLines(1);
    if (continues)
        out += row(continuation, multiLine);
    return out;
}

QByteArray EscPosGenerator::hr(char ch, int linesAfter)
{
    // The line is printed with a style that names no font, so the count must come from the font in
    // force.
    const int count = charsPerLine(_paper, fontInForce());
    return text(QString(count, QLatin1Char(ch)), PosStyles{}, linesAfter);
}

QByteArray EscPosGenerator::feed(int lines)
{
    return bytes({ESC, 'd', std::clamp(lines, 0, 255)});
}

QByteArray EscPosGenerator::emptyLines(int lines)
{
    return QByteArray(std::max(lines, 0), LF);
}

QByteArray EscPosGenerator::cut()
{
    return emptyLines(5) + bytes({GS, 'V', '0'});
}

QByteArray EscPosGenerator::image(const QImage &picture, PosAlign align)
{
    PosStyles styles;
    styles.align = align;
    QByteArray out = setStyles(styles);

    const QImage pixels = picture.convertToFormat(QImage::Format_ARGB32);
    const int width = pixels.width();
    const int height = pixels.height();
    const auto isBlack = [&](int x, int y) {
        if (y >= height) // the last band is padded with white rows
            return false;
        const QRgb p = pixels.pixel(x, y);
        return qAlpha(p) >= 128 && qGray(p) < 128;
    };

    out += bytes({ESC, '3', 0}); // no gap between the bands
    // Each pass prints 24 rows; a picture 30 rows high takes two bands, the second with 18 white
    // rows.
    for (int top = 0; top < height; top += 24) {
        out += bytes({ESC, '*', 33, width & 0xFF, (width >> 8) & 0xFF});
        for (int x = 0; x < width; ++x) {
            // Each pixel column is three bytes from top to bottom, with the highest bit as the top
            // dot: a single black pixel in the third row gives 0x20, 0, 0.
            for (int part = 0; part < 3; ++part) {
                int dots = 0;
                for (int bit = 0; bit < 8; ++bit)
                    dots = (dots << 1) | (isBlack(x, top + part * 8 + bit) ? 1 : 0);
                out += static_cast<char>(dots);
            }
        }
        out += LF;
    }
    // Restores the default line spacing; without it the text after the picture would print with
    // the zero spacing set above.
    out += bytes({ESC, '2'});
    return out;
}
