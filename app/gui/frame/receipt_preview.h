#pragma once
// The thermal receipt drawn on screen from its recorded lines: the same lines, column split, wrapping,
// rules and logo as on paper. A monospaced font is sized so that one paper line of characters fills the
// given width. A row with a tag (the number-and-date row, "date") reacts to a click with its tag.
//
//   auto *preview = new ReceiptPreview(InvoicePrintService::previewInvoice(invoice, 80), 340,
//                                      [this](const QString &tag) { editDate(tag); });

#include "app_services/printing/receipt_preview_data.h"

#include <QWidget>
#include <functional>

class ReceiptPreview : public QWidget
{
    Q_OBJECT

public:
    ReceiptPreview(ReceiptPreviewData data, int width, std::function<void(const QString &)> onTagTap,
                   QWidget *parent = nullptr);

    // The pixel size of the text of a style's font and height multiplier: the characters of a paper line
    // (64 Font B or 48 otherwise when wide; 42 Font B or 32 otherwise when narrow) fill the width.
    qreal fontPixelSize(std::optional<PosFontType> font, int heightMultiplier = 1) const;
    // The font of a recorded style.
    QFont fontFor(const PosStyles &styles) const;

private:
    QWidget *textLine(const ReceiptTextLine &line);
    QWidget *rowLine(const ReceiptRowLine &line);
    QWidget *ruleLine(const ReceiptRuleLine &line);
    QWidget *logoLine();
    QWidget *gap(int height);

    ReceiptPreviewData _data;
    int _width;
    std::function<void(const QString &)> _onTagTap;
    qreal _advancePerPixel; // a character's advance as a share of the font's pixel size
};
