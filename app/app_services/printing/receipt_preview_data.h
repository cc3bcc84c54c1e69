#pragma once
// A receipt recorded for the screen: its lines in order, the paper class and the prepared logo.

#include "app_services/printing/receipt_line.h"

#include <QByteArray>
#include <QList>
#include <optional>

struct ReceiptPreviewData {
    QList<ReceiptLine> lines;
    bool wide = false;                   // paper wider than 58 mm
    std::optional<QByteArray> logoPng{}; // PNG of the prepared logo
    int logoWidth = 0;                   // its width in pixels; 0 without a logo
};
