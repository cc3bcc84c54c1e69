#pragma once
// Sizes of the PDF invoice that follow the paper, in points: base × (width / 80 clamped to 0.68..1.4), each
// clamped to its own range. At 80 mm every size is its base.

struct PdfScale {
    explicit PdfScale(double paperWidthMm);
    double factor;
    double logo, initial, restaurantName, detail, tableTitle, tableTotals, grandTotal, thanks;
    double itemPadding, infoGap, chargeColumn, ruleSpace, sectionGap, footerGap;
};
