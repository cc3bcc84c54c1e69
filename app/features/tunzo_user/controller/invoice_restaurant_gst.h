#pragma once
// The GST number a guest's receipt prints: the invoice's own restaurant's, as the guest's table information
// gives it when the invoice is of the table's restaurant (the restaurant identifiers match). An invoice of
// another restaurant, or one that does not name its restaurant, gets none, so no other restaurant's number is
// ever printed.

#include "core/models/response_model/invoice/user_invoice_details_response.h"
#include "core/models/response_model/user_order/qr_info_response.h"

#include <QString>
#include <optional>

std::optional<QString> invoiceRestaurantGst(const user_invoice_details_response::Data &invoice,
                                            const std::optional<QrInfoResponse> &table);
