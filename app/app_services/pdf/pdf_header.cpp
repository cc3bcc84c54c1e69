#include "app_services/pdf/pdf_header.h"

#include "app_services/pdf/pdf_row_layout.h"

PdfHeader::PdfHeader(QString restaurantName, QString address, QString phone, std::optional<QString> gstNumber,
                     std::optional<QImage> logo, double paperWidthMm)
    : _restaurantName(std::move(restaurantName)), _address(std::move(address)), _phone(std::move(phone)),
      _gstNumber(std::move(gstNumber)), _logo(std::move(logo)), _scale(paperWidthMm)
{
}

void PdfHeader::addTo(PdfRowLayout &layout) const
{
    // An optional that holds a null image counts as no logo, so the disc is drawn for it too.
    if (_logo && !_logo->isNull())
        layout.roundPicture(*_logo, _scale.logo);
    else
        _buildFallbackLogo(layout);
    layout.gap(_scale.sectionGap);
    layout.centred(_restaurantName, _scale.restaurantName, true);
    layout.gap(2);
    // Line breaks become commas on a copy, as replace changes the string in place: "12 Main
    // Road\nPune" gives "12 Main Road, Pune". A long address still wraps to the page width.
    if (!_address.isEmpty())
        layout.centred(QString(_address).replace(u'\n', QStringLiteral(", ")), _scale.detail);
    if (!_phone.isEmpty())
        layout.centred(QStringLiteral("Tel: ") + _phone, _scale.detail);
    if (const QString gst = _gstLine(); !gst.isEmpty())
        layout.centred(gst, _scale.detail);
    layout.gap(2);
    layout.rule(_scale.ruleSpace);
    layout.gap(_scale.sectionGap);
}

void PdfHeader::_buildFallbackLogo(PdfRowLayout &layout) const
{
    const QString initial =
        _restaurantName.isEmpty() ? QStringLiteral("R") : _restaurantName.left(1).toUpper();
    layout.initialDisc(initial, _scale.logo, _scale.initial);
}

QString PdfHeader::_gstLine() const
{
    const QString gst = _gstNumber.value_or(QString()).trimmed();
    if (gst.isEmpty())
        return {};
    // Upper case serves the comparison only: "gst 27AB" prints unchanged, "27AB" as "GSTIN: 27AB".
    return gst.toUpper().startsWith(QLatin1String("GST")) ? gst : QStringLiteral("GSTIN: ") + gst;
}
