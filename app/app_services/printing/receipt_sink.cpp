/*
 * Implements the two receivers of a layout's operations. The printer sink appends the generator's
 * bytes in call order, while the recording sink appends one line record per call and tracks the
 * font for later rules.
 */
#include "app_services/printing/receipt_sink.h"

// The generator is held by reference and must outlive the sink; the raster is moved in.
EscPosSink::EscPosSink(EscPosGenerator &generator, QByteArray logoRaster)
    : _generator(generator), _logoRaster(std::move(logoRaster))
{
    _bytes += _generator.reset();
}

void EscPosSink::text(const QString &text, const PosStyles &styles)
{
    _bytes += _generator.text(text, styles);
}

void EscPosSink::row(const QList<PosColumn> &columns, const std::optional<QString> &)
{
    _bytes += _generator.row(columns, false);
}

void EscPosSink::hr()
{
    _bytes += _generator.hr();
}

// The count is ignored here and in RecordingSink::feed, so paper and screen both advance one line.
void EscPosSink::feed(int)
{
    _bytes += _generator.feed(1);
}

void EscPosSink::logo()
{
    _bytes += _logoRaster;
}

void EscPosSink::cut()
{
    _bytes += _generator.cut();
}

void RecordingSink::text(const QString &text, const PosStyles &styles)
{
    _lines.append(ReceiptTextLine{text, styles});
    _font = styles.fontType;
}

void RecordingSink::row(const QList<PosColumn> &columns, const std::optional<QString> &tag)
{
    _lines.append(ReceiptRowLine{columns, tag});
    // The last column decides the font a following rule records; a row without columns leaves the
    // earlier one.
    if (!columns.isEmpty())
        _font = columns.last().styles.fontType;
}

void RecordingSink::hr()
{
    _lines.append(ReceiptRuleLine{_font});
}

void RecordingSink::feed(int)
{
    _lines.append(ReceiptFeedLine{1});
}

void RecordingSink::logo()
{
    _lines.append(ReceiptLogoLine{});
}

void RecordingSink::cut()
{
    _lines.append(ReceiptCutLine{});
}
