#pragma once
// The guest's receipt on screen: the sections of the PDF receipt, text for text and in the same order,
// with the screen's differences: the gift text on a loyalty reward line, dashed dividers of their own
// heights, and the charges as a label box and a value box against the right edge. White, 16 pixels inside,
// as tall as its content. The logo and the GST number are the invoice's own restaurant's; without a GST
// number there is no GST line.

#include "core/models/response_model/invoice/user_invoice_details_response.h"

#include <QString>
#include <QWidget>
#include <optional>

class QVBoxLayout;

class InvoicePreviewWidget : public QWidget
{
    Q_OBJECT
public:
    using Data = user_invoice_details_response::Data;

    explicit InvoicePreviewWidget(const Data &data, std::optional<QString> gstNumber = std::nullopt,
                                  QWidget *parent = nullptr);

private:
    void addHeader(QVBoxLayout *column, const Data &data, const std::optional<QString> &gstNumber);
    void addMetaRow(QVBoxLayout *column, const Data &data);
    void addItemsTable(QVBoxLayout *column, const Data &data);
    void addChargesSection(QVBoxLayout *column, const Data &data);
    void addFooter(QVBoxLayout *column, const Data &data);
};
