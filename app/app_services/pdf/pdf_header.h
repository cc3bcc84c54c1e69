#pragma once
// The top of the PDF invoice: the round logo (or a grey disc with the name's initial), the restaurant name,
// its address, phone and GST number, and a rule.

#include "app_services/pdf/pdf_scale.h"

#include <QImage>
#include <QString>
#include <optional>

class PdfRowLayout;

class PdfHeader
{
public:
    PdfHeader(QString restaurantName, QString address, QString phone, std::optional<QString> gstNumber,
              std::optional<QImage> logo, double paperWidthMm);

    void addTo(PdfRowLayout &layout) const;

private:
    void _buildFallbackLogo(PdfRowLayout &layout) const;
    // The GST line: a number that names itself ("GST…" in any case) as it is, any other after "GSTIN: ";
    // empty for a missing or blank number.
    QString _gstLine() const;

    QString _restaurantName;
    QString _address;
    QString _phone;
    std::optional<QString> _gstNumber;
    std::optional<QImage> _logo;
    PdfScale _scale;
};
