/*
 * Turns the paper width into one factor and derives the sizes of the PDF invoice from it once, in
 * the constructor.
 */
#include "app_services/pdf/pdf_scale.h"

#include <algorithm>

namespace
{

double clampScaled(double base, double factor, double low, double high)
{
    return std::clamp(base * factor, low, high);
}

} // namespace

// At 58 mm the factor is 0.725: logo becomes 44 × 0.725 = 31.9, while tableTitle comes to 6.89 and
// is raised to its minimum of 7.
PdfScale::PdfScale(double paperWidthMm) : factor(std::clamp(paperWidthMm / 80.0, 0.68, 1.4))
{
    logo = clampScaled(44, factor, 30, 60);
    initial = clampScaled(22, factor, 16, 30);
    restaurantName = clampScaled(13.5, factor, 10, 18);
    detail = clampScaled(8.5, factor, 6.5, 11);
    tableTitle = clampScaled(9.5, factor, 7, 11.5);
    tableTotals = clampScaled(9.5, factor, 7.5, 12);
    grandTotal = clampScaled(11.5, factor, 9, 15);
    thanks = clampScaled(7.5, factor, 6, 10);
    itemPadding = clampScaled(1.5, factor, 1, 3);
    infoGap = clampScaled(4, factor, 2, 6);
    chargeColumn = clampScaled(55, factor, 40, 75);
    ruleSpace = clampScaled(6, factor, 4, 9);
    sectionGap = clampScaled(3, factor, 1.5, 5);
    footerGap = clampScaled(3, factor, 1.5, 6);
}
