/*
 * Decodes printer bytes into lines and errors, then writes those lines as text that tests can
 * compare. The decoder walks the bytes once, keeping the printer's current settings apart from the
 * line being built; text gathers in segments, and a line feed moves the finished line to the
 * result. Unknown commands become errors and decoding carries on. One writer lays text out on the
 * paper's character grid, the other gives a short form without sizes or positions, and both take
 * image, feed and cut markers from one helper. Errors never appear in the rendered text, so a test
 * must read them separately.
 */
#include "support/esc_pos_interpreter.h"

#include <cmath>
#include <optional>

namespace
{

// The settings that outlast a line. ESC @ replaces the whole struct, so these defaults are also
// the state after a printer reset.
struct State {
    PosAlign align = PosAlign::left;
    bool bold = false;
    PosFontType font = PosFontType::fontA;
    int width = 1;
    int height = 1;
};

class Reader
{
public:
    explicit Reader(const QByteArray &bytes) : _bytes(bytes) {}
    bool atEnd() const { return _at >= _bytes.size(); }
    // The cast keeps bytes from 0x80 up positive; as signed chars they would be mistaken for
    // control bytes or for the -1 that marks the end.
    int next() { return atEnd() ? -1 : static_cast<unsigned char>(_bytes.at(_at++)); }
    qsizetype position() const { return _at; }

private:
    const QByteArray &_bytes;
    qsizetype _at = 0;
};

QString hex(int byte)
{
    return QStringLiteral("0x%1").arg(byte, 2, 16, QLatin1Char('0'));
}

} // namespace

Interpretation interpretEscPos(const QByteArray &bytes)
{
    Interpretation out;
    State state;
    PrintedLine current;
    bool inImage = false; // an image band was read since the last line feed
    bool cut = false;

    // Text that arrives without a preceding ESC $ gets a segment with x = -1, which the renderers
    // place by the line's alignment.
    const auto segment = [&]() -> PrintedSegment & {
        if (current.segments.isEmpty())
            current.segments.append(PrintedSegment{});
        return current.segments.last();
    };
    const auto applyStyle = [&](PrintedSegment &s) {
        s.font = state.font;
        s.bold = state.bold;
        s.width = state.width;
        s.height = state.height;
    };
    const auto endLine = [&]() {
        current.kind = PrintedLine::Kind::text;
        // Segments with text already hold the style of their first byte. One that stayed empty
        // takes the style in force at the line's end. With no segments at all the line is kept as
        // a blank one.
        for (PrintedSegment &s : current.segments) {
            if (s.text.isEmpty())
                applyStyle(s);
        }
        out.lines.append(current);
        current = PrintedLine{};
        // Alignment carries over to the next line, as on the printer, until ESC a or ESC @ changes
        // it.
        current.align = state.align;
    };

    Reader in(bytes);
    while (!in.atEnd()) {
        const int b = in.next();
        // Nothing is decoded after the cut: each further byte adds its own error, line feeds
        // included.
        if (cut) {
            out.errors << QStringLiteral("byte %1 after the cut").arg(hex(b));
            continue;
        }
        if (b == 0x0A) {
            // The feed that ends an image band belongs to the image. Without this flag every band
            // would be followed by a false blank line; a second feed in a row does give one.
            if (inImage)
                inImage = false;
            else
                endLine();
            continue;
        }
        if (b == 0x1B) {
            const int command = in.next();
            switch (command) {
            case '@':
                state = State{};
                current.align = state.align;
                break;
            case 't':
                out.codePage = in.next();
                break;
            case 'a':
                state.align = static_cast<PosAlign>(in.next());
                // Once a segment has begun the line keeps its alignment, and the new one takes
                // effect when endLine starts the next line.
                if (current.segments.isEmpty())
                    current.align = state.align;
                break;
            case 'E':
                state.bold = in.next() != 0;
                break;
            case 'M':
                state.font = in.next() == 1 ? PosFontType::fontB : PosFontType::fontA;
                break;
            case '$': {
                const int low = in.next();
                const int high = in.next();
                // The position comes low byte first: 0x2C 0x01 gives 44 + 256 = 300 dots. Every
                // ESC $ opens a new segment, so this is what splits a row into columns.
                current.segments.append(PrintedSegment{low + 256 * high, {}});
                break;
            }
            case 'd': {
                const int lines = in.next();
                // Waiting text becomes a line of its own before the feed entry, so the feed count
                // stays separate from the text.
                if (!current.segments.isEmpty())
                    endLine();
                PrintedLine feed;
                feed.kind = PrintedLine::Kind::feed;
                feed.feedLines = lines;
                out.lines.append(feed);
                break;
            }
            case '3':
                // The parameter must be read though it is not used; otherwise it would be taken
                // for text or a control byte.
                in.next(); // line spacing
                break;
            case '2':
                break;
            case '*': {
                const int mode = in.next();
                const int width = in.next() + 256 * in.next();
                if (mode != 33)
                    out.errors << QStringLiteral("bit-image mode %1").arg(mode);
                // Each dot column takes three bytes, 24 dots, so a width of 16 skips 48 bytes. The
                // picture itself is not kept, but its bytes must be passed over or they would be
                // read as commands.
                for (int i = 0; i < width * 3; ++i)
                    in.next();
                PrintedLine *image = nullptr;
                // Bands of equal width that follow each other form one picture: two bands 16 dots
                // wide become 16x48. A text line, a feed or another width in between starts a new
                // picture.
                if (!out.lines.isEmpty() && out.lines.last().kind == PrintedLine::Kind::image &&
                    out.lines.last().imageSize.width() == width)
                    image = &out.lines.last();
                if (!image) {
                    PrintedLine band;
                    band.kind = PrintedLine::Kind::image;
                    band.align = state.align;
                    band.imageSize = QSize(width, 0);
                    out.lines.append(band);
                    image = &out.lines.last();
                }
                image->imageSize.setHeight(image->imageSize.height() + 24);
                inImage = true;
                break;
            }
            default:
                out.errors << QStringLiteral("ESC %1 at %2").arg(hex(command)).arg(in.position());
            }
            continue;
        }
        if (b == 0x1D) {
            const int command = in.next();
            if (command == '!') {
                const int size = in.next();
                // The high four bits hold the width and the low four the height, both less one:
                // 0x11 is double in both directions, 0x10 in width alone.
                state.width = (size >> 4) + 1;
                state.height = (size & 0x0F) + 1;
            } else if (command == 'V') {
                in.next();
                PrintedLine line;
                line.kind = PrintedLine::Kind::cut;
                out.lines.append(line);
                cut = true;
            } else {
                out.errors << QStringLiteral("GS %1").arg(hex(command));
            }
            continue;
        }
        if (b == 0x1C) {
            if (in.next() != '.')
                out.errors << QStringLiteral("FS command other than cancel-Kanji");
            continue;
        }
        if (b < 0x20) {
            out.errors << QStringLiteral("control byte %1").arg(hex(b));
            continue;
        }
        PrintedSegment &s = segment();
        // Style is taken at the first byte of a segment. A change of font or boldness further on
        // does not show until a new segment starts.
        if (s.text.isEmpty())
            applyStyle(s);
        s.text += static_cast<char>(b);
    }
    // The unfinished line is reported but not added to the lines.
    if (!current.segments.isEmpty())
        out.errors << QStringLiteral("text left without a line feed");
    return out;
}

