#pragma once
// Receipt geometry by paper width: above 58 mm a receipt is wide (80 mm profile, Font A, 48 characters a
// line), otherwise narrow (58 mm profile, Font B, 42). A width that is not a number counts as narrow.

#include "app_services/printing/pos_styles.h"

struct ReceiptGeometry {
    bool wide = false;
    PaperSize paper = PaperSize::mm58;
    PosFontType font = PosFontType::fontB;
    int charsPerLine = 42;
    int itemNameWidth = 16; // where item names wrap inside their column

    static ReceiptGeometry forPaperWidth(double paperWidthMm)
    {
        if (paperWidthMm > 58) // false for NaN
            return {true, PaperSize::mm80, PosFontType::fontA, 48, 19};
        return {};
    }
};