namespace
{

// "[image 16x48]", "[feed 1]", "[cut]"; none for a text line. The image size only when asked for.
std::optional<QString> markerOf(const PrintedLine &line, bool imageSize)
{
    switch (line.kind) {
    case PrintedLine::Kind::image:
        return imageSize
                   ? QStringLiteral("[image %1x%2]").arg(line.imageSize.width()).arg(line.imageSize.height())
                   : QStringLiteral("[image]");
    case PrintedLine::Kind::feed:
        return QStringLiteral("[feed %1]").arg(line.feedLines);
    case PrintedLine::Kind::cut:
        return QStringLiteral("[cut]");
    case PrintedLine::Kind::text:
        break;
    }
    return std::nullopt;
}

} // namespace

QString renderPrintedLine(const PrintedLine &line, PaperSize paper)
{
    if (const std::optional<QString> marker = markerOf(line, true))
        return *marker;
    if (line.segments.isEmpty())
        return QStringLiteral("   |");
    const PrintedSegment &first = line.segments.first();
    // The prefix describes the first segment alone; a later column in another font or weight does
    // not show here. The "2" stands for a larger width, height or both.
    QString prefix = first.font == PosFontType::fontB ? QStringLiteral("B") : QStringLiteral("A");
    prefix += first.bold ? QLatin1Char('*') : QLatin1Char(' ');
    prefix += first.width > 1 || first.height > 1 ? QLatin1Char('2') : QLatin1Char(' ');
    prefix += QLatin1Char('|');

    QString grid;
    for (const PrintedSegment &s : line.segments) {
        // Double-width text halves the columns: 32 characters a line become 16. Column positions
        // below are counted in these wider cells.
        const int perLine = charsPerLine(paper, s.font) / s.width;
        const QString text = QString::fromLatin1(s.text);
        qsizetype column = 0;
        if (s.x >= 0)
            column = std::lround(s.x / (double(paperDots(paper)) / perLine));
        else if (line.align == PosAlign::center)
            column = std::max<qsizetype>(0, (perLine - text.size()) / 2);
        else if (line.align == PosAlign::right)
            column = std::max<qsizetype>(0, perLine - text.size());
        // The grid must reach the end of the new text before the replacement. Where columns
        // overlap, the later one overwrites the earlier, so the overlap shows in the output.
        if (grid.size() < column + text.size())
            grid = grid.leftJustified(column + text.size(), QLatin1Char(' '));
        grid.replace(column, text.size(), text);
    }
    // Trailing blanks are dropped before the prefix is joined on, so the prefix keeps its fixed
    // width.
    while (grid.endsWith(QLatin1Char(' ')))
        grid.chop(1);
    return prefix + grid;
}

QStringList renderPrinted(const Interpretation &printed, PaperSize paper)
{
    QStringList lines;
    for (const PrintedLine &line : printed.lines)
        lines << renderPrintedLine(line, paper);
    return lines;
}

QString summaryOf(const PrintedLine &line)
{
    if (const std::optional<QString> marker = markerOf(line, false))
        return *marker;
    if (line.segments.isEmpty())
        return QStringLiteral("blank");
    // The first segment decides: a row leaves out the alignment, since its columns are placed by
    // dots.
    const bool positioned = line.segments.first().x >= 0;
    QString out = positioned ? QStringLiteral("row") : QStringLiteral("text");
    if (!positioned)
        out += QStringLiteral(" align=%1").arg(static_cast<int>(line.align));
    for (const PrintedSegment &s : line.segments) {
        out += QStringLiteral(" |%1%2|")
                   .arg(s.font == PosFontType::fontB ? u'B' : u'A')
                   .arg(s.bold ? u'*' : u' ');
        out += QString::fromLatin1(s.text);
    }
    return out;
}
